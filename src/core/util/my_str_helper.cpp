#include "core/util/my_str_helper.h"

#include "core/crypto/base64.h"
#include "engine/base/log.h"
#include "engine/platform/android_file_reader.h"
#include "engine/platform/fs.h"
#include "engine/platform/key_store.h"

#include <openssl/crypto.h>

namespace zev
{
namespace
{
void Wipe(std::vector<uint8_t>& bytes)
{
    OPENSSL_cleanse(bytes.data(), bytes.size());
    bytes.clear();
}
} // namespace

void MyStrHelper::Encode(std::vector<uint8_t>& bytes)
{
    auto sealed = KeyStore::Seal(bytes);
    Wipe(bytes);
    if (!sealed)
    {
        LogError("cannot protect a credential: " + sealed.error().message);
        return;
    }
    const std::string text = Base64Encode(*sealed);
    bytes.assign(text.begin(), text.end());
}

void MyStrHelper::Decode(std::vector<uint8_t>& bytes)
{
    auto sealed = Base64Decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    Wipe(bytes);
    if (!sealed)
        return;
    auto plain = KeyStore::Open(*sealed);
    if (plain)
        bytes = std::move(*plain);
}

std::vector<uint8_t> MyStrHelper::ReadAssetBytes(std::string_view path, bool)
{
    if (!AndroidFileReader::FileExist(path))
        return {};
    return AndroidFileReader::ReadFile(path);
}

std::string MyStrHelper::ReadAssetStr(std::string_view path, bool decode)
{
    const auto bytes = ReadAssetBytes(path, decode);
    const bool bom = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
    return std::string(bytes.begin() + (bom ? 3 : 0), bytes.end());
}

Result<void> MyStrHelper::SaveBytesToFile(std::span<const uint8_t> bytes, const std::filesystem::path& path, bool)
{
    return Fs::WriteAllBytes(path, bytes);
}

Result<void> MyStrHelper::SaveStrToFile(std::string_view str, const std::filesystem::path& path, bool encode)
{
    return SaveBytesToFile(std::span(reinterpret_cast<const uint8_t*>(str.data()), str.size()), path, encode);
}
} // namespace zev
