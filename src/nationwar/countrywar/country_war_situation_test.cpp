// The nation war's entrance from its shipped templates against a scripted server: the stored choice about
// yesterday's report on the wall clock, which report panel shows, the countdown through the war's phases, the
// praise rules, the super ranking's rows and a reply without the player's country.

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/countrywar/country_war_occupy_city_item.h"
#include "nationwar/countrywar/country_war_occupy_city_list.h"
#include "nationwar/countrywar/country_war_result_summary.h"
#include "nationwar/countrywar/country_war_yesterday_summary.h"
#include "nationwar/countrywar/situation_testing.h"
#include "ui/popups/zev_rule_view.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// The names under which the window stores its choice about yesterday's report and the day of that
// choice. They must match the window's, or the tests would read and clear other entries.
const std::string ShowKey = "m_ShowYesterdayKey";
const std::string DateKey = "m_YesterdayDateKey";

class CountryWarSituationTest : public SituationTest
{
protected:
    CountryWarSuperRankItem* RankRow(CountryWarSituationWindow& w, size_t i)
    {
        const auto rows = w.m_SuperRankList->ZevItems();
        return i < rows.size() ? rows[i]->GetComponent<CountryWarSuperRankItem>() : nullptr;
    }
    // A missing row reads as "-", which matches no atlas name expected here, so the comparison
    // fails with a readable text.
    static std::string PraiseAtlas(CountryWarSuperRankItem* row) { return row ? row->m_PraiseSprite->atlas : "-"; }
};
} // namespace

// Opens the window at different clock times with a stored choice, then checks the flag sent in the
// request, the flag the window keeps and the values left in the preferences.
TEST_F(CountryWarSituationTest, TheYesterdayChoiceHoldsForTheDayOfTheYearOnWhichItWasMade)
{
    struct Case
    {
        const char* what;
        int64_t now;
        std::optional<bool> storedShow;
        int32_t storedDay;
        bool asks;
        bool showAfter;
        int32_t dayAfter;
    };
    // 1 May 2026 is day 121, as the four months before it have 31 + 28 + 31 + 30 = 120 days. A
    // hidden report stored under 120 is asked for again and the day becomes 121; one stored under
    // 121 stays hidden. The last row stores nothing, so reading falls back to true and 0 and the
    // window writes no day.
    const Case cases[] = {
        {"hidden on an earlier day", May1st2026Noon, false, 120, true, true, 121},
        {"hidden today", May1st2026Noon, false, 121, false, false, 121},
        {"hidden on this day of an earlier year", 1809172800000, false, 121, false, false, 121},
        {"hidden on 31 December, now 1 January", 1798804800000, false, 365, true, true, 1},
        {"never hidden", May1st2026Noon, std::nullopt, 0, true, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Both keys go first, or a choice left by the case before would decide this one.
        LocalPlayerData::DeleteKey(ShowKey);
        LocalPlayerData::DeleteKey(DateKey);
        if (c.storedShow)
        {
            LocalPlayerData::SetBool(ShowKey, *c.storedShow);
            LocalPlayerData::SetInt(DateKey, c.storedDay);
        }
        // The clock is set before opening, since the window works out the day of the year while it
        // prepares its request.
        WallClock::SetEpoch(c.now);
        auto* w = OpenSituation(Reply());
        ASSERT_TRUE(w);
        EXPECT_EQ(Last<CountryWarSituationReq>("CountryWarSituation")->showYesterdayReport, c.asks);
        EXPECT_EQ(w->m_ShowYesterdayReport, c.asks);
        EXPECT_EQ(LocalPlayerData::GetBool(ShowKey, true), c.showAfter);
        EXPECT_EQ(LocalPlayerData::GetInt(DateKey, 0), c.dayAfter);
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// Follows the fold button through the preferences: an unticked fold stores nothing, a ticked one
// stores false and day 121. The next reload reads them again, which changes what the window asks
// for.
TEST_F(CountryWarSituationTest, FoldingYesterdaysReportWithTheMarkTickedHidesItForTheRestOfTheDay)
{
    auto reply = Reply();
    // An empty report is enough to show the panel, as the window looks at whether the report is
    // there and not at what it holds.
    reply->yesterdayReport = MakeRef<CountryWarReport>();
    auto* w = OpenSituation(reply);
    ASSERT_TRUE(w);
    CountryWarYesterdaySummary* panel = w->m_YesterdaySummary.Get();
    ASSERT_TRUE(panel && panel->gameObject().activeSelf());

    // Tick, untick, fold: nothing is stored.
    panel->OnNoShowClick({});
    EXPECT_TRUE(panel->m_ShowChooseObj->activeSelf());
    panel->OnNoShowClick({});
    panel->OnStretchClick({});
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // No key at all, rather than a stored true: the next opening falls back to the default.
    EXPECT_FALSE(LocalPlayerData::HasKey(ShowKey));
    EXPECT_FALSE(LocalPlayerData::HasKey(DateKey));

    // Shown again by a reload, ticked and folded: false and today, and the next request of the day asks without it.
    w->ZevAfterReloadValue();
    ASSERT_TRUE(server->Open("CountryWarSituation"));
    server->Reply("CountryWarSituation", reply);
    StepFrames(2);
    ASSERT_TRUE(panel->gameObject().activeSelf());
    panel->OnNoShowClick({});
    panel->OnStretchClick({});
    EXPECT_FALSE(LocalPlayerData::GetBool(ShowKey, true));
    EXPECT_EQ(LocalPlayerData::GetInt(DateKey, 0), 121);
    w->ZevAfterReloadValue();
    EXPECT_FALSE(Last<CountryWarSituationReq>("CountryWarSituation")->showYesterdayReport);
    server->Reply("CountryWarSituation", reply); // carried anyway: not shown
    StepFrames(2);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

// CheckShowSummary returns after the result report, so yesterday's panel stays hidden when both
// are there.
TEST_F(CountryWarSituationTest, TheResultPanelWinsAndEmptyReportsShowEmptyLists)
{
    struct Case
    {
        const char* what;
        bool result;
        bool yesterday;
        bool resultShown;
        bool yesterdayShown;
    };
    const Case cases[] = {
        {"both reports", true, true, true, false},
        {"only yesterday's", false, true, false, true},
        {"none", false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto reply = Reply();
        if (c.result)
            reply->resultReport = MakeRef<CountryWarReport>();
        if (c.yesterday)
            reply->yesterdayReport = MakeRef<CountryWarReport>();
        auto* w = OpenSituation(reply);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->m_ResultSummary->gameObject().activeSelf(), c.resultShown);
        EXPECT_EQ(w->m_YesterdaySummary->gameObject().activeSelf(), c.yesterdayShown);
        if (c.resultShown)
        {
            // The report is fresh, with no city added and isWin not set, so the count is 0 and the
            // title is the losing one.
            EXPECT_EQ(w->m_ResultSummary->m_OccupiedCityDesc->text(), "taken 0");
            EXPECT_EQ(w->m_ResultSummary->m_ResultTitle->text(), "countryWar_resultSummaryLoseTitle");
            EXPECT_TRUE(w->m_ResultSummary->m_OccupyCityList->ZevItems().empty());
        }
        if (c.yesterdayShown)
        {
            EXPECT_EQ(w->m_YesterdaySummary->m_AlliedCountryDesc->text(), "");
            EXPECT_EQ(w->m_YesterdaySummary->m_FightDescLabel->text(), "battles 0");
            EXPECT_TRUE(w->m_YesterdaySummary->m_LostCityList->ZevItems().empty());
        }
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// Countries and cities travel as ids, and the panel must turn them into names: country 3 into Wu,
// city 2 into xuchang and city 3 into jianye.
TEST_F(CountryWarSituationTest, YesterdaysReportNamesTheAllyAndTheCitiesFromTheCityTable)
{
    auto reply = Reply();
    reply->yesterdayReport = MakeRef<CountryWarReport>();
    reply->yesterdayReport->alliedCountry = 3;
    reply->yesterdayReport->occupiedCities.Add(2);
    reply->yesterdayReport->lostCities.Add(3);
    auto* w = OpenSituation(reply);
    ASSERT_TRUE(w);
    const CountryWarYesterdaySummary& panel = *w->m_YesterdaySummary;
    EXPECT_EQ(panel.m_AlliedCountryDesc->text(), "allied with Wu");
    ASSERT_EQ(panel.m_OccupyCityList->ZevItems().size(), 1u);
    EXPECT_EQ(panel.m_OccupyCityList->ZevItems()[0]->GetComponent<CountryWarOccupyCityItem>()->m_CityName->text(),
              "xuchang");
    ASSERT_EQ(panel.m_LostCityList->ZevItems().size(), 1u);
    EXPECT_EQ(panel.m_LostCityList->ZevItems()[0]->GetComponent<CountryWarOccupyCityItem>()->m_CityName->text(),
              "jianye");
}

// Drives RefreshTimeStep by hand, one second per case, on one window. The step takes 1000 ms off
// each time that is still above 0 before it writes the label, so 5000 shows as four seconds and
// 30000 as 29.
TEST_F(CountryWarSituationTest, EachSecondOfThePhasesSetsTheLabelAndTheJoinButton)
{
    struct Case
    {
        const char* what;
        std::array<int64_t, 4> phases; // start, end, fight start, fight end, before the step
        bool joinBefore;
        const char* label;
        bool join;
    };
    // In the first row the fight's start also drops to 29000, but the label keeps to the war's
    // start, as the war hasn't begun. The two rows with the war over differ in the flag before the
    // step: the war's end keeps a closed fight from opening but doesn't close an open one. In the
    // last row 360001000 - 1000 = 360000000 ms, which is 360000 s or 100 hours; hours aren't
    // turned into days.
    const Case cases[] = {
        {"before the war", {5000, 90000, 30000, 60000}, false, "00:00:04", false},
        {"waiting for the fight", {0, 90000, 30000, 60000}, false, "00:00:29", false},
        {"fight open", {0, 90000, 0, 60000}, false, "", true},
        {"fight closed", {0, 90000, 0, 0}, true, "", false},
        {"war over, no fight", {0, 0, 0, 60000}, false, "", false},
        {"war over, an open fight stays open", {0, 0, 0, 60000}, true, "", true},
        {"war end 0 while the start is ahead", {5000, 0, 30000, 60000}, false, "", false},
        {"a hundred hours", {0, 900'000'000, 360'001'000, 900'000'000}, false, "100:00:00", false},
    };
    auto* w = OpenSituation(Reply());
    ASSERT_TRUE(w);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The step counts down in the reply itself, so the case writes its times into the stored
        // reply.
        CountryWarTime& t = *CountryWarSituationZevUIManager::m_InitResp->timeInfo;
        t.leaveStartTime = c.phases[0];
        t.leaveEndTime = c.phases[1];
        t.leaveFightStartTime = c.phases[2];
        t.leaveFightEndTime = c.phases[3];
        w->SetInStartFight(c.joinBefore);
        w->m_CurTime = 0; // as a second of the phase before leaves it
        w->RefreshTimeStep();
        EXPECT_EQ(w->m_TimeLabel->text(), c.label);
        EXPECT_EQ(w->InStartFight(), c.join);
        const auto* sprite = w->m_JoinFightBtn->GetComponentInChildren<ui::Sprite>(true);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->spriteName, c.join ? "ui_zd_btn01" : "ui_zd_btn02");
    }
}

// The countdown routine takes its first step before it waits, so a fight already open enables the
// button without a second's delay.
TEST_F(CountryWarSituationTest, OpeningDuringAnOpenFightEnablesJoinAtOnceAndCountsDownEachSecond)
{
    auto* w = OpenSituation(Reply({0, 86'400'000, 0, 3'600'000}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->InStartFight());
    EXPECT_EQ(w->m_TimeLabel->text(), "");
    const CountryWarTime& t = *CountryWarSituationZevUIManager::m_InitResp->timeInfo;
    // Read after opening, as the first step has already taken a second off the 3600000.
    const int64_t left = t.leaveFightEndTime;
    // 60 frames of 0.05 s make 3 s, so three more steps take off 3 x 1000 ms.
    for (int i = 0; i < 60; ++i)
        engine.Step(0.05f); // three virtual seconds
    EXPECT_EQ(left - t.leaveFightEndTime, 3000);

    w->OnJoinFightBtnZevClick({});
    Settle();
    EXPECT_NE(std::find(requested.begin(), requested.end(), "ui_win_CountryWar"), requested.end());
}

TEST_F(CountryWarSituationTest, PraiseFollowsTheCacheTheLikesLeftAndTheReplysStatus)
{
    struct Case
    {
        const char* what;
        int32_t likes;                   // left before the praise
        bool cachedBefore;
        std::optional<int32_t> status;   // the like reply; none: no request is expected
        int32_t likesInReply;
        std::vector<std::string> toasts;
        bool cachedAfter;
        std::string atlas;               // the praised row's icon afterwards
        int64_t val2;
        bool completed;
    };
    // The first two rows end before a request, so the callback doesn't run. With one like left, a
    // reply of 0 leads to a reload of the whole ranking, which doesn't put the id in the cache, so
    // the icon stays atlas_legion. Status 1 with likes left caches nothing either, while status 3
    // caches the id but leaves the count at 2, as only status 0 writes totalLike.
    const Case cases[] = {
        {"already praised", 3, true, std::nullopt, 0, {"countryWar_praiseResultTips2"}, true, "atlas_legion_1", 2, false},
        {"no likes left", 0, false, std::nullopt, 0, {"countryWar_praiseMax"}, false, "atlas_legion", 2, false},
        {"the last like", 1, false, 0, 0, {}, false, "atlas_legion", 9, true},
        {"status 1 with likes left", 3, false, 1, 2, {"countryWar_praiseResultTips1"}, false, "atlas_legion", 2, true},
        {"status 3 with likes left", 3, false, 3, 2, {"countryWar_praiseResultTips3"}, true, "atlas_legion_1", 2, true},
        {"a like with likes left", 3, false, 0, 2, {}, true, "atlas_legion_1", 9, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto reply = Reply({0, 86'400'000, 0, 3'600'000}, c.likes);
        // The cache's key is the zone and the player id joined by "#", here s1 and p7.
        if (c.cachedBefore)
            reply->praiseList.Add(Text("s1#p7"));
        auto* w = OpenSituation(reply);
        ASSERT_TRUE(w);
        const Ref<CountryWarRankPlayer> player = reply->ranks[0]->rankPlayer;
        const int before = server->Count("CountryWarLike");
        bool completed = false;
        w->CountryWarGivePraise(player, [&completed](const Ref<CountryWarLikeResp>&) { completed = true; });
        EXPECT_EQ(server->Count("CountryWarLike"), before + (c.status ? 1 : 0));
        if (c.status)
        {
            const auto sent = Last<CountryWarLikeReq>("CountryWarLike");
            EXPECT_EQ(sent->zone.str(), "s1");
            EXPECT_EQ(sent->playerId.str(), "p7");
            auto like = MakeRef<CountryWarLikeResp>();
            like->status = *c.status;
            // The total is 9 in every reply, so a val2 of 9 shows that it was taken over and 2
            // that it wasn't.
            like->totalLike = 9;
            like->leaveLikeCount = c.likesInReply;
            server->Reply("CountryWarLike", like);
            StepFrames(2);
        }
        StepFrames(5); // the icons' atlases load
        EXPECT_EQ(TakeToasts(), c.toasts);
        EXPECT_EQ(CountryWarSituationZevUIManager::m_PraisePlayerDic.contains("s1#p7"), c.cachedAfter);
        EXPECT_EQ(PraiseAtlas(RankRow(*w, 0)), c.atlas);
        EXPECT_EQ(player->val2, c.val2);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(RankRow(*w, 0)->m_PraiseSprite->spriteName, "ui_gz_zan"); // p7 is of the player's country
        EXPECT_EQ(RankRow(*w, 1)->m_PraiseSprite->spriteName, "ui_gz_cai");
        controller->ReturnBack(Current(), nullptr);
        Settle();
        EXPECT_TRUE(CountryWarSituationZevUIManager::m_PraisePlayerDic.empty()); // closed for good
    }
}

TEST_F(CountryWarSituationTest, SuperRankingRowsShowTheEmptyRowOrTheHeadByItsKind)
{
    auto reply = Reply();
    reply->ranks = List<Ref<CountryWarRank>>::New();
    // A rank with no player still takes a row, so the second and third ranks keep their places.
    auto nobody = MakeRef<CountryWarRank>();
    nobody->rankType = 1;
    reply->ranks.Add(nobody);
    reply->ranks.Add(Top(2, "p1", 1, ""));
    auto skilled = Top(3, "p2", 2);
    // The name of the head texture picks the atlas: this one must be looked for in atlas_skill, as
    // checked below.
    skilled->rankPlayer->playerBaseInfo->headTexture = Text("ui_skill_sunjian0");
    reply->ranks.Add(skilled);
    auto* w = OpenSituation(reply);
    ASSERT_TRUE(w);
    StepFrames(5); // the heads' atlases load
    for (size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        CountryWarSuperRankItem* row = RankRow(*w, i);
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->m_PlayerObj->activeSelf());
        EXPECT_TRUE(row->m_NoneObj->activeSelf());
    }
    CountryWarSuperRankItem* row = RankRow(*w, 2);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->m_PlayerObj->activeSelf());
    EXPECT_FALSE(row->m_NoneObj->activeSelf());
    EXPECT_EQ(row->m_PlayerLogo->atlas, "atlas_skill");
    EXPECT_EQ(row->m_PlayerLogo->spriteName, "ui_skill_sunjian0");
    EXPECT_EQ(row->m_Level->text(), "Lv20");
    EXPECT_EQ(row->m_PraiseCount->text(), "2");
}

// The first opening leaves an own country in the static field, so the second one can show that a
// reply without it sets the field back to null.
TEST_F(CountryWarSituationTest, TwoCountriesWithoutThePlayersHideTheThirdPanelAndLeaveNoOwnCountry)
{
    auto first = OpenSituation(Reply());
    ASSERT_TRUE(first && CountryWarSituationZevUIManager::m_MyCountryInfo);
    EXPECT_EQ(first->m_CountryProps[1]->m_DescLabel->text(), "Shu holds 0");
    EXPECT_EQ(first->m_CountryProps[0]->m_DescLabel->text(), "Wei holds 2");
    EXPECT_TRUE(first->m_CountryProps[1]->m_AlliedCountryObj->activeSelf());
    EXPECT_TRUE(first->m_CountryProps[2]->m_ProtectBuffObj->activeSelf());
    EXPECT_FALSE(first->m_CountryProps[0]->m_ProtectBuffObj->activeSelf());
    // The small map: one flag per city at a scaled table position.
    ASSERT_EQ(first->m_CityRootObj->transform().children().size(), 3u);
    Transform* flag = first->m_CityRootObj->transform().children()[1];
    // The table's x of 200 times the map's scale of 0.085 is 17.
    EXPECT_NEAR(flag->localPosition().x, 200 * 0.085f, 1e-4f);
    EXPECT_EQ(flag->gameObject().GetComponent<CountryWarSmallCityItem>()->m_CityOwnerSprite->spriteName,
              "ui_guozhan_qizi1");
    controller->ReturnBack(Current(), nullptr);
    Settle();

    auto reply = Reply();
    // Two countries for three panels: the panels fill by their place in the reply, so the third
    // one gets none and hides.
    reply->countries = List<Ref<CountryWarCountry>>::New();
    reply->countries.Add(Country(2));
    reply->countries.Add(Country(3));
    auto* w = OpenSituation(reply);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->m_CountryObjs[0]->activeSelf());
    EXPECT_TRUE(w->m_CountryObjs[1]->activeSelf());
    EXPECT_FALSE(w->m_CountryObjs[2]->activeSelf());
    EXPECT_EQ(CountryWarSituationZevUIManager::m_MyCountryInfo, nullptr);
    // Without an own country the first player no longer counts as a compatriot, and the icon is
    // the other one.
    EXPECT_EQ(RankRow(*w, 0)->m_PraiseSprite->spriteName, "ui_gz_cai");
    w->OnRankBtnZevClick({});
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("CountryWarRank") != nullptr; }, DefaultFrameBound));
}
// Covers two things that outlast a click: the rules view, kept in m_RuleObj and shown again, and
// the city positions, kept until the window closes.
TEST_F(CountryWarSituationTest, TheRulesAreBuiltOnceAndClosingGoesBackAndClearsTheCityTable)
{
    auto* w = OpenSituation(Reply());
    ASSERT_TRUE(w);
    w->OnRuleBtnZevClick({});
    // The view comes through a callback, so frames must run before the handle is set.
    ASSERT_TRUE(engine.RunUntil([w] { return w->m_RuleObj.Get() != nullptr; }, DefaultFrameBound));
    GameObject* rules = w->m_RuleObj.Get();
    const auto* view = rules->GetComponent<ZevRuleView>();
    ASSERT_TRUE(view);
    EXPECT_NE(view->content->text().find("three countries"), std::string::npos);
    // Hidden but not destroyed, so the second click has the same object to show.
    rules->SetActive(false);
    w->OnRuleBtnZevClick({});
    StepFrames(2);
    EXPECT_EQ(w->m_RuleObj.Get(), rules);
    EXPECT_TRUE(rules->activeSelf());

    ASSERT_FALSE(CountryWarCityTableHelper::PositionCache().empty());
    w->OnCloseBtnZevClick({});
    Settle();
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_home");
    EXPECT_TRUE(CountryWarCityTableHelper::PositionCache().empty());
}
} // namespace zev::testing
