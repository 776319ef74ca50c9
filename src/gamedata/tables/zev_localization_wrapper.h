#pragma once

#include "core/text.h"

#include <cstdint>
#include <string_view>

namespace zev
{
/// The table of cell localization: rows by "local_" key, one column per cell language.
struct LocalizationTbl
{
    static constexpr const char* tblName = "location";
    static constexpr const char* keyName = "key";
};

/// The fallback table of UI texts: rows by text key; "base64" = "1" marks a Base64 "value".
struct ZevLocalizationTbl
{
    static constexpr const char* tblName = "localization";
    static constexpr const char* keyName = "key";
    static constexpr const char* valueName = "value";
    static constexpr const char* isBase64 = "base64";
};

/// UI texts by key: the language file first, the table "localization" for keys it lacks. Bound to
/// the getLocalStr hook at start-up. Main thread only.
class ZevLocalizationWrapper final
{
public:
    [[nodiscard]] static Text getLocalStr(const Text& key);
    /// The UTF-8 text that the Base64 text encodes; the empty text, logged, when it is not Base64.
    [[nodiscard]] static Text FromBase64Str(const Text& str);
};

enum class LanguageCode : int32_t
{
    hans = 0,
    hant = 1,
    unknown = 2,
};

/// The device's language. Only the Android build asks the device; every other platform answers
/// "zhhans". Main thread only.
class LocalLanguageWrapper final
{
public:
    static constexpr int32_t BUF_SIZE = 32;
    /// The cached device language code (empty until asked).
    static Text LanguageCodeStr;

    [[nodiscard]] static Text CurrentLanguageCodeStr();
    [[nodiscard]] static LanguageCode CurrentLanguageCode();
    /// hans for a code holding "zh-Hans", hant for "zh-Hant", else unknown.
    [[nodiscard]] static LanguageCode CodeOf(std::string_view code);
};
} // namespace zev
