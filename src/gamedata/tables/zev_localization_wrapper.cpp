/*
 * Resolves a text key through the loaded language first and the localization table second,
 * decoding Base64 cells on the way. It also maps language code strings to LanguageCode values.
 */
#include "gamedata/tables/zev_localization_wrapper.h"

#include "core/crypto/base64.h"
#include "engine/base/log.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"

#include <array>

namespace zev
{
Text ZevLocalizationWrapper::getLocalStr(const Text& key)
{
    const Localization* localization = Localization::instance();
    Text t = localization ? localization->Get(key) : key;
    // An empty result or the key itself counts as not found, which also covers having no
    // Localization instance. If the table lacks the key too, that same result is returned.
    if (!t.IsNullOrEmpty() && t != key)
        return t;
    const auto table = ResTableContainer::GetTable(Text(ZevLocalizationTbl::tblName));
    if (!table || !table->HasKey(key))
        return t;
    // The order here fixes the indexes below: row[0] is the value, row[1] the Base64 flag.
    const std::array<Text, 2> columns = {Text(ZevLocalizationTbl::valueName), Text(ZevLocalizationTbl::isBase64)};
    const List<Text> row = table->GetRow(key, columns);
    if (row[1] == "1")
        return FromBase64Str(row[0]);
    return row[0];
}

// Undecodable input is logged and gives an empty text, not the raw cell.
Text ZevLocalizationWrapper::FromBase64Str(const Text& str)
{
    auto bytes = Base64Decode(str.view());
    if (!bytes)
    {
        LogError("localization: \"" + str.str() + "\" is not Base64 (" + bytes.error().message + ")");
        return Text("");
    }
    return Text(std::string(bytes->begin(), bytes->end()));
}

Text LocalLanguageWrapper::LanguageCodeStr = Text("");

Text LocalLanguageWrapper::CurrentLanguageCodeStr()
{
    // No device to ask on this platform; the cache stays as it is.
    return Text("zhhans");
}

LanguageCode LocalLanguageWrapper::CurrentLanguageCode()
{
    const Text code = CurrentLanguageCodeStr();
    LogInfo("currentlanguage:" + code.str());
    return CodeOf(code.view());
}

// Matches anywhere in the string and by exact case, so "zh-Hans-CN" gives hans.
LanguageCode LocalLanguageWrapper::CodeOf(std::string_view code)
{
    if (code.find("zh-Hans") != std::string_view::npos)
        return LanguageCode::hans;
    if (code.find("zh-Hant") != std::string_view::npos)
        return LanguageCode::hant;
    return LanguageCode::unknown;
}
} // namespace zev
