/*
 * Offers up to three opponents and shows the picked one's formations against the player's own.
 * Loading asks the server for opponents, fills the cards and picks the last one. A pick sorts both
 * sides, sets the beasts and binds the two boards, which call back to be bound again. The player's
 * formations are the object received from the caller, so changes made here show there too, and
 * closing makes the main window load that state again.
 */
#include "modes/pvp/king/wangzheopp_zev_ui_manager.h"

#include "api/modes/king_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/pvp/king/wangzhe_opp_battle.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/king/zev_wang_zhe_one_opp_script.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
using kit::Facade;

// Sorts the caller's list in place. Names compare as text, so "10" would come before "2". A null
// entry counts as an empty name and goes to the front, and a null list is left alone.
void SortByName(const List<Ref<ZevFormation>>& formations)
{
    if (!formations)
        return;
    std::stable_sort(formations.begin(), formations.end(),
                     [](const Ref<ZevFormation>& a, const Ref<ZevFormation>& b)
                     { return (a ? a->name.str() : std::string()) < (b ? b->name.str() : std::string()); });
}
} // namespace

void wangzheoppZevUIManager::ZevInitOther()
{
    // The base class sets itself up first, before this window adds its cards and calls InitMatch.
    WiseSkillsDisplayZevUIManager::ZevInitOther();
    modekit::ShowAsPopup(*this);
    const GameObject& root = gameObject();
    for (size_t i = 0; i < 3; ++i)
        opps.push_back(pvp::Ensure<ZevWangZheOneOppScript>(pvp::ObjectAt(root, i)));
    InitMatch(3);
}

void wangzheoppZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = pars.Count() > 0 ? pars[0].AsShared<ZevWangZhePB>() : nullptr;
    // An empty state stands in for a missing one, so the later steps can use info without a null
    // check.
    if (!info)
        info = MakeRef<ZevWangZhePB>();
    // A missing second parameter or one of another kind counts as unchanged.
    isChanged = pars.Count() > 1 && pars[1].kind() == Variant::Kind::Bool && pars[1].AsBool();
    // The show finishes only once the opponents have arrived, since the callback travels along to
    // the reply.
    ZevDoLoadValue(std::move(onFinished));
}

void wangzheoppZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &wangzheoppZevUIManager::OnCloseBtnZevClick);
}

void wangzheoppZevUIManager::ZevDoLoadValue(Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!info)
        return;
    // The request takes the player's formations and the changed flag with it. WhileAlive guards
    // the callback, which uses this window's members.
    ZevLoadOpp(*facade, info->formations, isChanged,
               WhileAlive(*this,
                          [this, onFinished](const Ref<ZevSelectWangZheOppResp>& reply)
                          {
                              // Cleared only when the reply is in, so a refresh after it starts
                              // out as unchanged.
                              isChanged = false;
                              // A missing reply or list becomes an empty list, and the loop below
                              // then binds every card to nothing.
                              const List<Ref<ZevWangZheOpp>> list =
                                  reply && reply->opps ? reply->opps : List<Ref<ZevWangZheOpp>>::New();
                              const auto pick = Weak(*this, &wangzheoppZevUIManager::OnSelectZevClick);
                              // Fewer than three opponents: the cards past the end are hidden
                              // and the last one is picked.
                              int32_t last = -1;
                              for (size_t i = 0; i < opps.size(); ++i)
                                  if (ZevWangZheOneOppScript* card = opps[i].Get())
                                  {
                                      const Ref<ZevWangZheOpp> o = i < list.Count() ? list[i] : nullptr;
                                      card->ZevBindValue(static_cast<int32_t>(i), o, pick);
                                      // Marks the third card as picked for now. The selection
                                      // after the loop corrects this when fewer opponents came.
                                      card->ZevCheckValue(2);
                                      if (o)
                                          last = static_cast<int32_t>(i);
                                  }
                              // With two opponents last ends at 1, so the second card is picked.
                              // With none it stays -1: nothing is picked, but the show is still
                              // reported as finished.
                              if (last >= 0)
                                  OnSelectZevClick(last, list[static_cast<size_t>(last)]);
                              if (onFinished)
                                  onFinished();
                          }),
               nullptr);
}

void wangzheoppZevUIManager::OnSelectZevClick(int32_t index, const Ref<ZevWangZheOpp>& picked)
{
    // A card without an opponent can't be picked, and the former choice stays.
    if (!picked)
        return;
    opp = picked;
    // Sorting comes before the first entries are taken below, because the beasts shown are those
    // of the first formation by name on each side.
    SortByName(info->formations);
    SortByName(opp->formations);
    const Ref<ZevFormation> mine = info->formations.Count() > 0 ? info->formations[0] : nullptr;
    const Ref<ZevFormation> theirs = opp->formations && opp->formations.Count() > 0 ? opp->formations[0] : nullptr;
    InitBindBossItemsInfo(mine ? mine->bossID : Text(""), theirs ? theirs->bossID : Text(""));
    // Each card gets the picked index, so the former pick is updated together with the new one.
    for (const Handle<ZevWangZheOneOppScript>& card : opps)
        if (ZevWangZheOneOppScript* c = card.Get())
            c->ZevCheckValue(index);
    ZevLoadFormation();
}

// Binds both boards to the current opponent and state. It hands itself to the boards as their
// callback, so it must be fit to run repeatedly. It sorts again each time because a swap exchanges
// names, which leaves the list out of order.
void wangzheoppZevUIManager::ZevLoadFormation()
{
    if (!opp)
        return;
    SetText(oppName, kit::LocFormat("TongTianOppFormationTitle", {FormatArg(opp->nickName)}));
    SortByName(opp->formations);
    SortByName(info->formations);
    wangzhe::BindBoards(oppWindow.Get(), myWindow.Get(), opp, info,
                        Weak(*this, &wangzheoppZevUIManager::ZevLoadFormation));
    ZevInitWiseSkillInfo(info->formations, opp->formations, ZevWiseskillDesPanelOffset::WangzheOpp, opp->rank);
}

void wangzheoppZevUIManager::OnResearchZevClick(const Variant&)
{
    // Asks for new opponents while the window stays open. No show is waiting for this load, so
    // there is no callback.
    ZevDoLoadValue(nullptr);
}

void wangzheoppZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    // The callback looks at the window that is current when it runs. If that is the main king
    // window, it reloads from its own state, which shares the formations edited here. Any other
    // window is left alone.
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  []
                  {
                      if (auto* main = dynamic_cast<wangzheZevUIManager*>(CurrentUIWindow()))
                          main->ZevloadValue(main->info);
                  });
}

ZEV_REGISTER_TYPE(wangzheoppZevUIManager)
    .Base<WiseSkillsDisplayZevUIManager>()
    .Handler("OnResearchZevClick", &wangzheoppZevUIManager::OnResearchZevClick)
    .Handler("OnOppDetailZevClick", &wangzheoppZevUIManager::OnOppDetailZevClick)
    .Handler("OnFightBtnZevClick", &wangzheoppZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &wangzheoppZevUIManager::OnCloseBtnZevClick);
} // namespace zev
