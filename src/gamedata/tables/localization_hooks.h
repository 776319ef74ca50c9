#pragma once

#include "core/hook_listing.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zev
{
class Localization;

/// What the texts of the game ask of the layers above them. Start-up fills them. They outlive the Engine they were
/// filled under (a fixture that binds them clears them). Main thread only.
struct LocalizationHooks final
{
    /// The bytes of a language file by language name, or none when there is none. Bound from the start to the read
    /// of "lang/<language>.txt" of the packaged folder; Localization::SetLanguageSource with no source binds it back.
    static Hook<std::optional<std::vector<uint8_t>>(std::string_view language)> languageSource;
    /// Called after every load with the instance: the "OnLocalize" broadcast, which the window framework binds to
    /// its UI roots so localized labels refresh.
    inline static Hook<void(Localization& texts)> onLocalize;
    /// Whether the client runs in test mode (the SDK bridge's switch from the first connect). Empty: never.
    inline static Hook<bool()> testMode;

    static auto Members() { return ZEV_HOOKS(languageSource, onLocalize, testMode); }
    ZEV_HOOKS_LISTED_IN_SOURCE;
};
} // namespace zev
