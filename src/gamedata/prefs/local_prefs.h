#pragma once

#include "core/text.h"

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace zev
{
/// Typed access to the preferences store with a tamper check per key: each write also stores
/// key + "_encryption_check" (an MD5 over the key, its type tag, the salt and one of three integrity
/// keys) and key + "_used_key" (which of the three). A read whose check fails answers the default.
/// The private key and the integrity keys are settings ("LocalPrefsPrivateKey", "LocalPrefsKeys").
/// Main thread only.
class LocalPrefs final
{
public:
    static void SetInt(std::string_view key, int32_t value);
    static void SetBool(std::string_view key, bool value);
    static void SetFloat(std::string_view key, float value);
    /// Null is stored as the empty text.
    static void SetString(std::string_view key, const Text& value);
    /// Stored as its JSON text, checked as a string.
    static void SetObj(std::string_view key, const nlohmann::json& value);

    [[nodiscard]] static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    /// True only for a stored 1.
    [[nodiscard]] static bool GetBool(std::string_view key, bool defaultValue = false);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    /// False, with val null, when the check fails or the text is not JSON.
    [[nodiscard]] static bool GetObj(std::string_view key, nlohmann::json& val);

    /// Stores the check value for (key, type tag, a random index of the three keys) and the index.
    static void SaveEncrypt(std::string_view key, std::string_view typeTag);
    [[nodiscard]] static bool CheckEncrypt(std::string_view key, std::string_view typeTag);
    /// Md5(key + "_" + typeTag + "_" + privateKey + "_" + keys[index]); empty for an index outside 0..2.
    [[nodiscard]] static std::string CheckValue(std::string_view key, std::string_view typeTag, int32_t index);

    /// Whether the store has the key itself (no check).
    [[nodiscard]] static bool HasKey(std::string_view key);
    /// The key and both companions.
    static void DeleteKey(std::string_view key);
    static void SaveToDisk();

    static constexpr const char* IntTag = "Int32";
    static constexpr const char* FloatTag = "Single";
    static constexpr const char* StringTag = "String";
    static constexpr const char* CheckSuffix = "_encryption_check";
    static constexpr const char* IndexSuffix = "_used_key";

    static constexpr const char* PrivateKeySetting = "LocalPrefsPrivateKey";
    static constexpr const char* KeysSetting = "LocalPrefsKeys";
    static constexpr const char* DefaultPrivateKey = "zev-local-prefs-2026";
    static constexpr std::array<const char*, 3> DefaultKeys = {"kq7Lm2PzX9sB4vTe", "Hw3nR8yFj5cU1aGd",
                                                               "Ys6tE0bNp4QxK2mW"};
};
} // namespace zev
