/*
 * Wraps the plain preferences store so that a typed write also leaves two companion entries, and a
 * typed read is believed only while they match. Setters store the value, then SaveEncrypt draws
 * one of three keys and records the digest and the drawn index. Getters read the value and let
 * CheckEncrypt rebuild the digest from the same key, type tag and stored index. Both directions
 * meet in CheckValue, so a change to the text it hashes makes entries already stored read as
 * defaults.
 */
#include "gamedata/prefs/local_prefs.h"

#include "core/crypto/md5.h"
#include "core/settings.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/prefs/prefs_store.h"

#include <nlohmann/json.hpp>
#include <random>
#include <vector>

namespace zev
{
namespace
{
std::string Companion(std::string_view key, const char* suffix)
{
    return std::string(key) + suffix;
}

std::vector<std::string> IntegrityKeys()
{
    std::vector<std::string> defaults(LocalPrefs::DefaultKeys.begin(), LocalPrefs::DefaultKeys.end());
    auto keys = Settings::GetStringList(LocalPrefs::KeysSetting, defaults);
    // A list of another length is replaced as a whole, not padded: with two keys, a drawn index of
    // 2 would select nothing.
    if (keys.size() != defaults.size())
    {
        LogError(std::string("setting ") + LocalPrefs::KeysSetting + " must hold three keys; the defaults are used");
        return defaults;
    }
    return keys;
}

int32_t DrawIndex()
{
    // Static, so it is seeded once, on the first call. The bounds of the distribution are
    // inclusive: 0, 1 or 2.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int32_t>(0, 2)(generator);
}
} // namespace

std::string LocalPrefs::CheckValue(std::string_view key, std::string_view typeTag, int32_t index)
{
    const auto keys = IntegrityKeys();
    // The sign is tested before the cast, because -1 as size_t would become a huge number.
    if (index < 0 || static_cast<size_t>(index) >= keys.size())
        return {};
    const std::string salt = "_" + Settings::GetString(PrivateKeySetting, DefaultPrivateKey) + "_";
    std::string text(key);
    text += "_";
    text += typeTag;
    text += salt;
    text += keys[static_cast<size_t>(index)];
    return Md5Hex(text);
}

void LocalPrefs::SaveEncrypt(std::string_view key, std::string_view typeTag)
{
    // Drawn once and used for both entries; a second draw could store an index that does not
    // belong to the digest.
    const int32_t index = DrawIndex();
    Prefs::SetString(Companion(key, CheckSuffix), CheckValue(key, typeTag, index));
    Prefs::SetInt(Companion(key, IndexSuffix), index);
}

bool LocalPrefs::CheckEncrypt(std::string_view key, std::string_view typeTag)
{
    const int32_t index = Prefs::GetInt(Companion(key, IndexSuffix), 0);
    const std::string checkKey = Companion(key, CheckSuffix);
    // CheckValue answers an empty text for an index out of range, which would equal an empty
    // stored digest, so the range is refused first. A missing index reads as 0, hence the presence
    // test on the digest entry.
    if (index < 0 || index > 2 || !Prefs::HasKey(checkKey))
        return false;
    return Prefs::GetString(checkKey) == CheckValue(key, typeTag, index);
}

void LocalPrefs::SetInt(std::string_view key, int32_t value)
{
    Prefs::SetInt(key, value);
    SaveEncrypt(key, IntTag);
}

void LocalPrefs::SetBool(std::string_view key, bool value)
{
    // Carries the integer tag, so GetInt can read the same entry as 0 or 1.
    SetInt(key, value ? 1 : 0);
}

void LocalPrefs::SetFloat(std::string_view key, float value)
{
    Prefs::SetFloat(key, value);
    SaveEncrypt(key, FloatTag);
}

void LocalPrefs::SetString(std::string_view key, const Text& value)
{
    Prefs::SetString(key, value.view());
    SaveEncrypt(key, StringTag);
}

void LocalPrefs::SetObj(std::string_view key, const nlohmann::json& value)
{
    SetString(key, Text(LocalUtils::Utils::ToJson(value)));
}

int32_t LocalPrefs::GetInt(std::string_view key, int32_t defaultValue)
{
    const int32_t raw = Prefs::GetInt(key, 0);
    return CheckEncrypt(key, IntTag) ? raw : defaultValue;
}

bool LocalPrefs::GetBool(std::string_view key, bool defaultValue)
{
    const int32_t raw = Prefs::GetInt(key, 0);
    return CheckEncrypt(key, IntTag) ? raw == 1 : defaultValue;
}

float LocalPrefs::GetFloat(std::string_view key, float defaultValue)
{
    const float raw = Prefs::GetFloat(key, 0);
    return CheckEncrypt(key, FloatTag) ? raw : defaultValue;
}

std::string LocalPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    std::string raw = Prefs::GetString(key);
    return CheckEncrypt(key, StringTag) ? raw : std::string(defaultValue);
}

bool LocalPrefs::GetObj(std::string_view key, nlohmann::json& val)
{
    // Reset before the first exit, so that an object from an earlier call does not survive a
    // failed read.
    val = nullptr;
    if (!CheckEncrypt(key, StringTag))
        return false;
    auto parsed = LocalUtils::Utils::FromJson(Prefs::GetString(key));
    if (!parsed)
        return false;
    val = std::move(parsed.value());
    return true;
}

bool LocalPrefs::HasKey(std::string_view key)
{
    return Prefs::HasKey(key);
}

void LocalPrefs::DeleteKey(std::string_view key)
{
    Prefs::DeleteKey(key);
    Prefs::DeleteKey(Companion(key, CheckSuffix));
    Prefs::DeleteKey(Companion(key, IndexSuffix));
}

void LocalPrefs::SaveToDisk()
{
    (void)Prefs::Save(); // a failure is logged by the store
}
} // namespace zev
