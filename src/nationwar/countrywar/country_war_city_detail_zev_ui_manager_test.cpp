// The city detail from its packed template: an opening that completes with the first reply, the button looks
// and refusals from the server's statuses, the march with its merges, and the reloads on merges.

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "nationwar/countrywar/country_war_map_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using CityDetail = CountryWarCityDetailZevUIManager;

// The amounts are fixed to cover both branches of Fill: 300 of 1000 gives 0.3, and 50 of a maximum
// of 0 gives an empty bar. Tests vary only the three statuses, where 0 means allowed.
Ref<CountryWarCityDetail> DetailOf(int32_t moveStatus, int32_t attackStatus, int32_t showDefenderStatus)
{
    auto d = MakeRef<CountryWarCityDetail>();
    d->defense = 300;
    d->defenseMax = 1'000;
    d->defenderForce = 50;
    d->defenderForceMax = 0;
    d->moveStatus = moveStatus;
    d->attackStatus = attackStatus;
    d->showDefenderStatus = showDefenderStatus;
    return d;
}

// Team "0" stands in city 1 and looks at city 2. The fixture's references are the very objects
// given to CountryWarHelper, so a test sees a merge by reading `team`, `target` or `origin`
// afterwards.
class CountryWarCityDetailTest : public CountryWarMapTest
{
protected:
    void SetUp() override
    {
        CountryWarMapTest::SetUp();
        team = WarTeam("0", 0, 1);
        target = WarCity(2, 2);
        origin = WarCity(1, 1);
        auto teams = List<Ref<CountryWarFormation>>::New();
        teams.Add(team);
        CountryWarHelper::SetCountryWarFormationList(teams);
        auto cities = List<Ref<CountryWarCity>>::New();
        cities.Add(origin);
        cities.Add(target);
        CountryWarHelper::SetCountryWarCityList(cities);
        // Deliberately not a whole number of seconds, so that the truncation to 30 is visible.
        CountryWarHelper::SetNeighborCityMoveTime(30'500);
    }

    /// Opens the detail of `target` for `team`, answering the first detail request with `first`.
    CityDetail* Open(const Ref<CountryWarCityDetail>& first)
    {
        // City first, team second, as ZevDoInitShow reads them.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(target));
        pars.Add(Variant::Shared(team));
        CountryWarHelper::ShowWindow(Current(), Text("ui_win_CountryWarCityDetail"), pars, false, nullptr);
        // The wait is bounded: if the request is never sent this returns null, which is why
        // callers assert the result before using it.
        if (!engine.RunUntil([this] { return server->Open("CountryWarCityDetail") != nullptr; }, DefaultFrameBound))
            return nullptr;
        EXPECT_NE(controller->currentWindow, "ui_win_CountryWarCityDetail") << "opens only with the first reply";
        server->Reply<CountryWarCityDetail>("CountryWarCityDetail", first);
        Settle();
        return Window<CityDetail>("ui_win_CountryWarCityDetail");
    }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    // The button's look is judged by its sprite name; in these tests "ui_com_anniu1" is the
    // enabled look and "ui_com_anniu2" the disabled one.
    static std::string LookOf(const Handle<GameObject>& button)
    {
        const ui::Sprite* s = button ? button->GetComponentInChildren<ui::Sprite>(true) : nullptr;
        return s ? s->spriteName : "<none>";
    }

    Ref<CountryWarFormation> team;
    Ref<CountryWarCity> target, origin;
};

TEST_F(CountryWarCityDetailTest, TheOpeningShowsTheFirstReplyWithWholeMarchSecondsAndEmptyBarsForZeroMaxima)
{
    // March allowed, attack refused, defenders not listed: button one is therefore the march, with
    // its time line shown and the attack cost hidden.
    CityDetail* w = Open(DetailOf(0, 1, 1));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_CountryWarCityDetail");
    EXPECT_EQ(TextOf(w->m_MoveCostTime), "march 30s") << "30.5 s is shown as 30";
    EXPECT_EQ(TextOf(w->m_CityForce), "50/0");
    EXPECT_FLOAT_EQ(w->m_ForceSlider->value(), 0.0f) << "a maximum of 0 gives an empty bar";
    EXPECT_FLOAT_EQ(w->m_DefenceSlider->value(), 0.3f);
    EXPECT_EQ(TextOf(w->m_CityName), "Xuchang");
    EXPECT_EQ(TextOf(w->m_DefenseOrMoveBtnLabel), "countryWar_move");
    EXPECT_TRUE(w->m_MoveCostTimeObj->activeSelf());
    EXPECT_FALSE(w->m_AttackCostArmyTokenObj->activeSelf());
    EXPECT_EQ(LookOf(w->m_DefenseBtn), "ui_com_anniu1");
    EXPECT_EQ(LookOf(w->m_AttackBtn), "ui_com_anniu2");
    EXPECT_FALSE(CountryWarZevUIManager::m_IsEnabelMapMove) << "the map below stops following touches";
}

TEST_F(CountryWarCityDetailTest, ButtonOneListsTheDefendersWhenAllowedWhateverTheMoveStatus)
{
    struct Case
    {
        int32_t moveStatus, showDefenderStatus;
        const char* caption;
        const char* look;
    };
    // The first two rows differ only in moveStatus and must look the same, since an allowed
    // defender list is enough. Only the third, with both refused, turns the button off.
    const Case cases[] = {{1, 0, "countryWar_defenceFormation", "ui_com_anniu1"},
                          {0, 0, "countryWar_defenceFormation", "ui_com_anniu1"},
                          {1, 1, "countryWar_move", "ui_com_anniu2"}};
    for (const Case& c : cases)
    {
        CityDetail* w = Open(DetailOf(c.moveStatus, 0, c.showDefenderStatus));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(TextOf(w->m_DefenseOrMoveBtnLabel), c.caption) << c.moveStatus << c.showDefenderStatus;
        EXPECT_EQ(LookOf(w->m_DefenseBtn), c.look) << c.moveStatus << c.showDefenderStatus;
        // Each round closes its window, so the next Open goes through a full opening with a
        // request of its own.
        w->OnCloseBtnZevClick(Variant());
        ASSERT_TRUE(Settle());
    }
    // The march is refused here but the list is allowed, so the click must send the defender
    // request and no march.
    CityDetail* w = Open(DetailOf(1, 0, 0));
    ASSERT_NE(w, nullptr);
    w->OnDoActionBtn1ZevClick(Variant());
    StepFrames(1);
    const auto asks = SentOf<CountryWarShowDefenderReq>("CountryWarShowDefender");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->targetCityId, 2);
    EXPECT_EQ(SentOf<CountryWarCityReq>("CountryWarMove").size(), 0u);
}

TEST_F(CountryWarCityDetailTest, RefusalsAreExplainedByTheTeamsOwnStatusOrTheServersAndSendNothing)
{
    // Set on the team because codes 5 (march) and 2 (attack) are explained by the team's status;
    // both toasts must therefore end in 2.
    team->status = 2;
    CityDetail* w = Open(DetailOf(5, 2, 1));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->m_MoveCostTimeObj->activeSelf());
    EXPECT_EQ(LookOf(w->m_DefenseBtn), "ui_com_anniu2");
    w->OnDoActionBtn1ZevClick(Variant());
    w->OnDoActionBtn2ZevClick(Variant());
    // The handlers read m_CityDetail at the moment of the click, so changing it directly is enough
    // and no second reply is needed. 7 and 3 are outside the special codes and appear in the
    // toasts themselves.
    w->m_CityDetail->moveStatus = 7;
    w->m_CityDetail->attackStatus = 3;
    w->OnDoActionBtn1ZevClick(Variant());
    w->OnDoActionBtn2ZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"countryWar_formationStatus2", "countryWar_formationStatus2",
                                                "countryWar_moveStatus7", "countryWar_attackStatus3"}));
    // Gives a wrongly sent request a frame to reach the server before the counts are checked.
    StepFrames(1);
    EXPECT_EQ(server->Count("CountryWarMove"), 0);
    EXPECT_EQ(server->Count("CountryWarShowEnemy"), 0);
}

TEST_F(CountryWarCityDetailTest, AnAcceptedMarchClosesTheWindowThenMergesTheTeamAndBothCities)
{
    CityDetail* w = Open(DetailOf(0, 1, 1));
    ASSERT_NE(w, nullptr);
    w->OnDoActionBtn1ZevClick(Variant());
    StepFrames(1);
    const auto asks = SentOf<CountryWarCityReq>("CountryWarMove");
    ASSERT_EQ(asks.size(), 1u);
    // The march starts from the team's current city, not from a city the player picked.
    EXPECT_EQ(asks[0]->startCityId, 1);
    EXPECT_EQ(asks[0]->targetCityId, 2);
    EXPECT_EQ(asks[0]->formationName, "0");
    auto reply = MakeRef<CountryWarMoveResp>();
    reply->status = 0;
    // The reply carries new objects, so the checks on `team`, `target` and `origin` below pass
    // only if their values were copied into the stored records.
    reply->formation = WarTeam("0", 1, 1, 30'000, 2);
    reply->targetCity = WarCity(2, 2);
    reply->targetCity->status = 2;
    reply->curCity = WarCity(1, 1);
    // A marker value that shows the origin city was merged as well as the target.
    reply->curCity->leaveTime = 7;
    server->Reply<CountryWarMoveResp>("CountryWarMove", reply);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_EQ(team->status, 1);
    EXPECT_EQ(team->nextCityTime, 30'000);
    EXPECT_EQ(target->status, 2);
    EXPECT_EQ(origin->leaveTime, 7);
    EXPECT_EQ(server->Count("CountryWarCityDetail"), 1) << "closed before the merges: no reload";
    EXPECT_TRUE(CountryWarZevUIManager::m_IsEnabelMapMove);
}

TEST_F(CountryWarCityDetailTest, ARefusedMarchMergesAtOnceReloadsTheDetailAndShowsTheStatus)
{
    CityDetail* w = Open(DetailOf(0, 1, 1));
    ASSERT_NE(w, nullptr);
    w->OnDoActionBtn1ZevClick(Variant());
    StepFrames(1);
    auto reply = MakeRef<CountryWarMoveResp>();
    // Any status other than 0 is a refusal; the number reappears in the toast.
    reply->status = 3;
    reply->formation = WarTeam("0", 0, 1);
    // Owner 3 instead of the fixture's 2, so the merge shows on `target` even though the march was
    // refused.
    reply->targetCity = WarCity(2, 3);
    reply->curCity = WarCity(1, 1);
    server->Reply<CountryWarMoveResp>("CountryWarMove", reply);
    StepFrames(2);
    EXPECT_EQ(controller->currentWindow, "ui_win_CountryWarCityDetail");
    EXPECT_EQ(target->belongToCountry, 3);
    EXPECT_EQ(toasts, (std::vector<std::string>{"countryWar_moveStatus3"}));
    EXPECT_EQ(server->Count("CountryWarCityDetail"), 2) << "the merges of team and city ask once";
    // The reloaded detail now forbids the march; the time line disappearing proves that the second
    // reply was bound to the open window.
    server->Reply<CountryWarCityDetail>("CountryWarCityDetail", DetailOf(1, 1, 1));
    StepFrames(1);
    EXPECT_FALSE(w->m_MoveCostTimeObj->activeSelf());
}

TEST_F(CountryWarCityDetailTest, OnlyMergesOfItsOwnTeamOrCityReloadAndNeverTwiceAtOnce)
{
    CityDetail* w = Open(DetailOf(0, 1, 1));
    ASSERT_NE(w, nullptr);
    // City 1 is where the team stands, not the city on show, so its merge must not cause a
    // request.
    CountryWarHelper::UpdateCity(WarCity(1, 3));
    StepFrames(1);
    EXPECT_EQ(server->Count("CountryWarCityDetail"), 1) << "another city";
    // Both merges match the window, but the second arrives while the first one's request is
    // running and is dropped: the count goes from 1 to 2, not to 3.
    CountryWarHelper::UpdateFormation(WarTeam("0", 0, 1));
    CountryWarHelper::UpdateCity(WarCity(2, 1));
    StepFrames(1);
    EXPECT_EQ(server->Count("CountryWarCityDetail"), 2);
    // Takes the error path, which must release m_InRefresh; otherwise the merge below could not
    // raise the count to 3.
    server->Fail("CountryWarCityDetail", "908");
    StepFrames(1);
    EXPECT_FALSE(w->m_InRefresh);
    EXPECT_EQ(TextOf(w->m_DefenseOrMoveBtnLabel), "countryWar_move") << "an error keeps what is shown";
    CountryWarHelper::UpdateCity(WarCity(2, 1));
    StepFrames(1);
    EXPECT_EQ(server->Count("CountryWarCityDetail"), 3);
}
} // namespace
} // namespace zev::testing
