#include "city/kit/window_kit.h"

#include "core/format.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/localization.h"
#include "ui/popups/zev_float_view.h"

#include <span>

namespace zev::kit
{
std::string Loc(std::string_view key)
{
    return Localization::Localize(Text(key)).str();
}

std::string LocFormat(std::string_view key, const FormatArg& arg)
{
    return Format(Localization::Localize(Text(key)), std::span<const FormatArg>(&arg, 1));
}

std::string LocFormat(std::string_view key, std::initializer_list<FormatArg> args)
{
    return Format(Localization::Localize(Text(key)), args);
}

void Toast(std::string_view key)
{
    ToastText(Text(Loc(key)));
}

void ToastText(const Text& text, float moveTime, float waitTime)
{
    if (ZevFloatView* view = ZevFloatView::instance())
        view->ZevShow(text, moveTime, waitTime);
    else
        StateHooks::showFloat(text, moveTime, waitTime);
}

std::string StatusKey(std::string_view name, int32_t status)
{
    return std::string(name) + "_" + std::to_string(status);
}

void ToastStatus(std::string_view name, int32_t status)
{
    Toast(StatusKey(name, status));
}
} // namespace zev::kit
