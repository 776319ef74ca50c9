/*
 * Switches one ranking window between the current season and the last one. Both seasons' rows and
 * summaries arrive as parameters and stay in fields, so changing the page only rebinds the same
 * labels and the same list. The page table and the list call back through weak bindings made at
 * init. A click on a ranked player opens that player's detail window, and an optional action from
 * the caller runs when this window is unhidden.
 */
#include "modes/pvp/melee/melee_pvp_rank_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/formation/zev_melee_pvp_rank_formation_item.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using modekit::GradeIcon;
using modekit::HeadOf;
using modekit::ListParam;
using modekit::SetSprite;

void MeleePvpRankZevUIManager::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    modekit::ShowAsPopup(*this);
    const GameObject& o = gameObject();
    // Widgets are found by position in the prefab's containers, so reordering them there silently
    // rebinds these fields.
    playerName = pvp::LabelAt(o, 0);
    score = pvp::LabelAt(o, 1);
    rank = pvp::LabelAt(o, 2);
    range = pvp::LabelAt(o, 3);
    winCount = pvp::LabelAt(o, 4);
    meleeIcon = At(o, &UISpriteContainer::sprites, 0);
    headSprite = At(o, &UISpriteContainer::sprites, 1);
    rankList = pvp::Ensure<ZevMeleePvpRankList>(pvp::ObjectAt(o, 0));
    // Object 0 is the list, so slot i sits at object 1 + i: slot 0 at 1, slot 4 at 5. Objects 6
    // and 7 are taken below, so more than five slots would overlap them.
    for (size_t i = 0; i < FormationSlots; ++i)
        rankItems[i] = pvp::Ensure<ZevMeleePvpRankFormationItem>(pvp::ObjectAt(o, 1 + i));
    wuJiangs = pvp::ObjectAt(o, 6);
    lastSeasonObj = pvp::ObjectAt(o, 7);
    pageTable = At(o, &UIPageTableContainer::pageTables, 0);
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow = Weak(*this, &MeleePvpRankZevUIManager::ZevDoOnPageShow);
    if (ZevMeleePvpRankList* list = rankList.Get())
        list->SetOnBtnZevClick(Weak(*this, &MeleePvpRankZevUIManager::ZevClickDetail));
}

void MeleePvpRankZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    nowRecordPlayers = ListParam<Ref<ZevMeleeRank>>(pars, 0);
    nowPlayerInfo = pars.Count() > 1 ? pars[1].AsShared<ZevMeleePvpInfo>() : nullptr;
    lastSeasonInfo = pars.Count() > 2 ? pars[2].AsShared<ZevMeleeLastSeasonInfo>() : nullptr;
    lastRankList = ListParam<Ref<ZevMeleeRank>>(pars, 3);
    // The action arrives as a shared std::function and is copied into the field; when it is
    // missing the field becomes empty, which ZevdoUnhide checks.
    const auto action = pars.Count() > 4 ? pars[4].AsShared<std::function<void()>>() : nullptr;
    ShowSceneAction = action ? *action : nullptr;
    // Needs lastRankList to be set already, because ZevBindValue reads it to decide whether the
    // last-season object is visible.
    ZevBindValue(nowPlayerInfo);
    // onFinished is handed on here, so it does not wait for the row template; the rows follow in
    // the callback below.
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
    auto loaded = WhileAlive(*this, [this] { ShowList(nowRecordPlayers); });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_meleePvpRank"});
    else
        loaded();
}

void MeleePvpRankZevUIManager::ShowList(const List<Ref<ZevMeleeRank>>& rows)
{
    if (ZevMeleePvpRankList* list = rankList.Get())
    {
        list->UpdateList(rows, 0, false);
        list->Reposition();
    }
}

void MeleePvpRankZevUIManager::BindOwnName()
{
    // Without a facade or player record the name becomes empty and the head is looked up from an
    // empty text.
    const ZevHttpWrapper* facade = kit::Facade();
    const auto* player = facade ? facade->ZevPlayerInfo().get() : nullptr;
    SetText(playerName, player ? player->nickName.str() : std::string());
    SetSprite(headSprite, HeadOf(player ? player->headTexture : Text("")));
}

void MeleePvpRankZevUIManager::ZevBindValue(const Ref<ZevMeleePvpInfo>& info)
{
    // Undoes the hiding done by ZevBindLastSeasonValue. That method hides the icon, score and win
    // count together, so the icon's state stands for all three.
    if (meleeIcon && !meleeIcon->gameObject().activeSelf())
    {
        SetActive(meleeIcon, true);
        SetActive(score, true);
        SetActive(winCount, true);
    }
    BindOwnName();
    if (info)
    {
        SetSprite(meleeIcon, GradeIcon(info->grade));
        SetText(score, kit::LocFormat("meleerankScore", {FormatArg(info->score)}));
        SetText(winCount, kit::LocFormat("meleerankWinCount", {FormatArg(info->totalWinCount)}));
        SetText(rank, kit::LocFormat("MeleePvpRank", {FormatArg(info->rank)}));
        SetText(range, kit::LocFormat("MeleePvprange", {FormatArg(info->percent)}));
    }
    // Uses the same condition as ZevDoOnPageShow, which refuses the last-season page when it has
    // no rows.
    SetActive(lastSeasonObj, !lastRankList.IsNullOrEmpty());
}

void MeleePvpRankZevUIManager::ZevBindLastSeasonValue()
{
    BindOwnName();
    // Without a last-season summary the rank and range labels are blanked but stay active, so
    // ZevBindValue has only the other three widgets to switch on again.
    if (!lastSeasonInfo)
    {
        SetActive(meleeIcon, false);
        SetActive(score, false);
        SetActive(winCount, false);
        SetText(rank, "");
        SetText(range, "");
        return;
    }
    const ZevMeleeLastSeasonInfo& last = *lastSeasonInfo;
    SetSprite(meleeIcon, GradeIcon(last.grade));
    SetText(score, kit::LocFormat("meleerankScore", {FormatArg(last.score)}));
    SetText(winCount, kit::LocFormat("meleerankWinCount", {FormatArg(last.totalWinCount)}));
    SetText(rank, kit::LocFormat("MeleePvpRank", {FormatArg(last.rank)}));
    SetText(range, kit::LocFormat("MeleePvprange", {FormatArg(last.percent)}));
}

void MeleePvpRankZevUIManager::ZevDoOnPageShow(int32_t index, const Handle<GameObject>&)
{
    // Page 0 is the current season; every other index is treated as the last season.
    if (index == 0)
    {
        ZevBindValue(nowPlayerInfo);
        ShowList(nowRecordPlayers);
        return;
    }
    // Returns before anything is rebound, so the labels and rows already on screen stay consistent
    // with each other.
    if (lastRankList.IsNullOrEmpty())
        return;
    ZevBindLastSeasonValue();
    ShowList(lastRankList);
}

void MeleePvpRankZevUIManager::ZevClickDetail(const Ref<ZevMeleeRank>& ranked)
{
    if (!ranked || !ranked->playerInfo || !ranked->playerInfo->playerBaseInfo)
        return;
    const Ref<ZevPlayerBaseInfo> base = ranked->playerInfo->playerBaseInfo;
    // A player without generals gets a toast, and no detail window is opened.
    if (base->wuJiangs.IsNullOrEmpty())
    {
        kit::Toast("meleerank_formationdetail");
        return;
    }
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(base));
    ZevShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_playerdetail"), pars, true, nullptr);
}

void MeleePvpRankZevUIManager::ZevdoUnhide()
{
    // The base restores the window first, then the caller's action runs, if one was given.
    WiseSkillDisplayZevUIManager::ZevdoUnhide();
    if (ShowSceneAction)
        ShowSceneAction();
}

void MeleePvpRankZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &MeleePvpRankZevUIManager::OnCloseBtnZevClick);
}

void MeleePvpRankZevUIManager::OnstretchZevClick(const Variant&)
{
    // Hides just this panel and leaves the window open, unlike OnCloseBtnZevClick.
    SetActive(wuJiangs, false);
}

void MeleePvpRankZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Handlers are registered under text names, so renaming a method does not change the name it is
// found by.
ZEV_REGISTER_TYPE(MeleePvpRankZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &MeleePvpRankZevUIManager::OnCloseBtnZevClick)
    .Handler("OnstretchZevClick", &MeleePvpRankZevUIManager::OnstretchZevClick);
} // namespace zev
