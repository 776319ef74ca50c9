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
namespace
{
// Xxtea::DecryptWords with the wrap-around word taken out of the loop: the same rounds, without a
// division per word, which is most of a table root's load.
void DecryptWords(std::span<uint32_t> v, const uint32_t (&k)[4])
{
    constexpr uint32_t delta = 0x9E3779B9u;
    const std::size_t n = v.size();
    if (n < 2)
        return;
    const auto mx = [&k](uint32_t sum, uint32_t y, uint32_t z, std::size_t p, uint32_t e)
    { return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)); };
    uint32_t rounds = 6 + 52 / static_cast<uint32_t>(n);
    uint32_t sum = rounds * delta;
    uint32_t y = v[0];
    while (rounds-- > 0)
    {
        const uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = n - 1; p > 0; --p)
            y = v[p] -= mx(sum, y, v[p - 1], p, e);
        y = v[0] -= mx(sum, y, v[n - 1], 0, e);
        sum -= delta;
    }
}
} // namespace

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
        DecryptWords(words, k);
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
