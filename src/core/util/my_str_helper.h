#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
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
