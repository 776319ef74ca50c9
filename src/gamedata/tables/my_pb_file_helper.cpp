/*
 * Moves one record between a named asset or a file and memory, with the cipher as an optional step
 * on either side. A read goes through the text asset source and then Decipher, and ends in an
 * empty optional when one of them fails; a write goes through Encipher and then Fs. The key is
 * worked out again from the settings on each use, so a file enciphered under one pass phrase no
 * longer reads back once the settings hold another.
 */
#include "gamedata/tables/my_pb_file_helper.h"

#include "core/crypto/md5.h"
#include "core/crypto/xxtea.h"
#include "core/settings.h"
#include "core/util/my_str_helper.h"
#include "engine/base/log.h"
#include "engine/platform/fs.h"

namespace zev
{
void MyPBFileHelper::SetAssetSource(AssetSource source, const char* file, uint32_t line)
{
    MyStrHelper::SetTextAssetSource(std::move(source), file, line);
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
    return Xxtea::Decrypt(file, Key());
}

Result<void> MyPBFileHelper::DecipherInPlace(std::vector<uint8_t>& file)
{
    return Xxtea::DecryptInPlace(file, Key());
}

std::optional<std::vector<uint8_t>> MyPBFileHelper::ReadPb(std::string_view path, bool decode)
{
    auto bytes = MyStrHelper::FindTextAsset(path);
    // Without decode the asset's bytes are handed on as found, and a missing asset stays none.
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
