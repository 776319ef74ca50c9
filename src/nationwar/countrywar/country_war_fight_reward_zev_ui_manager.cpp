/*
 * Shows the rewards of the fight boxes the player holds and opens them all with one request. The
 * ids given at opening stay in m_FightBoxIds, and BindValue works out the rows from them, both
 * when the window opens and after boxes were opened. The same pass sets the open button, so list
 * and button agree. The received items then appear in a popup whose object is kept for the next
 * time.
 */
#include "nationwar/countrywar/country_war_fight_reward_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_fight_widgets.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/zev_loading.h"

namespace zev
{
using namespace situation;

namespace
{
using fight_widgets::BindShadowClose;
} // namespace

void CountryWarFightRewardZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    const GameObject& root = gameObject();
    m_RewardList = Ensure<ZevReceivedItemScrollList>(ObjectAt(root, 0));
    m_OpenBtn = ObjectAt(root, 1);
}

void CountryWarFightRewardZevUIManager::ZevDoAfterEnable()
{
    BindShadowClose(*this);
}

void CountryWarFightRewardZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Two things can be missing: the parameter itself, or the list inside the shared pointer.
    // Either leaves an empty id list, and the window opens with whatever rewards that gives.
    const auto ids = pars && pars.Count() > 0 ? pars[0].AsShared<List<Text>>() : nullptr;
    m_FightBoxIds = ids && *ids ? *ids : List<Text>::New();
    // BindValue runs after the row template is cached, since it builds rows from it.
    kit::CacheThenBind(*this, {"ui_item_receiveditem"}, &CountryWarFightRewardZevUIManager::BindValue,
                       std::move(onFinished));
}

// Can be called repeatedly: it rebuilds m_RewardItems from the stored ids and keeps nothing from
// the previous pass.
void CountryWarFightRewardZevUIManager::BindValue()
{
    const ZevHttpWrapper* facade = kit::Facade();
    m_RewardItems = facade ? CountryWarFightRewards(*facade, m_FightBoxIds) : List<Ref<ZevRewardItem>>::New();
    // The rewards may come back null; from here on m_RewardItems is a real list, so its Count()
    // can be read here and in the click handler.
    if (!m_RewardItems)
        m_RewardItems = List<Ref<ZevRewardItem>>::New();
    if (ZevReceivedItemScrollList* list = m_RewardList.Get())
    {
        list->UpdateList(m_RewardItems, 0, false);
        list->Reposition();
    }
    // With no rewards the button is disabled, matching the early return in OnOpenBtnZevClick.
    ZevButtonHelper::ZevSetButtonEnabledYellowExt(m_OpenBtn.Get(), m_RewardItems.Count() > 0, false);
}

void CountryWarFightRewardZevUIManager::OnOpenBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    // Repeats the button's condition, so a click that arrives with nothing to open sends no
    // request.
    if (m_RewardItems.Count() == 0 || !facade)
        return;
    // The facade merges the new generals before calling back: read the names now so they count as new.
    const List<Text> names = GetAllWuJiangNames(*facade);
    CountryWarOpenFightBox(*facade,
                           WhileAlive(*this,
                                      [this, names](const Ref<CountryWarOpenFightBoxResp>& reply)
                                      {
                                          if (!reply)
                                              return;
                                          // No rewards means that nothing was opened: a hint is
                                          // shown, and the rows and button stay as they are.
                                          if (!reply->rewards || reply->rewards.Count() == 0)
                                          {
                                              kit::Toast("countryWar_openFightBoxTips");
                                              return;
                                          }
                                          // Redraws the rows before the popup covers them, so the
                                          // window beneath no longer shows the earlier state.
                                          BindValue();
                                          // Takes the popup of an earlier opening, if there is
                                          // one, and the general names read before the request,
                                          // against which new generals are told apart.
                                          ShowReceivedItems(Handle<GameObject>(gameObject()), this->m_ViewObj,
                                                            reply->rewards, names,
                                                            WhileAlive(*this,
                                                                       [this](Handle<GameObject> view)
                                                                       {
                                                                           // A null view keeps the handle already stored.
                                                                           if (view)
                                                                               m_ViewObj = view;
                                                                       }),
                                                            false);
                                      }),
                           nullptr);
}

void CountryWarFightRewardZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    CountryWarHelper::DoReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(CountryWarFightRewardZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarFightRewardZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOpenBtnZevClick", &CountryWarFightRewardZevUIManager::OnOpenBtnZevClick);
} // namespace zev
