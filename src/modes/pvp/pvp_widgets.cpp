#include "modes/pvp/pvp_widgets.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "gamedata/tables/localization.h"

namespace zev::pvp
{
Text Loc(const std::string& key)
{
    return Localization::Localize(Text(key));
}

Text LocFormat(const std::string& key, std::initializer_list<FormatArg> args)
{
    if (const Localization* loc = Localization::isActive() ? Localization::instance() : nullptr)
        return loc->GetString(Text(key), args);
    return Text(Format(key, args));
}

void Toast(const Text& text)
{
    kit::ToastText(text);
}
} // namespace zev::pvp
