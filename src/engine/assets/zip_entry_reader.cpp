/*
 * Reads a zip archive entry by entry, after its whole listing has been checked. Open and FromBytes
 * each fill an Impl, open libzip over mapped or shared bytes and run Index, which refuses the
 * archive if one entry has an unsafe name, is over the limits, is encrypted or clashes with
 * another. Next then steps through the list in archive order and opens the data of a file entry;
 * Read takes bytes from that current entry. A caller should read each file until 0 comes back,
 * since the last checks on its data run only then.
 */
#include "engine/assets/zip_entry_reader.h"

#include "engine/assets/entry_budget.h"
#include "engine/assets/pack_error.h"
#include "engine/assets/zip_bytes.h"
#include "engine/platform/fs.h"

#include <algorithm>
#include <cerrno>
#include <unordered_map>
#include <zip.h>

namespace zev
{
namespace
{
Error ZipError(PackErrorCode code, const std::string& label, const std::string& message)
{
    return MakeError("zip " + label + ": " + message, static_cast<int32_t>(code));
}

// Pairs what callers see with libzip's own index, which Next needs to open the data.
struct Listed
{
    ZipEntry entry;
    zip_uint64_t index = 0;
};
} // namespace

struct ZipEntryReader::Impl
{
    // The order matters: the entry handle goes before its archive, and this body runs before the
    // members are destroyed, so the bytes or the mapping are still there while libzip lets go.
    // zip_discard is enough because nothing was changed.
    ~Impl()
    {
        CloseEntry();
        if (archive != nullptr)
            zip_discard(archive);
    }
    void CloseEntry()
    {
        if (file != nullptr)
            zip_fclose(file);
        file = nullptr;
    }
    [[nodiscard]] Result<void> Index(const PackLimits& limits);
    [[nodiscard]] Result<void> RefuseFileAndFolder() const;
    [[nodiscard]] Result<void> OpenBuffer(const void* data, uint64_t size);

    zip_t* archive = nullptr;
    std::shared_ptr<const std::vector<uint8_t>> bytes; // the source reads them in place
    FileMapping mapping;                               // or the archive file, mapped whole
    std::string label;
    uint64_t length = 0;
    std::vector<Listed> entries;
    // Place of the entry that Next will give; once Next has given one, the current entry is at
    // next - 1.
    size_t next = 0;
    zip_file_t* file = nullptr;
    uint64_t left = 0; // bytes of the current entry not yet read
};

// Splits the name at each slash, drops empty and "." parts and joins the rest, so "a//./b/"
// becomes "a/b". A ".." part is not resolved; it stays in the result for Fs::SafeRelative to
// judge. The result may be empty, as for "./", which Index accepts only for a folder.
Result<std::string> NormaliseZipEntryName(std::string_view name)
{
    std::string out;
    size_t start = 0;
    while (start <= name.size())
    {
        const size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (!part.empty() && part != ".")
        {
            if (!out.empty())
                out += '/';
            out.append(part);
        }
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    // The leading slash is looked for in the raw name because the loop has dropped it: "/a/b" has
    // already become "a/b" in out.
    if (name.empty() || name.front() == '/' || (!out.empty() && !Fs::SafeRelative(out)))
        return MakeError("entry name \"" + std::string(name) + "\" could leave the target folder",
                         static_cast<int32_t>(PackErrorCode::UnsafeName));
    // A control character in a name is never a real file's.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20)
            return MakeError("entry name with a control character", static_cast<int32_t>(PackErrorCode::UnsafeName));
    return out;
}

Result<void> ZipEntryReader::Impl::Index(const PackLimits& limits)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0)
        return ZipError(PackErrorCode::Corrupt, label, "can't count the entries");
    EntryBudget budget(limits);
    // Checked before the reserve, so a huge count is refused before memory is set aside for it.
    if (auto refused = budget.RefuseCount(static_cast<uint64_t>(count)))
        return ZipError(PackErrorCode::TooLarge, label, *refused);
    entries.reserve(static_cast<size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i)
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0)
            return ZipError(PackErrorCode::Corrupt, label, "entry " + std::to_string(i) + ": " + zip_strerror(archive));
        const std::string_view rawName = stat.name;
        auto name = NormaliseZipEntryName(rawName);
        if (!name)
            return ZipError(PackErrorCode::UnsafeName, label, name.error().message);
        // The raw name still has the trailing slash that marks a folder; the normalised one has
        // lost it. back() has a character to look at because an empty raw name was refused above.
        const bool isDirectory = rawName.back() == '/';
        if (name->empty() && !isDirectory)
            return ZipError(PackErrorCode::UnsafeName, label, "entry " + std::to_string(i) + " has no file name");
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE)
            return ZipError(PackErrorCode::Corrupt, label, "entry \"" + *name + "\" is encrypted");
        // The budget is judged on the size the archive declares. That holds for the real data too,
        // because Read refuses an entry that gives more.
        if (auto refused = budget.RefuseEntry(*name, stat.size))
            return ZipError(PackErrorCode::TooLarge, label, *refused);
        entries.push_back(
            Listed{ZipEntry{std::move(*name), isDirectory, isDirectory ? 0 : stat.size}, static_cast<zip_uint64_t>(i)});
    }
    return RefuseFileAndFolder();
}

// One path cannot be a file and a folder on disk: installing both would drop one of them.
Result<void> ZipEntryReader::Impl::RefuseFileAndFolder() const
{
    // The views point into the names held by entries, which must not change while the map is in
    // use. All folders are gathered before any file is looked up, so a clash is found whichever
    // entry comes first.
    std::unordered_map<std::string_view, std::string_view> folders; // folder -> an entry that needs it
    for (const Listed& listed : entries)
    {
        const std::string_view name = listed.entry.name;
        if (listed.entry.isDirectory)
            folders.emplace(name, name);
        // Each parent path counts as a folder, listed or not: "a/b/c" adds "a" and "a/b". A file
        // entry named "a" is then refused. emplace keeps the first entry that needed the folder,
        // and the error names that one.
        for (std::size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1))
            folders.emplace(name.substr(0, slash), name);
    }
    for (const Listed& listed : entries)
        if (!listed.entry.isDirectory)
            if (const auto found = folders.find(listed.entry.name); found != folders.end())
                return ZipError(PackErrorCode::UnsafeName, label,
                                "entry \"" + listed.entry.name + "\" is a file, and entry \"" +
                                    std::string(found->second) + "\" needs it as a folder");
    return {};
}

// The archive reads the bytes in place: they outlive it.
Result<void> ZipEntryReader::Impl::OpenBuffer(const void* data, uint64_t size)
{
    ZipOpenFailure failure;
    archive = OpenZipOverBytes(data, size, failure);
    if (archive == nullptr)
        return ZipError(failure.systemCode != 0 ? PackErrorCode::Io : PackErrorCode::Corrupt, label, failure.reason);
    return {};
}

ZipEntryReader::ZipEntryReader(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
ZipEntryReader::~ZipEntryReader() = default;

Result<std::unique_ptr<ZipEntryReader>> ZipEntryReader::Open(const std::filesystem::path& file,
                                                             const PackLimits& limits)
{
    auto impl = std::make_unique<Impl>();
    impl->label = file.string();
    const auto size = Fs::FileSize(file);
    if (!size)
        return ZipError(PackErrorCode::NotFound, impl->label, "no such file");
    impl->length = *size;
    // The archive is read through a mapping, not libzip's file source: that one reads it in 4 KiB
    // pieces with a seek before each entry, a tenth of an unpack's time. Packs are whole on disk
    // before they unpack and nothing shortens them meanwhile.
    ZipOpenFailure failure;
    if (impl->length > 0 && !impl->mapping.Map(file, FileMapping::Use::Sequential, failure))
        return ZipError(failure.systemCode == ENOENT ? PackErrorCode::NotFound : PackErrorCode::Io, impl->label,
                        failure.reason);
    // This also takes in a path that is not a regular file, for which Map succeeds without
    // mapping.
    if (impl->mapping.empty()) // nothing to map; libzip says what an empty file is
    {
        int code = 0;
        impl->archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
        if (impl->archive == nullptr)
        {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            std::string reason = zip_error_strerror(&error);
            zip_error_fini(&error);
            return ZipError(code == ZIP_ER_NOENT ? PackErrorCode::NotFound : PackErrorCode::Corrupt, impl->label,
                            reason);
        }
    }
    else if (auto opened = impl->OpenBuffer(impl->mapping.data(), impl->mapping.size()); !opened)
        return opened.error();
    // On a refusal, impl goes out of scope and its destructor closes the archive.
    if (auto indexed = impl->Index(limits); !indexed)
        return indexed.error();
    return std::make_unique<ZipEntryReader>(std::move(impl));
}

Result<std::unique_ptr<ZipEntryReader>> ZipEntryReader::FromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                                  std::string_view origin, const PackLimits& limits)
{
    auto impl = std::make_unique<Impl>();
    impl->label = std::string(origin);
    if (!bytes)
        return ZipError(PackErrorCode::Corrupt, impl->label, "no bytes");
    // Impl shares ownership before the archive is opened, so the bytes last as long as libzip
    // reads them, even if the caller drops its pointer.
    impl->bytes = std::move(bytes);
    impl->length = impl->bytes->size();
    if (auto opened = impl->OpenBuffer(impl->bytes->data(), impl->bytes->size()); !opened)
        return opened.error();
    if (auto indexed = impl->Index(limits); !indexed)
        return indexed.error();
    return std::make_unique<ZipEntryReader>(std::move(impl));
}

// Whatever was left unread of the previous entry is dropped, along with its final checks. At the
// end it returns false, again on each later call, and leaves the caller's entry untouched.
Result<bool> ZipEntryReader::Next(ZipEntry& entry)
{
    impl->CloseEntry();
    impl->left = 0;
    if (impl->next >= impl->entries.size())
        return false;
    // The place moves on before the data is opened, so after a failed open the next call goes to
    // the following entry, and Read gives 0 because no file is open.
    const Listed& listed = impl->entries[impl->next++];
    entry = listed.entry;
    if (!listed.entry.isDirectory)
    {
        impl->file = zip_fopen_index(impl->archive, listed.index, 0);
        if (impl->file == nullptr)
            return ZipError(PackErrorCode::Corrupt, impl->label,
                            "entry \"" + listed.entry.name + "\": " + zip_strerror(impl->archive));
        impl->left = listed.entry.size;
    }
    return true;
}

// With 10 declared bytes and a buffer of 4, the calls can return 4, 4 and 2 while left goes 6, 2,
// 0; the fourth call makes the final check and returns 0. An empty file goes straight to that
// check.
Result<size_t> ZipEntryReader::Read(std::span<uint8_t> buffer)
{
    // Folders and finished entries give 0. So does an empty buffer, even in the middle of an
    // entry, so 0 means the end only when the buffer has room.
    if (impl->file == nullptr || buffer.empty())
        return size_t{0};
    const Listed& listed = impl->entries[impl->next - 1];
    if (impl->left == 0)
    {
        // One more byte would be data past the declared size; the read also checks the checksum.
        uint8_t extra = 0;
        const zip_int64_t more = zip_fread(impl->file, &extra, 1);
        if (more < 0)
            return ZipError(PackErrorCode::Corrupt, impl->label,
                            "entry \"" + listed.entry.name + "\": " + zip_file_strerror(impl->file));
        if (more > 0)
            return ZipError(PackErrorCode::Corrupt, impl->label,
                            "entry \"" + listed.entry.name + "\" holds more than its declared size");
        impl->CloseEntry();
        return size_t{0};
    }
    const size_t want = static_cast<size_t>(std::min<uint64_t>(buffer.size(), impl->left));
    const zip_int64_t got = zip_fread(impl->file, buffer.data(), want);
    if (got < 0)
        return ZipError(PackErrorCode::Corrupt, impl->label,
                        "entry \"" + listed.entry.name + "\": " + zip_file_strerror(impl->file));
    // left is above 0 here, so an end of data comes before the declared size was reached.
    if (got == 0)
        return ZipError(PackErrorCode::Corrupt, impl->label, "entry \"" + listed.entry.name + "\" is truncated");
    impl->left -= static_cast<uint64_t>(got);
    return static_cast<size_t>(got);
}

// The size of the archive itself, not the sum of its unpacked entries.
uint64_t ZipEntryReader::archiveSize() const
{
    return impl->length;
}

const std::string& ZipEntryReader::label() const
{
    return impl->label;
}
} // namespace zev
