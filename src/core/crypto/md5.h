#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zev
{
/// The MD5 digest of raw bytes.
[[nodiscard]] std::array<uint8_t, 16> Md5Digest(std::span<const uint8_t> bytes);
/// The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
[[nodiscard]] std::string Md5Hex(std::string_view text);
/// A digest as 32 lower-case hexadecimal digits.
[[nodiscard]] std::string Md5HexOf(const std::array<uint8_t, 16>& digest);

/// The MD5 digest of bytes that come in pieces (a file as it is written). One thread at a time.
class Md5Stream final
{
public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    void Add(std::span<const uint8_t> bytes);
    /// The digest of everything added; the stream then starts again, empty.
    [[nodiscard]] std::array<uint8_t, 16> Finish();

private:
    struct Impl; // keeps the state out of every includer
    std::unique_ptr<Impl> impl;
};
} // namespace zev
