/*
 * Shows the outcome of a strike: title, losses on both sides and the reward. ZevInitOther resolves
 * the widgets, then ZevDoInitShow settles the reply and hands BindValue to the caching step
 * together with the row template's name. The sure button and a click on the background both close
 * the window through OnSureBtnZevClick.
 */
#include "nationwar/countrywar/country_war_strike_result_zev_ui_manager.h"

#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
using namespace situation;

void CountryWarStrikeResultZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    const GameObject& root = gameObject();
    m_RewardList = Ensure<ZevReceivedItemScrollList>(ObjectAt(root, 0));
    m_ResultTitle = LabelAt(root, 0);
    m_SelfDamageInfo = LabelAt(root, 1);
    m_EnemyDamageInfo = LabelAt(root, 2);
}

void CountryWarStrikeResultZevUIManager::ZevDoAfterEnable()
{
    // The shadow stores a callback that captures this window, so WhileAlive ties the call to the
    // window's lifetime.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnSureBtnZevClick(Variant(sender)); }));
}

void CountryWarStrikeResultZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Null or empty parameters give a null reply here, which the next step replaces with an empty
    // one.
    m_StrikeResultResp = pars && pars.Count() > 0 ? pars[0].AsShared<CountryWarAttackResp>() : nullptr;
    if (!m_StrikeResultResp)
        m_StrikeResultResp = MakeRef<CountryWarAttackResp>();
    // BindValue dereferences battleInfo without a check, so it must be set before the binding is
    // scheduled.
    if (!m_StrikeResultResp->battleInfo)
        m_StrikeResultResp->battleInfo = MakeRef<CountryWarBattleEndResp>();
    kit::CacheThenBind(*this, {"ui_item_receiveditem"}, &CountryWarStrikeResultZevUIManager::BindValue,
                       std::move(onFinished));
}

void CountryWarStrikeResultZevUIManager::BindValue()
{
    const CountryWarBattleEndResp& end = *m_StrikeResultResp->battleInfo;
    SetText(m_ResultTitle, kit::Loc(end.isWin ? "countryWar_strikeWin" : "countryWar_strikeDefeat"));
    ShowLosses(m_SelfDamageInfo, m_EnemyDamageInfo, end);
    // The list receives zero or one entry; without a reward it is still updated, with an empty
    // list rather than null.
    auto rewards = List<Ref<ZevRewardItem>>::New();
    if (end.reward)
        rewards.Add(end.reward);
    if (ZevReceivedItemScrollList* list = m_RewardList.Get())
    {
        list->UpdateList(rewards, 0, false);
        list->Reposition();
    }
}

void CountryWarStrikeResultZevUIManager::OnSureBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(CountryWarStrikeResultZevUIManager)
    .Base<UIManager>()
    .Handler("OnSureBtnZevClick", &CountryWarStrikeResultZevUIManager::OnSureBtnZevClick);
} // namespace zev
