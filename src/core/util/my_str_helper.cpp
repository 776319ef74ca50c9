/*
 * Protects credentials in place and moves text and bytes between assets, package files and disk.
 * Encode seals and then applies Base64; Decode undoes the two steps in reverse order. ReadStr goes
 * through ReadBytes and FindTextAsset to the bound source, while the ReadAsset methods ask
 * AndroidFileReader and the Save methods end in Fs.
 */
#include "core/util/my_str_helper.h"

#include "core/crypto/base64.h"
#include "core/debuger.h"
#include "core/format.h"
#include "core/util/text_asset_hooks.h"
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
    // A plain memset before clear() could be dropped by the optimizer as a dead store. The
    // overwrite has to come first, because clear() sets the size to 0.
    OPENSSL_cleanse(bytes.data(), bytes.size());
    bytes.clear();
}
} // namespace

void MyStrHelper::Encode(std::vector<uint8_t>& bytes)
{
    auto sealed = KeyStore::Seal(bytes);
    // Wiped before the result is looked at, so the plain bytes are gone on the failure path too.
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
    // The view points into the buffer, so decoding must finish before the wipe.
    auto sealed = Base64Decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    Wipe(bytes);
    if (!sealed)
        return;
    auto plain = KeyStore::Open(*sealed);
    // On failure the buffer simply stays as the wipe left it, empty.
    if (plain)
        bytes = std::move(*plain);
}

const bool TextAssetHooks::listed = ListWithoutReset<TextAssetHooks>("TextAssetHooks");

void MyStrHelper::SetTextAssetSource(TextAssetSource source, const char* file, uint32_t line)
{
    TextAssetHooks::textAssetSource.Bind(std::move(source), HookBinder{file, line});
}

std::optional<std::vector<uint8_t>> MyStrHelper::FindTextAsset(std::string_view name)
{
    const auto& source = TextAssetHooks::textAssetSource;
    // An empty name counts as missing without asking the source.
    if (!source || name.empty())
        return std::nullopt;
    return source(name);
}

std::optional<std::vector<uint8_t>> MyStrHelper::ReadBytes(std::string_view fileName, bool)
{
    auto bytes = FindTextAsset(fileName);
    if (!bytes)
    {
        LogInfo(Format("require lua script file failed！Script name: {0}", {std::string(fileName)}));
        return std::nullopt;
    }
    Debuger::Log(Format("require finished! content {0}", {std::string(bytes->begin(), bytes->end())}), LogLevel::None);
    return bytes;
}

std::string MyStrHelper::ReadStr(std::string_view path, bool decode)
{
    const auto bytes = ReadBytes(path, decode);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::vector<uint8_t> MyStrHelper::ReadAssetBytes(std::string_view path, bool)
{
    // A missing file and an empty one look the same to the caller.
    if (!AndroidFileReader::FileExist(path))
        return {};
    return AndroidFileReader::ReadFile(path);
}

std::string MyStrHelper::ReadAssetStr(std::string_view path, bool decode)
{
    const auto bytes = ReadAssetBytes(path, decode);
    // Drops a leading UTF-8 byte order mark; the size test comes first so that short files are not
    // indexed past their end.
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
