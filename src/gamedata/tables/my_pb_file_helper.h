#pragma once

#include "core/ref.h"
#include "engine/base/result.h"
#include "protocol/codec.h"

#include <array>
#include <concepts>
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
/// A message class with a field table, which the generic codec reads and writes.
template <class T>
concept PbRecord = requires
{
    {
        T::Info()
        } -> std::same_as<const MessageInfo&>;
};

/// Reads and writes the local data files: one Protocol Buffers record each, optionally enciphered
/// with XXTEA under the MD5 digest of the table pass phrase (setting "PbFilePassPhrase"). Messages
/// with a field table go through the generic codec (ReadPb<T>, WritePbFile(pb, …)); other records
/// through the caller's parse function. Main thread only.
class MyPBFileHelper final
{
public:
    /// Where data assets come from by name (the same hook as MyStrHelper's text assets): the
    /// resource layer binds its object cache here at start-up, recording the caller's line. Unbound, every asset is
    /// missing.
    using AssetSource = std::function<std::optional<std::vector<uint8_t>>(std::string_view name)>;
    static void SetAssetSource(AssetSource source, const char* file = __builtin_FILE(),
                               uint32_t line = __builtin_LINE());

    /// The 16-byte cipher key: MD5 of the pass phrase's UTF-8 bytes.
    [[nodiscard]] static std::array<uint8_t, 16> Key();
    [[nodiscard]] static std::vector<uint8_t> Encipher(std::span<const uint8_t> record);
    /// Fails on a length word that does not fit the file's size.
    [[nodiscard]] static Result<std::vector<uint8_t>> Decipher(std::span<const uint8_t> file);
    /// Decipher where the file's bytes lie; on failure they are left undefined.
    [[nodiscard]] static Result<void> DecipherInPlace(std::vector<uint8_t>& file);

    /// The record bytes of the data asset named path (deciphered when decode is set), or none when
    /// the asset is missing or rejected. Logs nothing.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ReadPb(std::string_view path, bool decode);
    /// The record parsed by parse; none, with the error "从{path}读取Pb失败", when the asset is missing,
    /// rejected or does not parse.
    template <class T, class Parse>
    [[nodiscard]] static std::optional<T> ReadPb(std::string_view path, bool decode, Parse&& parse);

    /// The message of type T read from the data asset named path; null, with the same error log,
    /// when the asset is missing, rejected or does not parse as T.
    template <PbRecord T> [[nodiscard]] static Ref<T> ReadPb(std::string_view path, bool decode);

    /// Creates the file or cuts it to length 0, then writes the record (enciphered in memory first
    /// when encode is set) in one piece. Failures reach the caller after the file is closed.
    [[nodiscard]] static Result<void> WritePbFile(std::span<const uint8_t> record, const std::filesystem::path& path,
                                                  bool encode);
    /// The same for a message, serialised by the generic codec.
    template <PbRecord T>
    [[nodiscard]] static Result<void> WritePbFile(const T& pb, const std::filesystem::path& path, bool encode)
    {
        return WritePbFile(DoWrite(pb), path, encode);
    }

    /// A new T parsed from the record bytes, and the record bytes of obj.
    template <PbRecord T> [[nodiscard]] static Result<Ref<T>> DoRead(std::span<const uint8_t> bytes)
    {
        return Parse<T>(bytes);
    }
    template <PbRecord T> [[nodiscard]] static std::vector<uint8_t> DoWrite(const T& obj) { return Serialize(obj); }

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

template <PbRecord T> Ref<T> MyPBFileHelper::ReadPb(std::string_view path, bool decode)
{
    auto record = ReadPb<Ref<T>>(path, decode, [](std::span<const uint8_t> bytes) { return DoRead<T>(bytes); });
    return record ? std::move(*record) : nullptr;
}
} // namespace zev
