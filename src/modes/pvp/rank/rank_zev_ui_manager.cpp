/*
 * Runs the rankings window from tab choice to row click. Opening caches the item templates, then
 * ZevLoadValue filters the table's tabs and selects one, and the selection comes back through
 * ZevOnPageChanged to request that ranking. ShowReply is where type, myResp, the rows and the own
 * line change together. A row click is then handled by that type: ignored, opened as a king
 * formation from the players map or a request, or passed to the shared player detail.
 */
#include "modes/pvp/rank/rank_zev_ui_manager.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/color.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/pvp_window_kit.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/zev_loading.h"

#include <array>

namespace zev
{
// The key is built from the number, so type 6 looks up "rankformat_6"; a new type needs such a
// text or a place in the list here.
Text rankZevUIManager::ValueFormat(int32_t type)
{
    if (type == 1 || type == 3 || type == 5 || type == 10)
        return Text("");
    return kit::Loc("rankformat_" + std::to_string(type));
}

void rankZevUIManager::ZevInitOther()
{
    // Objects and labels are found by their place in the root's lists, each kind counted from 0,
    // so reordering them in the template changes which field gets which.
    const GameObject& root = gameObject();
    rankList = pvp::Ensure<ZevRankList>(pvp::ObjectAt(root, 0));
    unRank = pvp::ObjectAt(root, 1);
    rankBtnList = pvp::Ensure<ZevRankBtnList>(pvp::ObjectAt(root, 2));
    myRank = pvp::LabelAt(root, 0);
    myVal = pvp::LabelAt(root, 1);
    myArmyRank = pvp::LabelAt(root, 2);
}

void rankZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A missing parameter or one that is no number selects 0.
    const int32_t first = pars.Count() > 0 ? ParseInt32Or(pars[0].ToString(), 0) : 0;
    if (ZevRankList* list = rankList.Get())
        list->SetOnDetailZevClick(Weak(*this, &rankZevUIManager::ZevOnDetail));
    // Has to be set before ZevLoadValue runs, because selecting the first tab there is what
    // triggers the first load through this handler.
    if (ZevRankBtnList* tabs = rankBtnList.Get())
        tabs->SetOnDetailZevClick(Weak(*this, &rankZevUIManager::ZevOnPageChanged));
    // Building the tabs is placed ahead of onFinished, and the window may have gone by the time
    // the templates are cached, so the step is tied to its life.
    auto loaded = WhileAliveThen(
        *this, [this, first] { ZevLoadValue(first); }, onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_rankItem", "ui_item_rankBtn"});
    else
        loaded();
}

void rankZevUIManager::ZevLoadValue(int32_t index)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // Missing player or system data counts as 0. If both are missing, 0 < 0 is false and the king
    // tab is offered.
    const int32_t level = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    const int32_t unlock = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockWangZheLevel : 0;
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    const bool rechargeHidden = sdk && sdk->HideSubmit();
    tabIds = List<int32_t>::New();
    if (const Ref<IResTable> table = ResTableContainer::GetTable(Text("rank")))
        for (const Text& cell : table->GetCol(Text("id")))
        {
            int32_t id = 0;
            if (!TryParseInt32(cell.view(), id))
                continue;
            // With an unlock level of 20, level 19 skips id 3 and level 20 keeps it.
            if ((id == 3 && level < unlock) || (id == 10 && rechargeHidden))
                continue;
            tabIds.Add(id);
        }
    if (ZevRankBtnList* tabs = rankBtnList.Get())
    {
        // The tabs must exist before one of them can be checked, so the fill comes first and the
        // selection, which starts the load, second.
        tabs->UpdateList(tabIds, 0, false);
        tabs->SetZevCheckedValue(index);
    }
}

void rankZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevRankBtnList* tabs = rankBtnList.Get())
        tabs->Reposition();
}

void rankZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &rankZevUIManager::OnCloseBtnZevClick);
}

void rankZevUIManager::ZevOnPageChanged(int32_t index)
{
    // The type is 0 until the first reply, so the first selection of a tab with another id gets
    // through.
    if (index == type)
        return;
    ZevBindList(index);
}

void rankZevUIManager::ZevBindList(int32_t wanted)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The wanted type travels with the callback, since the field still holds the old one. No
    // failure callback is passed: a failed load changes nothing here.
    ZevLoadLadder(*facade, wanted, count,
                  WhileAlive(*this, [this, wanted](const Ref<ZevRankResp>& reply) { ShowReply(wanted, reply); }),
                  nullptr);
}

void rankZevUIManager::ShowReply(int32_t shown, const Ref<ZevRankResp>& reply)
{
    // The type changes with the answer: a failed load leaves the old list under the old type.
    type = shown;
    // A null reply becomes an empty one, so the lines below can read its fields without further
    // checks.
    myResp = reply ? reply : MakeRef<ZevRankResp>();
    if (ZevRankList* list = rankList.Get())
    {
        // The format goes in ahead of the rows, so that rows bound by this update use the one of
        // the new type.
        list->ValStrFormat = ValueFormat(type);
        list->UpdateList(myResp->infos ? myResp->infos : List<Ref<ZevRankPlayerInfo>>::New(), 0, true);
    }
    // For type 6 and a value of 300 this fills "rankmyval_6" with 300; types 3 and 10 have no own
    // value to show.
    SetText(myVal, type == 3 || type == 10
                       ? std::string()
                       : kit::LocFormat("rankmyval_" + std::to_string(type), {FormatArg(myResp->myVal)}));
    // Zero counts as ranked; only a negative rank does not.
    const bool ranked = myResp->myRank >= 0;
    // Type 10 says in the caption itself whether there is a rank, so unRank stays hidden either
    // way. The return keeps the common caption below from overwriting it.
    if (type == 10)
    {
        SetActive(unRank, false);
        SetText(myArmyRank, kit::Loc(ranked ? "rank_myArmyRank" : "rank_unAddRank"));
        SetText(myRank, ranked ? std::to_string(myResp->myRank) : std::string());
        return;
    }
    SetText(myArmyRank, kit::Loc("pvp_myRank"));
    SetActive(unRank, !ranked);
    SetText(myRank, ranked ? std::to_string(myResp->myRank) : std::string());
}

void rankZevUIManager::OpenKingFormation(const Ref<ZevWangZheRankPlayerInfo>& detail)
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(detail));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_wangzheoppformation"), pars, false, nullptr);
}

void rankZevUIManager::ZevOnDetail(const Ref<ZevRankPlayerInfo>& player)
{
    if (type == 10 || !player || !player->playerBaseInfo)
        return;
    const Ref<ZevPlayerBaseInfo> base = player->playerBaseInfo;
    ZevHttpWrapper* facade = kit::Facade();
    if (type == 3)
    {
        if (base->playerID.IsNullOrEmpty())
            return;
        const std::string id = base->playerID.str();
        // A stored detail opens without a request, so it is as old as the first fetch for that
        // player. The facade is not needed on this path and is checked only after it.
        if (const auto found = players.find(id); found != players.end())
        {
            OpenKingFormation(found->second);
            return;
        }
        ZEV_FAIL_NULL(facade);
        ZevWangZheRankPlayerDetail(*facade, base->playerID,
                                   WhileAlive(*this,
                                              [this, id](const Ref<ZevWangZheRankPlayerInfo>& detail)
                                              {
                                                  // An empty answer is not stored, so the next click
                                                  // asks again.
                                                  if (!detail)
                                                      return;
                                                  players[id] = detail;
                                                  OpenKingFormation(detail);
                                              }),
                                   nullptr);
        return;
    }
    pvp::ShowRankPlayerDetail(*this, base, type);
}

void rankZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(rankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &rankZevUIManager::OnCloseBtnZevClick);
} // namespace zev
