#pragma once

#include "engine/base/result.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// Reads and writes the local data files: one Protocol Buffers record each, optionally enciphered
/// with XXTEA under the MD5 digest of the table pass phrase (setting "PbFilePassPhrase"). This layer
/// handles the enciphered framing; the record's bytes go to the caller's parse function.
/// Main thread only.
class MyPBFileHelper final
{
public:
    /// Where data assets come from by name: the resource layer binds its object cache here at
    /// start-up. Unbound, every asset is missing.
    using AssetSource = std::function<std::optional<std::vector<uint8_t>>(std::string_view name)>;
    static void SetAssetSource(AssetSource source);

    /// The 16-byte cipher key: MD5 of the pass phrase's UTF-8 bytes.
    [[nodiscard]] static std::array<uint8_t, 16> Key();
    [[nodiscard]] static std::vector<uint8_t> Encipher(std::span<const uint8_t> record);
    /// Fails on a length word that does not fit the file's size.
    [[nodiscard]] static Result<std::vector<uint8_t>> Decipher(std::span<const uint8_t> file);

    /// The record bytes of the data asset named path (deciphered when decode is set), or none when
    /// the asset is missing or rejected. Logs nothing.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ReadPb(std::string_view path, bool decode);
    /// The record parsed by parse; none, with the error "从{path}读取Pb失败", when the asset is missing,
    /// rejected or does not parse.
    template <class T, class Parse>
    [[nodiscard]] static std::optional<T> ReadPb(std::string_view path, bool decode, Parse&& parse);

    /// Creates the file or cuts it to length 0, then writes the record (enciphered in memory first
    /// when encode is set) in one piece. Failures reach the caller after the file is closed.
    [[nodiscard]] static Result<void> WritePbFile(std::span<const uint8_t> record, const std::filesystem::path& path,
                                                  bool encode);

    static constexpr const char* PassPhraseSetting = "PbFilePassPhrase";
    static constexpr const char* DefaultPassPhrase = "RBNVTX81k49q%";

private:
    static void LogReadFailure(std::string_view path);
};

template <class T, class Parse>
std::optional<T> MyPBFileHelper::ReadPb(std::string_view path, bool decode, Parse&& parse)
{
    auto bytes = ReadPb(path, decode);
    if (bytes)
    {
        Result<T> record = parse(std::span<const uint8_t>(*bytes));
        if (record)
            return std::move(record.value());
    }
    LogReadFailure(path);
    return std::nullopt;
}
} // namespace zev
