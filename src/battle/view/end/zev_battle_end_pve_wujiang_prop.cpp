/*
 * Shows a general's progress after a battle: binding a value starts the experience bar, while the
 * kill count-up waits for ZevPlayFx. ZevDoBindValue sets the starting texts, and the routines then
 * move bar and texts frame by frame. They hold handles to the row and test them after a wait, so a
 * destroyed row ends them. The texts, the head, the count-up and the kill-level test are free
 * functions that do not need a row of this class.
 */
#include "battle/view/end/zev_battle_end_pve_wujiang_prop.h"

#include "api/facade.h"
#include "api/zev_http_wrapper.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <climits>
#include <string>

namespace zev
{
namespace
{
// Without a Localization instance the bare number is the text.
Text Localized(const char* key, int32_t n)
{
    if (const Localization* loc = Localization::instance())
        return loc->GetString(Text(key), {n});
    return Text(std::to_string(n));
}

} // namespace

Text BattleEndKillText(int32_t kills)
{
    return Localized("battleend_killNum", kills);
}

Text BattleEndAddText(int32_t gained)
{
    return Localized("battleend_addNum", gained);
}

// The indices follow the template's order, so moving an entry there changes which widget a handle
// gets. Sprite 2 is not taken.
void ZevBattleEndPVEWujiangProp::Awake()
{
    GameObject& o = gameObject();
    logo = At(o, &UISpriteContainer::sprites, 0);
    spHeadFrame = At(o, &UISpriteContainer::sprites, 1);
    expBar = At(o, &UISpriteContainer::sprites, 3);
    maxExpBar = At(o, &UISpriteContainer::sprites, 4);
    expAdd = At(o, &UILabelContainer::labels, 0);
    level = At(o, &UILabelContainer::labels, 1);
    wujiangName = At(o, &UILabelContainer::labels, 2);
    killNum = At(o, &UILabelContainer::labels, 3);
    addNum = At(o, &UILabelContainer::labels, 4);
    addNumObj = At(o, &ObjectListContainer::pars, 0);
    canKillLevelUpObj = At(o, &ObjectListContainer::pars, 1);
    levelUp = At(o, &ObjectListContainer::pars, 2);
}

bool BattleEndShowHead(Behaviour& row, const Ref<ZevBattleEndWuJiang>& w, const Handle<ui::Sprite>& logo,
                       const Handle<ui::Sprite>& frame)
{
    row.gameObject().SetActive(w != nullptr);
    if (!w)
        return false;
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), w->name, true);
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), w->breakLevel, true);
    return true;
}

void ZevBattleEndPVEWujiangProp::ZevDoBindValue(const Ref<ZevBattleEndWuJiang>& w)
{
    if (!BattleEndShowHead(*this, w, logo, spHeadFrame))
        return;
    SetText(wujiangName, ZevDropHelper::ZevGetWuJiangName(w->name, w->isAwake));
    SetText(level, Text(std::to_string(w->oldLevel)));
    // A row can be bound again, so marks that an earlier value's routines switched on are hidden
    // first.
    SetActive(levelUp, false);
    SetActive(canKillLevelUpObj, false);
    if (ui::Label* label = expAdd.Get())
        label->gameObject().SetActive(false);

    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevSysInfo> rules = facade ? facade->ZevSysInfo() : nullptr;
    // Without the rules no level counts as the maximum, and the choice below rests on expAdd
    // alone.
    const bool atMax = rules && w->oldLevel == rules->maxWuJiangLevel;
    // At the maximum level the bar stands full whatever was gained; below it, a gain under 1 hides
    // the bar.
    if (w->expAdd < 1 || atMax)
    {
        SetActive(expBar, atMax);
        SetActive(maxExpBar, atMax);
        if (ui::Sprite* bar = expBar.Get(); bar && atMax)
            bar->SetFillAmount(1);
    }
    else
    {
        SetActive(expBar, true);
        SetActive(maxExpBar, true);
        StartRoutine("ExpBar", ExpBar(Handle<ZevBattleEndPVEWujiangProp>(*this), w));
    }

    // A negative addNum means there is no gain to count, so the final count stands at once. Zero
    // still shows the gain label.
    if (w->addNum < 0)
    {
        SetActive(addNumObj, false);
        SetText(killNum, BattleEndKillText(w->killNum));
    }
    else
    {
        SetActive(addNumObj, true);
        SetText(killNum, BattleEndKillText(w->killNum - w->addNum));
        SetText(addNum, BattleEndAddText(0));
    }
}

// The routine holds its own reference to w, so the value stays alive even if the row is bound to
// another one meanwhile.
Routine ZevBattleEndPVEWujiangProp::ExpBar(Handle<ZevBattleEndPVEWujiangProp> self, Ref<ZevBattleEndWuJiang> w)
{
    const bool rose = w->newLevel > w->oldLevel;
    // The gain is measured in bars, one for each level passed. From level 10 at 0.8 to level 12 at
    // 0.3 it is 2 - 0.8 + 0.3 = 1.5 bars, or 0.15 a frame.
    const float gain = rose ? static_cast<float>(w->newLevel - w->oldLevel) - w->oldExpRate + w->newExpRate
                            : w->newExpRate - w->oldExpRate;
    float fill = w->oldExpRate;
    if (ui::Sprite* bar = self ? self->expBar.Get() : nullptr)
        bar->SetFillAmount(fill);
    for (int32_t frame = 0; frame < ExpFrames; ++frame)
    {
        co_await NextFrame();
        if (!self)
            co_return;
        fill += gain / ExpFrames;
        // Taking off one bar is enough while a step adds at most one, that is for a gain of up to
        // ten bars. A fill of exactly 1 stays a full bar.
        if (fill > 1)
            fill -= 1;
        if (ui::Sprite* bar = self->expBar.Get())
            bar->SetFillAmount(fill);
    }
    // The level text changes one frame after the last step, so the old level stands while the bar
    // moves.
    co_await NextFrame();
    if (!self)
        co_return;
    SetText(self->level, ZevStarHelper::ZevLevelFormat(w->newLevel));
    if (rose)
        if (GameObject* mark = self->levelUp.Get(); mark && !mark->activeSelf())
            mark->SetActive(true);
}

// A gain of 0 starts the routine too: the numbers stand still, but the kill level is checked at
// its end. A negative gain starts nothing, so no check follows.
void ZevBattleEndPVEWujiangProp::ZevPlayFx()
{
    if (val && val->addNum >= 0)
        StartRoutine("KillCount",
                     KillCount(Handle<ZevBattleEndPVEWujiangProp>(*this), val->addNum, val->killNum, val->killLevel));
}

void ZevBattleEndPVEWujiangProp::ZevStopFx()
{
    if (!val)
        return;
    SetText(killNum, BattleEndKillText(val->killNum));
    SetText(addNum, BattleEndAddText(val->addNum));
}

Routine BattleEndCountKills(Handle<Behaviour> row, Handle<ui::Label> killNum, Handle<ui::Label> addNum, int32_t addVal,
                            int32_t finalVal)
{
    const int32_t old = finalVal - addVal;
    co_await WaitSeconds(ZevBattleEndPVEWujiangProp::KillDelaySec);
    // The start is taken after the wait, so the delay does not shorten the count.
    const float start = Time::realTime();
    while (row && Time::realTime() - start < ZevBattleEndPVEWujiangProp::KillCountSec)
    {
        // The factor 0.5 is one over KillCountSec; the two have to change together, or the count
        // ends early or jumps at its end.
        const float t = std::clamp((Time::realTime() - start) * 0.5f, 0.0f, 1.0f);
        const float kill = std::max(static_cast<float>(old) + static_cast<float>(addVal) * t, static_cast<float>(old));
        const float gained = std::max(static_cast<float>(addVal) * t, 0.0f);
        // The casts drop the fraction. With addVal 5 and finalVal 90, t is 0.25 after half a
        // second, so 86.25 and 1.25 show as 86 and 1.
        SetText(killNum, BattleEndKillText(static_cast<int32_t>(kill)));
        SetText(addNum, BattleEndAddText(static_cast<int32_t>(gained)));
        co_await NextFrame();
    }
    if (!row)
        co_return;
    // The loop ends by time and its last pass may lie before t reaches 1, so the exact end values
    // are written here.
    SetText(killNum, BattleEndKillText(finalVal));
    SetText(addNum, BattleEndAddText(addVal));
}

Routine ZevBattleEndPVEWujiangProp::KillCount(Handle<ZevBattleEndPVEWujiangProp> self, int32_t addVal, int32_t finalVal,
                                              int32_t killLevel)
{
    // Awaiting the count-up holds the kill-level check back until the final texts stand.
    co_await BattleEndCountKills(Handle<Behaviour>(*self), self->killNum, self->addNum, addVal, finalVal);
    if (self)
        self->CheckKillLevel(finalVal, killLevel);
}

bool BattleEndCanRaiseKillLevel(int32_t finalKills, int32_t killLevel)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevSysInfo> rules = facade ? facade->ZevSysInfo() : nullptr;
    const Ref<ZevPlayerInfo>& player = facade ? facade->ZevPlayerInfo() : Ref<ZevPlayerInfo>();
    // Without the rules or the player's record the unlocking cannot be checked, so the answer is
    // no.
    if (!rules || !player)
        return false;
    if (player->Level < rules->unlockKillLevel || facade->CurrentLevelId() < rules->unlockKillLevelId ||
        killLevel >= rules->maxKillLevel)
        return false;
    // A level missing from the table is never reached.
    const int32_t need = WuJiangKillTbl::getNeedCount(killLevel + 1);
    // INT32_MIN stands for a missing level; without the first test any number of kills would reach
    // it.
    return need != INT32_MIN && finalKills >= need;
}

// This switches the mark on but never off; hiding it is left to the next ZevDoBindValue.
void ZevBattleEndPVEWujiangProp::CheckKillLevel(int32_t finalVal, int32_t killLevel)
{
    if (BattleEndCanRaiseKillLevel(finalVal, killLevel))
        SetActive(canKillLevelUpObj, true);
}

ZEV_REGISTER_TYPE(ZevBattleEndPVEWujiangProp);
} // namespace zev
