/*
 * Runs the nation war's entrance window: it requests the situation reply, spreads it over the
 * panels and counts the war's phases down inside that same reply. ZevInitOther takes the slots
 * first; ZevDoInitShow then loads the item templates, requests the reply, binds the parts set once
 * and starts the routine that steps each second. A reload requests and binds a new reply but
 * leaves out those last two steps. The reply, the praised ids and the player's own country are
 * static, so other classes read them too.
 */
#include "nationwar/countrywar/country_war_situation_window.h"

#include "api/nationwar/country_war_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/war_record_reads.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_result_summary.h"
#include "nationwar/countrywar/country_war_small_city_item.h"
#include "nationwar/countrywar/country_war_super_rank_item.h"
#include "nationwar/countrywar/country_war_yesterday_summary.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/zev_rule_view.h"

#include <memory>
#include <string>
#include <vector>

namespace zev
{
using namespace situation;

namespace
{
// Turns a city's table position into one on the small map; an x of 200 becomes 17.
constexpr float SmallMapScale = 0.085f;
} // namespace

// Setting the value already held does nothing, so ZevInitOther and LoadValue call SetButtonEnable
// themselves to bring the button in line.
void CountryWarSituationWindow::SetInStartFight(bool value)
{
    if (value == m_InStartFight)
        return;
    m_InStartFight = value;
    SetButtonEnable();
}

void CountryWarSituationWindow::ZevInitOther()
{
    const GameObject& root = gameObject();
    // The country panels take the objects from 0 up and the fixed slots begin at 3, so a fourth
    // panel would take the join button's object.
    for (size_t i = 0; i < m_CountryProps.size(); ++i)
    {
        m_CountryObjs[i] = ObjectAt(root, i);
        m_CountryProps[i] = Ensure<CountryWarSituationCountryInfoProp>(m_CountryObjs[i]);
        if (CountryWarSituationCountryInfoProp* prop = m_CountryProps[i].Get())
            prop->Take();
    }
    m_JoinFightBtn = ObjectAt(root, 3);
    m_SituationLogList = Ensure<CountryWarSituationLogList>(ObjectAt(root, 4));
    m_SuperRankList = Ensure<CountryWarSuperRankList>(ObjectAt(root, 5));
    m_YesterdaySummary = Ensure<CountryWarYesterdaySummary>(ObjectAt(root, 6));
    m_ResultSummary = Ensure<CountryWarResultSummary>(ObjectAt(root, 7));
    m_CityRootObj = ObjectAt(root, 8);
    m_TruceDescLabel = LabelAt(root, 0);
    m_TimeLabel = LabelAt(root, 1);
    if (CountryWarSuperRankList* list = m_SuperRankList.Get())
        list->SetOnBtnZevClick(Weak(*this, &CountryWarSituationWindow::OnPraiseClick));
    // BindOtherInfo places the flags by this table, so it must be ready before the first reply.
    CountryWarCityTableHelper::InitTable();
    SetButtonEnable();
}

void CountryWarSituationWindow::ZevDeActive()
{
    Touch();
    // The praised ids are static and would outlive this showing; the next opening fills them again
    // from its reply.
    m_PraisePlayerDic.clear();
}

// Runs as a chain: the templates, then the reply, then the parts bound once, then the routine and
// onFinished. A null reply ends the chain, so nothing after it runs. WhileAlive guards the
// callbacks, which may come after the window is gone.
void CountryWarSituationWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    auto loaded = WhileAlive(*this,
                             [this, onFinished = std::move(onFinished)]()
                             {
                                 InitSituationInfo(WhileAlive(*this,
                                                              [this, onFinished]()
                                                              {
                                                                  BindOtherInfo();
                                                                  // A second routine on the same window would take
                                                                  // 2000 ms off in each second.
                                                                  if (!routineStarted)
                                                                  {
                                                                      routineStarted = true;
                                                                      StartRoutine(
                                                                          "RefreshTime",
                                                                          RefreshTime(Handle<CountryWarSituationWindow>(
                                                                              *this)));
                                                                  }
                                                                  if (onFinished)
                                                                      onFinished();
                                                              }));
                             });
    // The rows and flags are built from these templates, so they are cached before the reply is
    // asked for. Without a cache the chain goes on at once.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded),
                           {"ui_item_CountryWarSituationLog", "ui_item_CountryWarSuperRank",
                            "ui_item_CountryWarOccupyCity", m_CityTemplateName.str()});
    else
        loaded();
}

void CountryWarSituationWindow::ZevAfterReloadValue()
{
    // No callback: the flags and the routine from the first showing stay, and the running routine
    // counts on in the new reply.
    InitSituationInfo(nullptr);
}

// A stored false holds while its day matches today's. Hidden on day 120 and opened on day 121, the
// choice goes back to true and 121 is stored; with nothing stored the default true is returned and
// nothing is written.
bool CountryWarSituationWindow::ShowYesterdayReportToday()
{
    const std::string showKey = m_ShowYesterdayKey.str();
    const std::string dateKey = m_YesterdayDateKey.str();
    bool show = LocalPlayerData::GetBool(showKey, true);
    const int32_t today = TodayOfYear();
    // Only the day of the year counts: a choice made on this day of another year still holds today.
    if (!show && today != LocalPlayerData::GetInt(dateKey, 0))
    {
        show = true;
        LocalPlayerData::SetBool(showKey, true);
        LocalPlayerData::SetInt(dateKey, today);
    }
    return show;
}

void CountryWarSituationWindow::InitSituationInfo(Action onFinished)
{
    m_ShowYesterdayReport = ShowYesterdayReportToday();
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevCountryWarSituation(*facade, m_ShowYesterdayReport,
                           WhileAlive(*this,
                                      [this, onFinished = std::move(onFinished)](const Ref<CountryWarSituation>& reply)
                                      {
                                          if (!reply)
                                              return;
                                          Touch();
                                          // The binders below read the reply from here, not from
                                          // an argument, so it must be set first.
                                          m_InitResp = reply;
                                          // Before LoadValue, so that the ranking's rows already
                                          // find the praised ids when they choose their icons.
                                          BindPraiseCache();
                                          LoadValue();
                                          if (onFinished)
                                              onFinished();
                                          if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
                                              loader->ShowScene(true);
                                      }),
                           nullptr);
}

void CountryWarSituationWindow::BindPraiseCache()
{
    if (!m_InitResp || !m_InitResp->praiseList)
        return;
    for (const Text& id : m_InitResp->praiseList)
        UpdatePraiseCache(id);
}

void CountryWarSituationWindow::LoadValue()
{
    CheckShowSummary();
    BindCountryInfo();
    LoadCountryWarLog();
    LoadSuperRank();
    SetButtonEnable();
}

void CountryWarSituationWindow::CheckShowSummary()
{
    if (!m_InitResp)
        return;
    if (m_InitResp->resultReport)
    {
        if (CountryWarResultSummary* panel = m_ResultSummary.Get())
        {
            panel->gameObject().SetActive(true);
            panel->BindValue(m_InitResp->resultReport);
        }
        return;
    }
    // The flag is checked although the request carried it, so a report that comes anyway isn't
    // shown.
    if (m_InitResp->yesterdayReport && m_ShowYesterdayReport)
        if (CountryWarYesterdaySummary* panel = m_YesterdaySummary.Get())
        {
            panel->gameObject().SetActive(true);
            panel->BindValue(m_InitResp->yesterdayReport);
        }
}

void CountryWarSituationWindow::BindCountryInfo()
{
    if (!m_InitResp)
        return;
    Touch();
    // Starts as null, so a reply without the player's country clears the one of the reply before.
    Ref<CountryWarCountry> mine;
    const auto count = m_InitResp->countries ? m_InitResp->countries.Count() : 0;
    for (size_t i = 0; i < m_CountryProps.size(); ++i)
    {
        // A reply with fewer countries hides the panels it leaves without one.
        const Ref<CountryWarCountry> country = i < count ? m_InitResp->countries[i] : nullptr;
        SetActive(m_CountryObjs[i], country != nullptr);
        if (!country)
            continue;
        if (CountryWarSituationCountryInfoProp* prop = m_CountryProps[i].Get())
            prop->BindValue(country, m_InitResp->OccupationCount(country->countryId));
        if (country->countryId == m_InitResp->myCountryId)
            mine = country;
    }
    m_MyCountryInfo = mine;
}

void CountryWarSituationWindow::LoadCountryWarLog()
{
    CountryWarSituationLogList* list = m_SituationLogList.Get();
    if (!list || !m_InitResp)
        return;
    const List<Ref<CountryWarLog>> logs =
        m_InitResp->latestLogs ? m_InitResp->latestLogs : List<Ref<CountryWarLog>>::New();
    // The index is that of the last log: 4 for five logs and -1 for none, as the cast comes before
    // the subtraction.
    list->UpdateList(logs, static_cast<int32_t>(logs.Count()) - 1, false);
    if (ui::Grid* grid = list->grid.Get())
        grid->Reposition();
}

void CountryWarSituationWindow::LoadSuperRank()
{
    CountryWarSuperRankList* list = m_SuperRankList.Get();
    if (!list || !m_InitResp)
        return;
    const List<Ref<CountryWarRank>> ranks = m_InitResp->ranks ? m_InitResp->ranks : List<Ref<CountryWarRank>>::New();
    // Each ranked player carries the likes left, so the number must be written before the rows are
    // updated. Ranks without a player are passed over here but stay in the list.
    for (const Ref<CountryWarRank>& rank : ranks)
        if (rank && rank->rankPlayer)
            rank->rankPlayer->LeaveLikeCount = m_InitResp->leaveLikeCount;
    list->UpdateList(ranks, 0, false);
    list->Reposition();
}

void CountryWarSituationWindow::BindOtherInfo()
{
    // Once per showing: a reload keeps the flags and the truce text of the first reply.
    if (otherInfoBound || !m_InitResp)
        return;
    otherInfoBound = true;
    const Ref<CountryWarTime>& time = m_InitResp->timeInfo;
    // The end of the fight goes in before its start, so the localized text must take them in that
    // order; without times both are empty.
    SetText(m_TruceDescLabel,
            kit::LocFormat("countryWar_truceDesc", {FormatArg(time ? time->fightEndTimeStr : Text("")),
                                                    FormatArg(time ? time->fightStartTimeStr : Text(""))}));
    GameObject* root = m_CityRootObj.Get();
    ObjectCache* cache = ObjectCache::instance();
    if (!root || !cache || !m_InitResp->citySituations)
        return;
    for (const Ref<CountryWarCitySituation>& city : m_InitResp->citySituations)
    {
        if (!city)
            continue;
        GameObject* flag = cache->CreateObject(m_CityTemplateName.str(), true, &root->transform());
        if (!flag)
            continue;
        flag->transform().SetLocalPosition(CountryWarCityTableHelper::CityPosition(city->cityId) * SmallMapScale);
        auto& item = flag->AddComponent<CountryWarSmallCityItem>();
        item.Take();
        item.BindValue(city);
    }
}

void CountryWarSituationWindow::SetButtonEnable()
{
    ZevButtonHelper::ZevSetArtButtonEnabled(m_JoinFightBtn.Get(), m_InStartFight, Text("ui_zd_btn01"),
                                            Text("ui_zd_btn02"), false);
}

void CountryWarSituationWindow::OnPraiseClick(const Ref<CountryWarRank>& info)
{
    if (info)
        CountryWarGivePraise(info->rankPlayer, nullptr);
}

// Sends a like unless the player was praised already or no likes are left. The praised check comes
// first, so with both true the toast is countryWar_praiseResultTips2. In either case no request
// goes out and onFinished isn't called.
void CountryWarSituationWindow::CountryWarGivePraise(const Ref<CountryWarRankPlayer>& info,
                                                     CountryWarLikeAction onFinished)
{
    if (!info)
        return;
    if (m_PraisePlayerDic.contains(info->PraisePlayerId().str()))
    {
        kit::Toast("countryWar_praiseResultTips2");
        return;
    }
    if (!m_InitResp || m_InitResp->leaveLikeCount <= 0)
    {
        kit::Toast("countryWar_praiseMax");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevCountryWarLike(*facade, info->zone, info->playerBaseInfo ? info->playerBaseInfo->playerID : Text(""),
                      WhileAlive(*this,
                                 [this, info, onFinished = std::move(onFinished)](const Ref<CountryWarLikeResp>& reply)
                                 {
                                     if (reply)
                                         OnLikeReply(info, reply, onFinished);
                                 }),
                      nullptr);
}

// Status 0 writes the new count and the likes left; another status picks a toast by its number, so
// 3 gives countryWar_praiseResultTips3. What follows depends on the likes left after that: below 1
// the whole ranking is loaded again and the id isn't cached, otherwise any status but 1 caches the
// id and updates the player's row.
void CountryWarSituationWindow::OnLikeReply(const Ref<CountryWarRankPlayer>& info, const Ref<CountryWarLikeResp>& reply,
                                            const CountryWarLikeAction& onFinished)
{
    if (reply->status != 0)
        kit::Toast("countryWar_praiseResultTips" + std::to_string(reply->status));
    else
    {
        info->val2 = reply->totalLike;
        if (m_InitResp)
            m_InitResp->leaveLikeCount = reply->leaveLikeCount;
    }
    if (m_InitResp && m_InitResp->leaveLikeCount < 1)
        LoadSuperRank();
    else if (reply->status != 1)
    {
        // Cached before the row is updated, as the row's icon follows the cache.
        UpdatePraiseCache(info->PraisePlayerId());
        if (m_InitResp && m_InitResp->ranks)
            for (const Ref<CountryWarRank>& rank : m_InitResp->ranks)
                if (rank && rank->rankPlayer && rank->rankPlayer->PraisePlayerId() == info->PraisePlayerId())
                {
                    if (CountryWarSuperRankList* list = m_SuperRankList.Get())
                        list->ZevUpdateValue(rank);
                    break;
                }
    }
    if (onFinished)
        onFinished(reply);
}

// Takes one second off the reply's times and works out the phase from them. With the war on and
// the fight's start at 30000, the step leaves 29000 in m_CurTime and the label reads 00:00:29. The
// times are in milliseconds and may drop below 0, as 500 becomes -500, so the tests use <= 0.
void CountryWarSituationWindow::RefreshTimeStep()
{
    if (!m_InitResp || !m_InitResp->timeInfo)
        return;
    CountryWarTime& t = *m_InitResp->timeInfo;
    if (t.leaveStartTime <= 0)
        m_InStartCountryWar = true;
    else
    {
        t.leaveStartTime -= 1000;
        m_CurTime = t.leaveStartTime;
        m_InStartCountryWar = false;
    }
    // Comes after the start's check and overrules it: an end at 0 stops the war and empties the
    // time even if the start is still ahead.
    if (t.leaveEndTime <= 0)
    {
        m_InStartCountryWar = false;
        m_CurTime = 0;
    }
    else
        t.leaveEndTime -= 1000;
    // A fight opens only while the war is on, but the war's end doesn't close one that is open.
    if (t.leaveFightStartTime <= 0)
    {
        if (m_InStartCountryWar && !m_InStartFight)
            SetInStartFight(true);
    }
    else
    {
        t.leaveFightStartTime -= 1000;
        if (m_InStartCountryWar)
        {
            m_CurTime = t.leaveFightStartTime;
            if (m_InStartFight)
                SetInStartFight(false);
        }
    }
    // Must follow the opening above: with both fight times at 0 the flag may turn true there and
    // goes back to false here in the same step.
    if (t.leaveFightEndTime <= 0)
    {
        if (m_InStartFight)
            SetInStartFight(false);
    }
    else
        t.leaveFightEndTime -= 1000;
    SetText(m_TimeLabel, TimeText(m_CurTime, m_InStartFight));
}

// An open fight or no time left gives an empty text. Otherwise milliseconds are cut to seconds and
// hours aren't wrapped into days: 3725000 gives 3725 s, so 1 hour, 125 / 60 = 2 minutes and 5
// seconds, while 360000000 gives 100 hours.
Text CountryWarSituationWindow::TimeText(int64_t curTime, bool inStartFight)
{
    if (inStartFight || curTime <= 0)
        return Text("");
    const int64_t seconds = curTime / 1000;
    return kit::LocFormat("countryWar_levaveTimeFormat",
                          {FormatArg(mainZevUIManager::ZevCompleteZero(seconds / 3600)),
                           FormatArg(mainZevUIManager::ZevCompleteZero(seconds % 3600 / 60)),
                           FormatArg(mainZevUIManager::ZevCompleteZero(seconds % 60))});
}

Routine CountryWarSituationWindow::RefreshTime(Handle<CountryWarSituationWindow> self)
{
    while (true)
    {
        // Looked up anew after each wait, as the window may have gone in the meantime; then the
        // routine ends.
        CountryWarSituationWindow* w = self.Get();
        if (!w)
            co_return;
        w->RefreshTimeStep();
        co_await WaitSeconds(1.0f);
    }
}

// Buttons.

void CountryWarSituationWindow::OnJoinFightBtnZevClick(const Variant&)
{
    if (!m_InStartFight)
        return;
    ZevTransTo(Self(), Text("ui_win_CountryWar"), Pars::New(), false, nullptr);
}

void CountryWarSituationWindow::OnRankBtnZevClick(const Variant&)
{
    // The ranking window gets the praise as an action, so a like given there passes through the
    // same cache, limit and reply handling. The parameters go in a fixed order: the action, then
    // the likes left, which are 0 without a reply.
    auto praise = std::make_shared<CountryWarGivePraiseAction>(
        WhileAlive(*this, [this](const Ref<CountryWarRankPlayer>& info, CountryWarLikeAction onFinished)
                   { CountryWarGivePraise(info, std::move(onFinished)); }));
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::move(praise)));
    pars.Add(Variant(m_InitResp ? m_InitResp->leaveLikeCount : 0));
    ZevShowWindow(Self(), Text("ui_win_CountryWarRank"), pars, false, nullptr);
}

void CountryWarSituationWindow::OnRuleBtnZevClick(const Variant&)
{
    // The first call passes an empty handle and the callback keeps the view it receives; later
    // calls pass that view back, so the rules are built once.
    ZevRuleView::ShowRuleView(&gameObject(), m_RuleObj.Get(), ZevERuleType::CountryWar,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 m_RuleObj = Handle<GameObject>(*view);
                                         }));
}

void CountryWarSituationWindow::OnCloseBtnZevClick(const Variant&)
{
    // The lambda captures nothing, so it doesn't depend on the window still being there when it
    // runs.
    ZevReturnBack(Self(), [] { CountryWarCityTableHelper::ClearAll(); });
}

ZEV_REGISTER_TYPE_AS(CountryWarSituationWindow, "CountryWarSituationZevUIManager")
    .Base<UIManager>()
    .Handler("OnJoinFightBtnZevClick", &CountryWarSituationWindow::OnJoinFightBtnZevClick)
    .Handler("OnRankBtnZevClick", &CountryWarSituationWindow::OnRankBtnZevClick)
    .Handler("OnRuleBtnZevClick", &CountryWarSituationWindow::OnRuleBtnZevClick)
    .Handler("OnCloseBtnZevClick", &CountryWarSituationWindow::OnCloseBtnZevClick);
} // namespace zev
