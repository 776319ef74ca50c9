/*
 * Gives the nation war windows their shared slot lookups, sprite and loss texts, and a day number
 * computed from the wall clock's local date.
 */
#include "nationwar/countrywar/situation_widgets.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/wall_clock.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/controls/ui_page_table.h"
#include "ui/widget_setters.h"

#include <array>

namespace zev::situation
{
Handle<OnClickWrapper> ClickAt(const GameObject& object, size_t i)
{
    return At(object, &OnClickContainer::onClickWrappers, i);
}

Handle<UIPageTable> PageTableAt(const GameObject& object, size_t i)
{
    return At(object, &UIPageTableContainer::pageTables, i);
}

// An empty or expired handle is skipped, so callers can pass a slot that the template lacks.
void SetSprite(const Handle<ui::Sprite>& sprite, const std::string& name)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName = name;
}

// A month outside 1 to 12 is clamped to keep the table index in range; the day is added unchecked.
int32_t DayOfYear(int32_t year, int32_t month, int32_t day)
{
    static constexpr std::array<int32_t, 12> before{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int32_t m = month < 1 ? 1 : (month > 12 ? 12 : month);
    // The leap day counts only from March on: 1 March 2024 gives 59 + 1 + 1 = 61, and 1 March 2026
    // gives 60.
    return before[static_cast<size_t>(m - 1)] + day + (leap && m > 2 ? 1 : 0);
}

int32_t TodayOfYear()
{
    const CivilTime now = WallClock::NowLocal();
    return DayOfYear(now.year, now.month, now.day);
}

void ShowLosses(const Handle<ui::Label>& mine, const Handle<ui::Label>& theirs, const CountryWarBattleEndResp& end)
{
    SetText(mine, kit::LocFormat("countryWar_strikeResultMyLose", {FormatArg(end.myLoseForce)}));
    SetText(theirs, kit::LocFormat("countryWar_strikeResultEnemyLose", {FormatArg(end.enemyLoseForce)}));
}
} // namespace zev::situation
