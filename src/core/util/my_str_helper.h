#pragma once

#include "engine/base/result.h"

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
/// Package files as bytes or text, file writing, and the protection of stored credentials.
/// Main thread only.
class MyStrHelper final
{
public:
    /// Where cached text assets come from by name: the resource layer binds its object cache here
    /// at start-up (`TextAssetHooks`), recording the caller's line. Unbound, every asset is missing.
    using TextAssetSource = std::function<std::optional<std::vector<uint8_t>>(std::string_view name)>;
    static void SetTextAssetSource(TextAssetSource source, const char* file = __builtin_FILE(),
                                   uint32_t line = __builtin_LINE());
    /// The asset's bytes through the bound source, without logging a miss.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> FindTextAsset(std::string_view name);

    /// A fresh copy of the cached text asset's bytes, or none (the miss is logged). decode has no
    /// effect.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view fileName, bool decode);
    /// ReadBytes as UTF-8 text; the empty text when the asset is missing.
    [[nodiscard]] static std::string ReadStr(std::string_view path, bool decode);

    /// Replaces the credential's bytes by their protected form: sealed under the platform key store's
    /// key (AES-256-GCM), as Base64 text in UTF-8, so that a round trip through text is lossless.
    /// When sealing fails the buffer is left empty: nothing is ever stored in the clear.
    static void Encode(std::vector<uint8_t>& bytes);
    /// Reverses Encode. Anything else (another key, a changed byte, a credential kept in the
    /// clear by an older build) leaves the buffer empty: the player logs in again.
    static void Decode(std::vector<uint8_t>& bytes);

    /// The bytes of the file inside the installed package, or an empty array. decode has no effect.
    [[nodiscard]] static std::vector<uint8_t> ReadAssetBytes(std::string_view path, bool decode);
    [[nodiscard]] static std::string ReadAssetStr(std::string_view path, bool decode);

    /// Creates or cuts the file and writes the bytes. encode has no effect.
    [[nodiscard]] static Result<void> SaveBytesToFile(std::span<const uint8_t> bytes, const std::filesystem::path& path,
                                                      bool encode);
    [[nodiscard]] static Result<void> SaveStrToFile(std::string_view str, const std::filesystem::path& path,
                                                    bool encode);
};
} // namespace zev
