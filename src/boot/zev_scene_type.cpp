/*
 * Reads the scene's display settings once, in the constructor, and answers questions about the
 * scene from the decimal digits of the single number "SceneType". The digit queries are
 * independent of each other and keep no state. ZevDefaultLanguage differs in that it reads the
 * stored preference at each call.
 */
#include "boot/zev_scene_type.h"

#include "core/parse.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/localization.h"

#include <array>
#include <string>
#include <string_view>

namespace zev
{
namespace
{
Text ReadText(std::string_view key, std::string_view defaultValue)
{
    return Text(Settings::GetString(key, defaultValue));
}

// Three comma-separated numbers; further parts are ignored.
Vector3 ReadVector(std::string_view key, std::string_view defaultValue)
{
    // The result is written after all three parts have parsed, so a failed text leaves it
    // untouched.
    const auto parse = [](std::string_view text, Vector3& out)
    {
        std::array<float, 3> parts{};
        size_t start = 0;
        for (size_t i = 0; i < parts.size(); ++i)
        {
            if (start > text.size())
                return false;
            const size_t comma = text.find(',', start);
            const std::string_view part =
                text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            if (!TryParseFloat(std::string(part), parts[i]))
                return false;
            // Past the last part, start becomes one more than the length, which the check above
            // takes as the end: "1,2" fails at its third part.
            start = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
        }
        out = {parts[0], parts[1], parts[2]};
        return true;
    };
    Vector3 value;
    const std::string text = Settings::GetString(key, defaultValue);
    if (parse(text, value))
        return value;
    LogError("ZevSceneType: \"" + std::string(key) + "\" is \"" + text +
             "\", not three comma-separated numbers: its default stands");
    (void)parse(defaultValue, value);
    return value;
}
} // namespace

ZevSceneType::ZevSceneType()
{
    _config = Settings::GetInt("SceneType", 0);
    _wuJiangName = ReadText("wuJiangName", "");
    _mainWindow = ReadText("mainWindow", "");
    _sceneName = ReadText("scene", "dl");
    _fieldOfView = static_cast<float>(Settings::GetDouble("fieldOfView", 30));
    _farClipPlane = static_cast<float>(Settings::GetDouble("farClipPlane", 1000));
    _pos = ReadVector("position", "0,0,0");
    _rotate = Quaternion::Euler(ReadVector("rotation", "0,0,0"));
    _fxName = ReadText("fxName", "");
    _fxbefore3d = Settings::GetBool("fxbefore3d", false);
    _wuJPos = ReadVector("wuJPos", "0,0,0");
    _wuJRotate = ReadVector("wuJRotate", "0,-15,0");
    _wuJScale = ReadVector("wuJScale", "1,1,1");
    _depth = Settings::GetInt("camDepth", 2);
    _backTexName = ReadText("backTexName", "tex_fx_ui_dljm1");
    _defaultLanguage = ReadText("defaultLanguage", "zh-hans");
    _submitlanguage = ReadText("submitLanguage", "zh-hans");
    _fxbackName = ReadText("fxbackName", "");
}

int32_t ZevSceneType::sceneType() const
{
    // The ten-thousands digit: 21301 gives 2.
    return (_config % 100000) / 10000;
}

bool ZevSceneType::ZevhasFx() const
{
    // True when the thousands digit is 1, as in 21301, whose rest is 1301.
    const int32_t rest = _config % 10000;
    return rest >= 1000 && rest <= 1999;
}

int32_t ZevSceneType::ZevwuJiangType() const
{
    // The hundreds digit: 21301 leaves 301, which gives 3.
    return (_config % 1000) / 100;
}

bool ZevSceneType::ZevisStand() const
{
    // True when the tens digit is 0, as in 21301. The remainder takes the sign of the number, so
    // the range also covers negative values.
    const int32_t rest = _config % 100;
    return rest >= -9 && rest <= 9;
}

bool ZevSceneType::ZevhasBird() const
{
    // True for a last digit of 1, as in 21301; a negative number never matches, since its
    // remainder is not positive.
    return _config % 10 == 1;
}

Text ZevSceneType::ZevDefaultLanguage() const
{
    // A stored language wins over the configured default; an empty one counts as none.
    const std::string stored = LocalPrefs::GetString(Localization::LanguagePref);
    return stored.empty() ? _defaultLanguage : Text(stored);
}
} // namespace zev
