/*
 * Maps a whole file read-only and opens libzip over bytes already in memory, handing a refusal
 * back in a ZipOpenFailure for the caller to word.
 */
#include "engine/assets/zip_bytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace zev
{
FileMapping::~FileMapping()
{
    if (bytes != nullptr)
        ::munmap(bytes, length);
}

bool FileMapping::Map(const std::filesystem::path& file, Use use, ZipOpenFailure& failure)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        failure.systemCode = errno;
        failure.reason = std::strerror(failure.systemCode);
        return false;
    }
    struct stat info
    {
    };
    // True therefore does not mean mapped, and a failed fstat ends here too: callers tell by
    // empty().
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0)
    {
        ::close(fd);
        return true;
    }
    void* map = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // Kept before the close, which may change errno; the mapping itself outlives the descriptor.
    const int err = errno;
    ::close(fd);
    if (map == MAP_FAILED)
    {
        failure.systemCode = err;
        failure.reason = std::strerror(err);
        return false;
    }
    bytes = map;
    length = static_cast<size_t>(info.st_size);
    if (use == Use::Sequential)
        (void)::madvise(bytes, length, MADV_SEQUENTIAL);
    return true;
}

zip* OpenZipOverBytes(const void* data, size_t size, ZipOpenFailure& failure)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    if (source == nullptr)
    {
        // A nonzero systemCode marks a refusal that says nothing about the archive's content:
        // ZipEntryReader reports it as an I/O error, not as corruption.
        failure.systemCode = EIO;
        failure.reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr)
    {
        failure.zipCode = zip_error_code_zip(&error);
        failure.reason = zip_error_strerror(&error);
        // Only a successful open takes over the source.
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return archive;
}
} // namespace zev
