#pragma once

// The archive readers open libzip over bytes in place: a file mapped whole, or bytes of their own.
// Each reader names a refusal in its own words, so these hand back what refused and its code.

#include <cstddef>
#include <filesystem>
#include <string>

struct zip;

namespace zev
{
/// What an opening refused: the system (its errno) or libzip (its ZIP_ER_… code), and the text.
struct ZipOpenFailure
{
    int systemCode = 0;
    int zipCode = 0;
    std::string reason;
};

/// A regular file mapped read-only and whole, unmapped when dropped.
class FileMapping final
{
public:
    enum class Use
    {
        Random,
        Sequential, // read once front to back: the kernel may read ahead and drop behind
    };

    FileMapping() = default;
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;
    ~FileMapping();

    /// False with `failure` filled when the file cannot be opened or mapped. An empty or
    /// non-regular file maps to nothing, for libzip's own reading to name.
    [[nodiscard]] bool Map(const std::filesystem::path& file, Use use, ZipOpenFailure& failure);
    [[nodiscard]] const void* data() const { return bytes; }
    [[nodiscard]] size_t size() const { return length; }
    [[nodiscard]] bool empty() const { return bytes == nullptr; }

private:
    void* bytes = nullptr;
    size_t length = 0;
};

/// libzip over `size` bytes that outlive the archive, its consistency checked; null with
/// `failure` filled when refused.
[[nodiscard]] zip* OpenZipOverBytes(const void* data, size_t size, ZipOpenFailure& failure);
} // namespace zev
