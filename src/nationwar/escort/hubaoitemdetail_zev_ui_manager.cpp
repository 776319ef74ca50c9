/*
 * Shows one running convoy and keeps its remaining time current. ZevInitOther finds the widgets by
 * position, ZevDoInitShow stores the record, and ZevLoadValue fills in the guards, power and goods
 * once. ShowTime then runs as a routine that rereads currentItem every second, so the time follows
 * the record while the other values stay as loaded. The hours are looked up in the list of offered
 * choices by type and grade, and from them the goods per hour are worked out.
 */
#include "nationwar/escort/hubaoitemdetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "nationwar/escort/escort_widgets.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using HubaoitemdetailWindow = hubaoitemdetailZevUIManager;

namespace
{
// The type is the convoy's, and it alone picks the icon; a sprite missing from the template is
// skipped.
void SetCurrencyIcon(const Handle<ui::Sprite>& sprite, int32_t type)
{
    // The currency icons sit in the escort's atlas beside the convoy pictures.
    if (ui::Sprite* s = sprite.Get())
        ZevAtlasHelper::ZevBindSprite(s, Text("atlas_hdlt"), ZevHuBaoTbl::GetIcon(type), true);
}
} // namespace

void HubaoitemdetailWindow::ZevInitOther()
{
    // The base class sets itself up first, since ZevLoadValue later relies on it for the skill and
    // boss widgets.
    WiseSkillDisplayZevUIManager::ZevInitOther();
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    // The numbers are positions in the template's containers, so a reordered template needs the
    // same change here.
    title = At(root, &UILabelContainer::labels, 0);
    fight = At(root, &UILabelContainer::labels, 1);
    timeTitle = At(root, &ObjectListContainer::pars, 0);
    time = At(root, &UILabelContainer::labels, 2);
    valPerHour = At(root, &UILabelContainer::labels, 3);
    iconPerHour = At(root, &UISpriteContainer::sprites, 0);
    totalVal = At(root, &UILabelContainer::labels, 4);
    iconTotal = At(root, &UISpriteContainer::sprites, 1);
    wuJiangs = escort_widgets::GeneralCards(root, 1, GuardCount);
}

void HubaoitemdetailWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
    {
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    }
}

void HubaoitemdetailWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Without a record ZevLoadValue returns at once and leaves the widgets as they are, yet
    // onFinished is still called so the opener is not left waiting.
    currentItem = pars && pars.Count() > 0 ? pars[0].AsShared<ZevHuBaoItem>() : nullptr;
    ZevLoadValue();
    if (onFinished)
        onFinished();
}

int32_t HubaoitemdetailWindow::ZevGetHour(int32_t type, int32_t grade)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    const List<Ref<ZevHuSongItem>>& choices = ZevGetHuSongItems(*facade);
    // The first match wins. A return of 0 can mean no facade, no list or no matching choice, and
    // PerHour turns each of these into 0 goods per hour.
    if (choices)
        for (const Ref<ZevHuSongItem>& choice : choices)
            if (choice && choice->type == type && choice->grade == grade)
                return choice->hour;
    return 0;
}

int32_t HubaoitemdetailWindow::PerHour(int32_t val, int32_t hours)
{
    // The test prevents a division by zero, and the integer division drops the remainder: 1000
    // goods over 3 hours give 333.
    return hours > 0 ? val / hours : 0;
}

void HubaoitemdetailWindow::ZevLoadValue()
{
    const ZevHttpWrapper* facade = kit::Facade();
    if (!currentItem)
        return;
    // An empty formation stands in for a missing one, so the skill, power and guard steps below
    // can read it without further checks.
    const Ref<ZevFormation> guards = currentItem->formation ? currentItem->formation : MakeRef<ZevFormation>();
    ZevInitWiseSkillInfo(guards->wiseSkillIds, List<Text>::New(), ZevWiseskillDesPanelOffset::HubaoItem);
    const Ref<ZevFormation> main = facade ? BattleFormation(*facade) : nullptr;
    BindBossItemSprite(main ? main->bossID : Text(""));
    SetText(title, kit::Loc("hubaotitle_" + std::to_string(currentItem->type)));
    const int64_t power = facade ? ZevGetFormationFight(*facade, guards) : 0;
    const float coefficient = WiseSkillRules::GetWiseskillFightAddCoefficient(guards->wiseSkillIds);
    // The skill coefficient is applied in floating point and the cast cuts off the fraction: a
    // power of 1001 with a coefficient of 1.1 shows as 1101.
    SetText(fight, std::to_string(static_cast<int64_t>(static_cast<float>(power) * coefficient)));
    SetText(valPerHour, std::to_string(PerHour(currentItem->val, ZevGetHour(currentItem->type, currentItem->grade))));
    SetText(totalVal, std::to_string(currentItem->val));
    SetCurrencyIcon(iconPerHour, currentItem->type);
    SetCurrencyIcon(iconTotal, currentItem->type);
    // The routine starts only if the object is active in the hierarchy at this moment.
    if (gameObject().activeInHierarchy())
        StartRoutine(TimeRoutine, ShowTime(Handle<HubaoitemdetailWindow>(*this)));
    const List<Text>& names = guards->wuJiangs;
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        WuJiangItem* slot = wuJiangs[i].Get();
        if (!slot)
            continue;
        // Names are matched to slots by index. With three names, slots 3 and 4 get no general, and
        // neither does a slot whose name ZevGetWuJiang cannot resolve.
        const Ref<WuJiangBase> general =
            facade && names && i < names.Count() ? ZevGetWuJiang(*facade, names[i]) : nullptr;
        if (general)
            slot->BindValue(general->name, general->star, general->level, general->breakLevel, general->isAwake, true,
                            10, 15);
        else
            slot->BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
}

// Static and given a handle instead of using this, because the window may be destroyed during a
// wait. The loop condition tests the handle after each pause, before it is used again.
Routine HubaoitemdetailWindow::ShowTime(Handle<HubaoitemdetailWindow> self)
{
    while (self)
    {
        const Ref<ZevHuBaoItem> item = self->currentItem;
        if (!item)
            co_return;
        // This loop reads leaveTime but does not lower it. A convoy that has already arrived takes
        // this branch on the first pass, and the routine ends because there is nothing left to
        // count.
        if (item->leaveTime <= 0)
        {
            if (GameObject* caption = self->timeTitle.Get())
                caption->SetActive(false);
            SetText(self->time, kit::Loc("hubaodone"));
            co_return;
        }
        SetText(self->time, mainZevUIManager::CountdownText(item->leaveTime));
        co_await WaitSeconds(1.0f);
    }
}

void HubaoitemdetailWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(hubaoitemdetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &hubaoitemdetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
