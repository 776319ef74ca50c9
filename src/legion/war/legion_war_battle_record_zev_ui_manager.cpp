/*
 * Shows the fight records of a legion war, filtered by two tab rows: the lane (1 to 3) and the
 * side (1 attack, 2 defense). Opening the window stores the two parameters, waits for the row
 * asset, builds the record set and resets both tabs to 1. From then on a tab change only stores
 * its index and calls ZevLoadValue, which redraws the list, counts, names and flags from the
 * stored state. Clicking a record's detail opens a second window for it.
 */
#include "legion/war/legion_war_battle_record_zev_ui_manager.h"

#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "legion/legion_common.h"
#include "legion/war/war_window_steps.h"
#include "legion/war/zev_legion_war_team_model.h"
#include "legion/zev_legion_flag.h"
#include "protocol/messages/legion_war.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"

#include <string>

namespace zev
{
using namespace legion;

using legionwar::BindShadeClose;

using Records = legionWarBattleRecordZevUIManager;

void Records::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    myLegionName = LabelAt(root, 0);
    myLegionLeaveTeam = LabelAt(root, 1);
    myLegionLevel = LabelAt(root, 2);
    enemyLegionName = LabelAt(root, 3);
    enemyLegionLeaveTeam = LabelAt(root, 4);
    enemyLegionLevel = LabelAt(root, 5);
    myLegionIcon = SpriteAt(root, 0);
    enemyLegionIcon = SpriteAt(root, 1);
    posTab = PageTableAt(root, 0);
    typeTab = PageTableAt(root, 1);
    recordList = Ensure<ZevlegionwarBattleRecordList>(ObjectAt(root, 0));
    // The handlers are bound through Weak, as the tab controls keep them beyond this call.
    if (UIPageTable* tabs = posTab.Get())
        tabs->doOnShow = Weak(*this, &Records::ZevPosTabOnPageChange);
    if (UIPageTable* tabs = typeTab.Get())
        tabs->doOnShow = Weak(*this, &Records::ZevTypeTabOnPageChange);
    if (ZevlegionwarBattleRecordList* list = recordList.Get())
        list->SetOnDetailZevClick(Weak(*this, &Records::ZevQueryDetail));
}

void Records::ZevDoAfterEnable()
{
    BindShadeClose(WhileAlive(*this, [this] { OnCloseBtnZevClick(Variant()); }));
}

void Records::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A missing parameter becomes null, and the code below copes with that: no reply gives an
    // empty list, no war data gives blank names.
    const size_t count = pars ? pars.Count() : 0;
    recordInfo = count > 0 ? pars[0].AsShared<ZevLegionWarFightRecordResp>() : nullptr;
    legionInfo = count > 1 ? pars[1].AsShared<ZevInitLegionWarResp>() : nullptr;
    auto cached = WhileAliveThen(
        *this,
        [this]
        {
            // A missing reply still yields a record set, built on an empty list, so ZevLoadValue
            // can update the list instead of skipping it.
            records = std::make_shared<ZevSetRecords>(recordInfo ? recordInfo->records
                                                                 : List<Ref<ZevLegionWarFightRecord>>::New());
            // The indices must be reset before ZevLoadValue, which reads them; otherwise a
            // reopened window would load the tabs last chosen.
            curPosTabIndex = 1;
            curTypeTabIndex = 1;
            ZevLoadValue();
        },
        onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), {"ui_item_legionwarBattleRecord"});
    else
        cached();
}

// Returns the first entry whose pos equals the lane, skipping null entries. The result is null
// when the legion is null or has no entry for that lane, so callers must provide a substitute.
Ref<ZevLegionWarPosDetail> Records::LaneDetail(const Ref<ZevLegionWarLegionDetail>& legion, int32_t lane)
{
    if (legion)
        for (const Ref<ZevLegionWarPosDetail>& p : legion->posDetails)
            if (p && p->pos == lane)
                return p;
    return nullptr;
}

void Records::ZevLoadValue()
{
    const Ref<ZevLegionWarLegionDetail> mine = legionInfo ? legionInfo->myLegionDetail : nullptr;
    const Ref<ZevLegionWarLegionDetail> enemy = legionInfo ? legionInfo->enemyLegionDetail : nullptr;
    const int32_t p = curPosTabIndex;
    const int32_t t = curTypeTabIndex;
    // A tab handler can call this before the assets are cached, when records may still be null. In
    // that case, or with an index out of range, the list and counts stay as they are while names
    // and flags are still updated.
    if (records && p >= 1 && p <= 3 && (t == 1 || t == 2))
    {
        // Rows are the side and columns the lane, both shifted from 1-based tabs to 0-based
        // indices: t = 2 and p = 3 pick shown[1][2], the bottom defense records. Pointers keep the
        // table from copying the lists.
        const List<Ref<ZevLegionWarFightRecord>>* shown[2][3] = {
            {&records->TopAttackTeam(), &records->MidAttackTeam(), &records->BotAttackTeam()},
            {&records->TopDefenseTeam(), &records->MidDefenseTeam(), &records->BotDefenseTeam()}};
        if (ZevlegionwarBattleRecordList* list = recordList.Get())
            list->UpdateList(*shown[t - 1][p - 1], 0, false);
        // A lane without detail gets a default record, so the labels are rewritten and don't keep
        // the numbers of the lane shown before.
        const auto own = LaneDetail(mine, p) ? LaneDetail(mine, p) : MakeRef<ZevLegionWarPosDetail>();
        const auto their = LaneDetail(enemy, p) ? LaneDetail(enemy, p) : MakeRef<ZevLegionWarPosDetail>();
        auto counts = [](int32_t left, int32_t total) {
            return kit::LocFormat("legionwar_leaveTeam", {std::to_string(left), std::to_string(total)});
        };
        // The two sides are mirrored: on the attack tab our remaining attackers stand against the
        // enemy's remaining defenders, and on the defense tab it is the other way round.
        if (t == 1)
        {
            SetText(myLegionLeaveTeam, counts(own->leaveAttackCount, own->totalAttackCount));
            SetText(enemyLegionLeaveTeam, counts(their->leaveDefenseCount, their->totalDefenseCount));
        }
        else
        {
            SetText(myLegionLeaveTeam, counts(own->leaveDefenseCount, own->totalDefenseCount));
            SetText(enemyLegionLeaveTeam, counts(their->leaveAttackCount, their->totalAttackCount));
        }
    }
    SetPlayerText(myLegionName, mine ? mine->legionName.str() : std::string());
    SetPlayerText(enemyLegionName, enemy ? kit::LocFormat("legionwar_enemyLegionNameFormat",
                                                          {enemy->zone.str(), enemy->legionName.str()})
                                         : std::string());
    // Both level labels are hidden on every load, so this window never shows a legion level.
    for (const Handle<ui::Label>& label : {myLegionLevel, enemyLegionLevel})
        if (ui::Label* l = label.Get())
            l->gameObject().SetActive(false);
    // Unlike the names, which are blanked, the flag of a missing legion keeps its last picture.
    if (mine)
        ZevBindLegionFlag(myLegionIcon.Get(), mine->icon);
    if (enemy)
        ZevBindLegionFlag(enemyLegionIcon.Get(), enemy->icon);
    // Runs last and outside the tab check, so the rows are laid out again even when the list was
    // not updated.
    if (ZevlegionwarBattleRecordList* list = recordList.Get())
        list->Reposition();
}

void Records::ZevPosTabOnPageChange(int32_t index, const Handle<GameObject>&)
{
    curPosTabIndex = index;
    ZevLoadValue();
}

void Records::ZevTypeTabOnPageChange(int32_t index, const Handle<GameObject>&)
{
    curTypeTabIndex = index;
    ZevLoadValue();
}

// The record itself is passed on as parameter 0 of the detail window; a null record opens nothing.
void Records::ZevQueryDetail(const Ref<ZevLegionWarFightRecord>& record)
{
    if (!record)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(record));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_LegionwarRecordDetail"), pars, false, nullptr);
}

void Records::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(legionWarBattleRecordZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &legionWarBattleRecordZevUIManager::OnCloseBtnZevClick);
} // namespace zev
