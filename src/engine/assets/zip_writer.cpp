/*
 * Gathers entries in memory and writes them through libzip into a ".part" file, which takes the
 * target's name only after the archive has closed without error. Failures come back as a Result
 * that names the target file.
 */
#include "engine/assets/zip_writer.h"

#include <system_error>
#include <zip.h>

namespace zev
{
void ZipWriter::Add(std::string name, std::vector<uint8_t> bytes)
{
    entries.push_back(Entry{std::move(name), std::move(bytes)});
}

Result<void> ZipWriter::WriteFile(const std::filesystem::path& file) const
{
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temporary = file.string() + ".part";
    // Clears what an interrupted write may have left under the temporary name.
    std::filesystem::remove(temporary, ec);
    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr)
        return MakeError("zip " + file.string() + ": can't create (libzip error " + std::to_string(code) + ")");
    for (const Entry& entry : entries)
    {
        zip_int64_t index = -1;
        if (!entry.name.empty() && entry.name.back() == '/')
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        else
        {
            // The final 0 leaves ownership of the bytes here. libzip doesn't copy them and reads
            // them as late as zip_close, so entries must stay unchanged until then.
            zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
            if (source != nullptr)
            {
                index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
                // A successful add hands the source to the archive; after a failed one it is still
                // ours to free.
                if (index < 0)
                    zip_source_free(source);
            }
            if (index >= 0 && !compress)
                zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
        if (index < 0)
        {
            // Copied before the discard, because the text belongs to the archive handle.
            std::string reason = zip_strerror(archive);
            zip_discard(archive);
            return MakeError("zip " + file.string() + ": entry \"" + entry.name + "\": " + reason);
        }
    }
    if (zip_close(archive) != 0)
    {
        std::string reason = zip_strerror(archive);
        // A failed zip_close leaves the handle open, so it still has to be released.
        zip_discard(archive);
        std::filesystem::remove(temporary, ec);
        return MakeError("zip " + file.string() + ": " + reason);
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec)
        return MakeError("zip " + file.string() + ": can't move into place: " + ec.message());
    return {};
}
} // namespace zev
