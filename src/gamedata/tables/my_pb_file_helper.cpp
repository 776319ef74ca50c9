#include "gamedata/tables/my_pb_file_helper.h"

#include "core/crypto/md5.h"
#include "core/crypto/xxtea.h"
#include "core/settings.h"
#include "core/util/my_str_helper.h"
#include "engine/base/log.h"
#include "engine/platform/fs.h"

#include <bit>
#include <cstring>
#include <string>

namespace zev
{
void MyPBFileHelper::SetAssetSource(AssetSource source)
{
    MyStrHelper::SetTextAssetSource(std::move(source));
}

std::array<uint8_t, 16> MyPBFileHelper::Key()
{
    const std::string phrase = Settings::GetString(PassPhraseSetting, DefaultPassPhrase);
    return Md5Digest(std::span(reinterpret_cast<const uint8_t*>(phrase.data()), phrase.size()));
}

std::vector<uint8_t> MyPBFileHelper::Encipher(std::span<const uint8_t> record)
{
    return Xxtea::Encrypt(record, Key());
}

Result<std::vector<uint8_t>> MyPBFileHelper::Decipher(std::span<const uint8_t> file)
{
    if constexpr (std::endian::native != std::endian::little)
        return Xxtea::Decrypt(file, Key());
    else
    {
        // The table root is megabytes: its words are copied whole rather than a byte at a time.
        if (file.empty())
            return std::vector<uint8_t>{};
        const std::size_t w = (file.size() + 3) / 4;
        std::vector<uint32_t> words(w, 0);
        std::memcpy(words.data(), file.data(), file.size());
        const auto key = Key();
        uint32_t k[4];
        std::memcpy(k, key.data(), sizeof k);
        Xxtea::DecryptWords(words, k);
        const auto length = static_cast<int64_t>(static_cast<int32_t>(words[w - 1]));
        const auto wordCount = static_cast<int64_t>(w);
        if (length < 0 || length < 4 * wordCount - 7 || length > 4 * wordCount - 4)
            return MakeError("deciphered length " + std::to_string(length) + " does not fit " + std::to_string(w) +
                             " words");
        std::vector<uint8_t> plain(static_cast<std::size_t>(length));
        if (!plain.empty())
            std::memcpy(plain.data(), words.data(), plain.size());
        return plain;
    }
}

std::optional<std::vector<uint8_t>> MyPBFileHelper::ReadPb(std::string_view path, bool decode)
{
    auto bytes = MyStrHelper::FindTextAsset(path);
    if (!bytes || !decode)
        return bytes;
    auto plain = Decipher(*bytes);
    if (!plain)
        return std::nullopt;
    return std::move(plain.value());
}

Result<void> MyPBFileHelper::WritePbFile(std::span<const uint8_t> record, const std::filesystem::path& path,
                                         bool encode)
{
    if (!encode)
        return Fs::WriteAllBytes(path, record);
    const auto enciphered = Encipher(record);
    return Fs::WriteAllBytes(path, enciphered);
}

void MyPBFileHelper::LogReadFailure(std::string_view path)
{
    LogError("从" + std::string(path) + "读取Pb失败");
}
} // namespace zev
