/*
 * Gathers assets and dependency names in memory and turns them into one zip archive, as bytes or
 * as a file. Adding an asset checks its name, its payload and its clashes with earlier assets,
 * then gives it a zip entry name of its own. ToBytes writes the index entries and then the
 * payloads in the order they were added, and reads the finished archive back from a libzip memory
 * source. WriteFile calls ToBytes before it touches the disk. Building changes no member, so a
 * pack can be extended and built again.
 */
#include "engine/assets/resource_pack_writer.h"

#include "engine/assets/asset_codec.h"
#include "engine/assets/pack_error.h"
#include "engine/assets/pack_index.h"
#include "engine/assets/pack_path.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <zip.h>

namespace zev
{
namespace
{
// A fixed time stamp on every entry keeps the output byte-identical from run to run.
constexpr time_t EntryTime = 315532800 + 86400; // 1980-01-02 UTC, inside the DOS date range

Error WriterError(PackErrorCode code, std::string_view pack, std::string message)
{
    return MakeError("writing pack " + std::string(pack) + ": " + std::move(message), static_cast<int32_t>(code));
}

// The source is made with free flag 0, so libzip neither copies nor frees the bytes and reads them
// when the archive is closed. The caller must keep the vector alive and unchanged until zip_close
// or zip_discard.
Result<void> AddEntry(zip_t* archive, const std::string& entry, const std::vector<uint8_t>& bytes,
                      std::string_view pack)
{
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (source == nullptr)
        return WriterError(PackErrorCode::Io, pack, entry + ": " + zip_strerror(archive));
    const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0)
    {
        // zip_file_add takes over the source only when it succeeds; after a failure it is still
        // ours to free.
        zip_source_free(source);
        return WriterError(PackErrorCode::Io, pack, entry + ": " + zip_strerror(archive));
    }
    if (zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), EntryTime, 0) != 0 ||
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) != 0)
        return WriterError(PackErrorCode::Io, pack, entry + ": " + zip_strerror(archive));
    return {};
}

// One write may take fewer bytes than asked: of 100 bytes it may take 60, and the next turn then
// writes 40 from offset 60. A call interrupted by a signal is repeated.
Result<void> WriteAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0)
        {
            if (errno == EINTR)
                continue;
            return MakeError(std::strerror(errno));
        }
        done += static_cast<size_t>(wrote);
    }
    // The data must reach the disk before WriteFile renames, or a crash could leave the final name
    // on a file with missing content.
    if (::fsync(fd) != 0)
        return MakeError(std::strerror(errno));
    return {};
}
} // namespace

ResourcePackWriter::ResourcePackWriter(std::string packName) : packName(std::move(packName)) {}

Result<void> ResourcePackWriter::AddDependency(std::string_view bundleName)
{
    if (auto checked = CheckPackName(bundleName, "dependency name"); !checked)
        return checked.error();
    // Names are kept in lower case and a repeat is no error: "Base" and then "base" leave one
    // "base", at its first place.
    std::string lower = AsciiLower(bundleName);
    if (std::find(dependencies.begin(), dependencies.end(), lower) == dependencies.end())
        dependencies.push_back(std::move(lower));
    return {};
}

Result<void> ResourcePackWriter::AddAsset(std::string_view assetName, AssetKind kind, std::vector<uint8_t> payload)
{
    if (auto checked = CheckPackName(assetName, "asset name"); !checked)
        return checked.error();
    const std::string shortName = AsciiLower(AssetShortName(assetName));
    for (const auto& earlier : payloads)
    {
        // A full name must be unique whatever the kind, while a short name may be shared by assets
        // of different kinds.
        if (earlier.name == assetName)
            return WriterError(PackErrorCode::Corrupt, packName,
                               "asset \"" + std::string(assetName) + "\" added twice");
        if (earlier.kind == kind && AsciiLower(AssetShortName(earlier.name)) == shortName)
            return WriterError(PackErrorCode::Corrupt, packName,
                               "assets \"" + earlier.name + "\" and \"" + std::string(assetName) +
                                   "\" share the short name \"" + shortName + "\" and kind " +
                                   std::string(AssetKindName(kind)) + "; the second could never be loaded");
    }
    if (auto decoded = DecodeAsset(kind, payload); !decoded)
        return WriterError(PackErrorCode::Corrupt, packName,
                           "asset \"" + std::string(assetName) + "\": " + decoded.error().message);
    // The count of earlier payloads keeps entries distinct even when two kinds share a short name:
    // a third asset with the short name "hero" is stored as "assets/2_hero". All checks come
    // before this, so a refused asset leaves the writer as it was.
    std::string entry = "assets/" + std::to_string(payloads.size()) + "_" + shortName;
    payloads.push_back({std::string(assetName), kind, std::move(entry), std::move(payload)});
    return {};
}

Result<void> ResourcePackWriter::AddAsset(std::string_view assetName, const Asset& description)
{
    return AddAsset(assetName, description.kind(), EncodeAsset(description));
}

Result<std::vector<uint8_t>> ResourcePackWriter::ToBytes() const
{
    if (auto checked = CheckPackName(packName, "pack name"); !checked)
        return checked.error();

    PackIndex index;
    index.name = packName;
    index.dependencies = dependencies;
    for (const auto& payload : payloads)
        index.entries.push_back({payload.name, payload.kind, payload.entry});
    const std::string indexText = EncodePackIndex(index);
    const std::vector<uint8_t> indexBytes(indexText.begin(), indexText.end());
    const std::vector<uint8_t> binaryIndexBytes = EncodeBinaryPackIndex(index); // read by the archive until its close

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (target == nullptr)
    {
        std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        return WriterError(PackErrorCode::Io, packName, reason);
    }
    // On success the archive owns the target; on failure it is still ours to free.
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (archive == nullptr)
    {
        std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        zip_source_free(target);
        return WriterError(PackErrorCode::Io, packName, reason);
    }
    zip_error_fini(&error);
    zip_source_keep(target); // the archive's close must leave the written bytes for us to read

    auto added = AddEntry(archive, std::string(PackIndexEntry), indexBytes, packName);
    if (added)
        added = AddEntry(archive, std::string(PackBinaryIndexEntry), binaryIndexBytes, packName);
    for (size_t i = 0; added && i < payloads.size(); ++i)
        added = AddEntry(archive, payloads[i].entry, payloads[i].bytes, packName);
    if (!added)
    {
        // Two references to the target are held, the archive's and the one kept above: the discard
        // drops the first without writing, the free drops the second.
        zip_discard(archive);
        zip_source_free(target);
        return added.error();
    }
    // Compression and writing happen in this call, so the buffers given to AddEntry must still be
    // alive here. A failed close leaves the archive open, so its message is copied before the
    // discard frees it.
    if (zip_close(archive) != 0)
    {
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(target);
        return WriterError(PackErrorCode::Io, packName, reason);
    }

    std::vector<uint8_t> bytes;
    if (zip_source_open(target) != 0)
    {
        zip_source_free(target);
        return WriterError(PackErrorCode::Io, packName, "can't read back the archive");
    }
    std::vector<uint8_t> chunk(64 * 1024);
    while (true)
    {
        // An archive of 150,000 bytes comes in as 65,536, 65,536 and 18,928 when each read fills
        // the chunk; the next read gives 0 and ends the loop.
        const zip_int64_t got = zip_source_read(target, chunk.data(), chunk.size());
        if (got < 0)
        {
            zip_source_close(target);
            zip_source_free(target);
            return WriterError(PackErrorCode::Io, packName, "can't read back the archive");
        }
        if (got == 0)
            break;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    zip_source_close(target);
    zip_source_free(target);
    return bytes;
}

Result<void> ResourcePackWriter::WriteFile(const std::filesystem::path& file) const
{
    auto bytes = ToBytes();
    if (!bytes)
        return bytes.error();

    std::error_code fsError;
    if (file.has_parent_path())
    {
        std::filesystem::create_directories(file.parent_path(), fsError);
        if (fsError)
            return WriterError(PackErrorCode::Io, packName,
                               "can't create " + file.parent_path().string() + ": " + fsError.message());
    }
    // The temporary file sits in the same folder because a rename can't move a file between file
    // systems. O_TRUNC below clears what an interrupted run may have left there.
    const std::filesystem::path temporary = file.string() + ".part";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return WriterError(PackErrorCode::Io, packName,
                           "can't create " + temporary.string() + ": " + std::strerror(errno));
    auto wrote = WriteAll(fd, *bytes);
    // Closed even after a failed write, so the descriptor isn't leaked. The result counts because
    // some file systems report a write error only at close.
    const bool closed = ::close(fd) == 0;
    if (!wrote || !closed)
    {
        std::filesystem::remove(temporary, fsError);
        return WriterError(PackErrorCode::Io, packName,
                           "can't write " + temporary.string() + ": " +
                               (wrote ? "close failed" : wrote.error().message));
    }
    std::filesystem::rename(temporary, file, fsError);
    if (fsError)
    {
        // A separate code keeps the rename's reason in fsError for the message.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return WriterError(PackErrorCode::Io, packName,
                           "can't rename into " + file.string() + ": " + fsError.message());
    }
    return {};
}
} // namespace zev
