#include "social/sworn/sworn_widgets.h"

#include "city/city_hooks.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "ui/widget_setters.h"

#include <charconv>
#include <cstdio>
#include <span>

namespace zev::sworn_widgets
{
std::string Str(const Text& text)
{
    return text.IsNull() ? std::string() : text.str();
}

Text Loc(const std::string& key)
{
    return Localization::Localize(Text(key));
}

Text Fmt(const char* key, std::initializer_list<FormatArg> args)
{
    if (const Localization* loc = Localization::instance())
        return loc->GetString(Text(key), args);
    return Text(key);
}

std::string TextOf(const Handle<ui::Label>& label)
{
    const ui::Label* l = label.Get();
    return l ? l->text() : std::string();
}

void SetSprite(const Handle<ui::Sprite>& sprite, const std::string& name)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName = name;
}

void Toast(const Text& text)
{
    CityToast(text);
}

std::string FloatText(float value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string G7(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string F2(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}
} // namespace zev::sworn_widgets
