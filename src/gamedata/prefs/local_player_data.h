#pragma once

#include "core/text.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace zev
{
/// Preferences per account, and per zone once one is chosen: every key is prefixed with the
/// current user ("{user}_{key}", or "{user}_{zone}_{key}") and goes through LocalPrefs with its
/// tamper check. The login sets the user and zone; the client's reset clears the zone.
/// Main thread only.
class LocalPlayerData final
{
public:
    [[nodiscard]] static const std::string& CurrentUserName();
    [[nodiscard]] static const Text& CurrentZoneName();
    static void SetCurrentZoneName(Text zone);

    /// Also remembered under "currentUser".
    static void SetCurrentUser(std::string_view userName);
    /// The remembered user (empty when missing or failing its check); true when not empty.
    static bool LoadCurrentUser();
    [[nodiscard]] static std::string GetKey(std::string_view key);

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, const Text& value);
    static void SetObj(std::string_view key, const nlohmann::json& val);

    /// A failing check answers the type's own default.
    [[nodiscard]] static int32_t GetInt(std::string_view key);
    [[nodiscard]] static float GetFloat(std::string_view key);
    [[nodiscard]] static bool GetBool(std::string_view key);
    [[nodiscard]] static std::string GetString(std::string_view key);
    /// defVal only when the key is absent; a present key that fails its check answers as above.
    [[nodiscard]] static int32_t GetInt(std::string_view key, int32_t defVal);
    [[nodiscard]] static float GetFloat(std::string_view key, float defVal);
    [[nodiscard]] static bool GetBool(std::string_view key, bool defVal);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defVal);
    [[nodiscard]] static bool GetObj(std::string_view key, nlohmann::json& val);

    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void SaveToDisk();

    static constexpr const char* currentUserKey = "currentUser";
};
} // namespace zev
