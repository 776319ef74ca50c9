/*
 * Tests the conquest map against a fake server: how state and city markers look and react, which
 * state is selected, and what the city, campaign, rule and other buttons request and open. A test
 * opens the map with a made summary and configuration, clicks through the markers or handlers,
 * answers the requests and checks the map's state or the parameters a recording window received.
 * In the made data a state has four cities of four barriers, so 16 passed barriers complete it,
 * and city 22 is the second city of state 2. Flights have to be finished before the next step.
 */
#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/conquest_testing.h"
#include "nationwar/conquest/zev_conquer_city_list_item.h"
#include "nationwar/conquest/zev_conquer_state_list_item.h"
#include "nationwar/nation_war_hooks.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/ui_event.h"

#include <functional>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Expected texts come from the same localization table as the window's, so rewording an entry does
// not break a test.
std::string Loc(const char* key)
{
    return Localization::Localize(Text(key)).str();
}

std::string MapLabelText(const Handle<ui::Label>& label)
{
    const ui::Label* l = label.Get();
    return l ? l->text() : std::string("<none>");
}

// Only the red channel is compared, which is enough to tell the shades apart: 60 locked, 120
// unlocked, 130 to fight and 255 selected.
float Tint(const ZevConquerStateListItem& marker)
{
    return marker.countryMap->color.r;
}

// A missing object counts as hidden. The object's own flag is read, so an inactive parent goes
// unnoticed.
bool Shown(const Handle<GameObject>& object)
{
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

// Adds a readable view of the barrier requests to the shared conquest fixture.
class ConquerMapTest : public ConquestTest
{
protected:
    /// The barrier requests sent so far, as "city/state/difficulty".
    std::vector<std::string> BarrierRequests() const
    {
        // The url decides the message type, which is what makes the static_cast valid. The list
        // covers everything sent since the test began, so an empty result means that no click so
        // far has led to a request.
        std::vector<std::string> out;
        for (const auto& s : server->sent)
            if (s->url.str() == "reqZlzyCityBarriers")
            {
                const auto* req = static_cast<const ZevBarrierInfoReq*>(s->message.get());
                out.push_back(std::to_string(req->cityID) + "/" + std::to_string(req->StateID) + "/" +
                              std::to_string(req->difficulty));
            }
        return out;
    }
};

// Rebinds one marker per case and checks that level-up wins over the award, that selection removes
// the hint, and that depth 2 is kept for the selected marker.
TEST_F(ConquerMapTest, AStateMarkerIsTintedAndHintedByLockSelectionFightAndItsDues)
{
    ConquerZevUIManager* map = OpenMap(SummaryOf({StateOf(1, 0)}), ConfigOf());
    ASSERT_NE(map, nullptr);
    ZevConquerStateListItem& marker = *Marker(*map, 2);
    struct Case
    {
        const char* what;
        int32_t boom;
        std::vector<int32_t> awards;
        bool showTips;
        bool select;
        bool fight;
        std::string hint;
        float tint;
        int32_t depth;
    };
    // A boom of 100 is already enough for the level-up hint, and 10 is not. An award status of 2
    // gives the reward hint, while 1 and 3 give none.
    const Case cases[] = {
        {"boom at the need", 100, {0}, true, false, false, Loc("conquerState_canLevelUp"), 120.0f / 255, 1},
        {"level-up wins over award", 150, {2}, true, false, false, Loc("conquerState_canLevelUp"), 120.0f / 255, 1},
        {"award only", 10, {0, 2}, true, false, true, Loc("conquerState_canReward"), 130.0f / 255, 1},
        {"selected shows no hint", 150, {2}, true, true, true, "", 1.0f, 2},
        {"tips off", 150, {2}, false, false, false, "", 120.0f / 255, 1},
        {"nothing due", 10, {1, 3}, true, false, false, "", 120.0f / 255, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Binding the configuration again puts the marker back to locked, so no case inherits the
        // look of the one before it.
        marker.ZevBindConfigValue(ConfigOf(), nullptr, nullptr, c.showTips);
        EXPECT_FLOAT_EQ(Tint(marker), 60.0f / 255) << "locked until the status arrives";
        EXPECT_FALSE(Shown(marker.citiesObj));
        EXPECT_EQ(MapLabelText(marker.tips), "");
        auto state = StateOf(2, 0);
        state->stateDeo->currentBoom = c.boom;
        for (int32_t a : c.awards)
            state->stateDeo->difficultyStateAwards.Add(a);
        // State 1 is listed as well because marker 2 has to find its own entry by id, not take the
        // first one.
        marker.ZevBindStatusValue(SummaryOf({StateOf(1, 0), state}), c.select, c.fight);
        EXPECT_EQ(MapLabelText(marker.tips), c.hint);
        EXPECT_FLOAT_EQ(Tint(marker), c.tint);
        EXPECT_EQ(marker.countryMap->depth, c.depth);
        EXPECT_TRUE(marker.isUnLock);
        EXPECT_TRUE(Shown(marker.citiesObj));
    }
}

// Checks that clicking depends on selection alone, while the manager text and the attention effect
// follow the city's status even in an unselected state.
TEST_F(ConquerMapTest, ACityMarkerShowsItsGovernorAndAttentionAndIsClickableOnlyInTheSelectedState)
{
    ConquerZevUIManager* map = OpenMap(SummaryOf({StateOf(1, 0)}), ConfigOf());
    ASSERT_NE(map, nullptr);
    ZevConquerCityListItem& city = *Marker(*map, 1)->conquerCityList[0].Get();
    struct Case
    {
        const char* what;
        int32_t passedBarriers; // of its four
        bool cityPassed;
        const char* governor;
        bool select;
        std::string manager;
        bool attention;
    };
    // The text follows the city's conquered flag and the effect follows its barriers. The third
    // case separates the two: the city is conquered, but only 3 of 4 barriers are passed, so the
    // effect plays.
    const Case cases[] = {
        {"not conquered", 1, false, "", true, Loc("conquerBarrier_NotPass"), true},
        {"conquered, no governor, all passed", 4, true, "", true, Loc("conquerCity_NoneManager"), false},
        {"conquered, a barrier open again", 3, true, "", true, Loc("conquerCity_NoneManager"), true},
        {"in an unselected state", 1, false, "", false, Loc("conquerBarrier_NotPass"), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A real callback is bound so that a null onClick afterwards can only come from the city
        // not being selected.
        city.ZevBindConfigValue(city.city, [](const Ref<ZevCity>&, const Ref<ZevCityDso>&) {});
        // Passed barriers fill the first city first, so the count from 0 to 4 applies to city 0
        // alone.
        auto status = StateOf(1, c.passedBarriers)->stateDeo->cityInfos[0];
        status->isPass = c.cityPassed;
        status->wuJiangName = Text(c.governor);
        city.ZevBindStatusInfo(status, c.select);
        // The effect is given a few frames to start before isPlayed is read.
        StepFrames(5);
        EXPECT_EQ(MapLabelText(city.managerName), c.manager);
        EXPECT_EQ(city.fx->isPlayed, c.attention);
        EXPECT_EQ(city.hitArea->enabled(), c.select);
        EXPECT_EQ(city.clickWrapper->onClick != nullptr, c.select);
        EXPECT_EQ(city.cityIcon->spriteName, "ui_conquer_city1") << "the open picture of the shipped table";
    }
}

// The configuration has 13 states of two cities, while each marker has room for four. The two
// spare city markers must keep id 0 and stay without a city.
TEST_F(ConquerMapTest, AStateConfiguredWithFewerCitiesBindsThoseAndLeavesTheOtherMarkersAsTheyWere)
{
    ConquerZevUIManager* map = OpenMap(SummaryOf({StateOf(1, 0)}), ConfigOf(13, 2));
    ASSERT_NE(map, nullptr);
    const ZevConquerStateListItem& state = *Marker(*map, 1);
    ASSERT_EQ(state.cities.Count(), 2u);
    ASSERT_EQ(state.conquerCityList.size(), 4u);
    EXPECT_EQ(state.conquerCityList[0]->ID(), 11);
    EXPECT_EQ(state.conquerCityList[1]->ID(), 12);
    for (std::size_t i = 2; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(state.conquerCityList[i]->ID(), 0);
        EXPECT_FALSE(state.conquerCityList[i]->city);
        // The summary still carries four cities for the state; matching by place would wrongly
        // give the last two markers a status.
        EXPECT_FALSE(state.conquerCityList[i]->cityStatus) << "statuses match by id, never by place";
    }
}

// State 1 has all 16 barriers passed and state 2 only 5, so the map opens on state 2. Markers 6 to
// 13 have no status and stay locked.
TEST_F(ConquerMapTest, AFiveStateSummaryOpensFiveMarkersAndTheOthersSayLocked)
{
    ConquerZevUIManager* map = OpenMap(
        SummaryOf({StateOf(1, 16, true), StateOf(2, 5), StateOf(3, 0), StateOf(4, 0), StateOf(5, 0)}), ConfigOf());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->currentStateID, 2) << "the first listed state with an open barrier";
    EXPECT_EQ(map->currentFightState->stateSid, 2);
    for (int32_t id = 1; id <= ConquerZevUIManager::StateCount; ++id)
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(Marker(*map, id)->isUnLock, id <= 5);
    }
    // Cleared so that the exact comparison below sees only the toast of this click.
    toasts.clear();
    Marker(*map, 6)->clickWrapper->onClick(Handle<GameObject>());
    EXPECT_EQ(toasts, (std::vector<std::string>{Loc("conquerState_Locked")}));
    EXPECT_EQ(map->currentStateID, 2) << "a locked state is not selected";
}

// Follows the selection from the unconquered state 2 to the conquered state 1, and then clicks
// state 1 a second time.
TEST_F(ConquerMapTest, StateClicksSelectAnotherStateAndReopenOnlyAConqueredOnesDetail)
{
    ConquerZevUIManager* map = OpenMap(SummaryOf({StateOf(1, 16, true), StateOf(2, 5)}), ConfigOf());
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(Shown(map->stateDetailInfoObj));

    ZevConquerStateListItem& unconquered = *Marker(*map, 2);
    unconquered.clickWrapper->onClick(Handle<GameObject>());
    EXPECT_EQ(map->currentStateID, 2);
    EXPECT_FALSE(Shown(map->stateDetailInfoObj)) << "the selected, unconquered state again: nothing";

    Marker(*map, 1)->clickWrapper->onClick(Handle<GameObject>());
    // Selecting another state starts a flight, which is brought to its end before the checks.
    FinishFlight();
    EXPECT_EQ(map->currentStateID, 1);
    EXPECT_TRUE(Shown(map->stateDetailInfoObj)) << "a later selection of a conquered state shows its detail";
    EXPECT_TRUE(Marker(*map, 1)->isSelect);
    EXPECT_FALSE(Marker(*map, 2)->isSelect);
    // Hidden by hand, so that only the second click can be what shows the panel again.
    map->stateDetailInfoObj->SetActive(false);
    Marker(*map, 1)->clickWrapper->onClick(Handle<GameObject>());
    EXPECT_TRUE(Shown(map->stateDetailInfoObj)) << "the selected, conquered state reopens its detail";
}

// With every barrier passed the fallback picks the first listed state, which is conquered. Its
// panel must still stay closed on opening.
TEST_F(ConquerMapTest, TheFirstLoadKeepsAConqueredTargetsDetailHidden)
{
    ConquerZevUIManager* map = OpenMap(SummaryOf({StateOf(1, 16, true), StateOf(2, 16, true)}), ConfigOf());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->currentStateID, 1) << "every barrier passed: the first listed state";
    EXPECT_FALSE(Shown(map->stateDetailInfoObj));
    map->OnZhengZhanZevClick(Variant());
    // Leaves time for a request to go out; without these frames an empty list would prove nothing.
    StepFrames(2);
    EXPECT_TRUE(BarrierRequests().empty()) << "the campaign finds no open city";
}

// The two states get difficulties 3 and 1, so the request shows which one was used.
TEST_F(ConquerMapTest, ACityClickLoadsItsBarriersWithTheFirstStatesDifficultyAndOpensTheBarrierWindow)
{
    // Sub-windows are opened as this recording window, while requested still keeps the name the
    // map asked for.
    redirect = Text("ui_win_b");
    ConquerZevUIManager* map = OpenMap(SummaryOf({StateOf(1, 16, true, 3), StateOf(2, 5, false, 1)}), ConfigOf());
    ASSERT_NE(map, nullptr);
    // State 1 is selected first because only the selected state's cities have a click callback.
    // All its cities are passed, so the click gives the tip and no request.
    map->OnStateZevClick(map->conquerConfigInfo->states[0], map->conquerSummaryInfo->states[0]->stateDeo);
    FinishFlight();

    ZevConquerCityListItem& passed = *Marker(*map, 1)->conquerCityList[0].Get();
    passed.clickWrapper->onClick(Handle<GameObject>());
    EXPECT_EQ(toasts.back(), Loc("conquerCity_passTip"));
    EXPECT_TRUE(BarrierRequests().empty());

    Marker(*map, 2)->clickWrapper->onClick(Handle<GameObject>());
    FinishFlight();
    // With 5 barriers passed, city 21 has all four and city 22 one, so 22 is the open city.
    ZevConquerCityListItem& open = *Marker(*map, 2)->conquerCityList[1].Get();
    ASSERT_EQ(open.ID(), 22);
    open.clickWrapper->onClick(Handle<GameObject>());
    EXPECT_EQ(BarrierRequests(), (std::vector<std::string>{"22/2/3"})) << "difficulty 3 of the first state";

    auto reply = MakeRef<ZevBarrierInfoResp>();
    server->Reply("reqZlzyCityBarriers", reply);
    Settle();
    EXPECT_EQ(requested.back(), "ui_win_ConquerBarrier");
    const auto* barrier = Window<RecordingWindow>("ui_win_b");
    // The parameters are checked in the order in which the barrier window reads them.
    ASSERT_NE(barrier, nullptr);
    ASSERT_EQ(barrier->receivedPars.Count(), 4u);
    EXPECT_EQ(barrier->receivedPars[0].AsShared<ZevBarrierInfoResp>(), reply);
    EXPECT_EQ(barrier->receivedPars[1].AsShared<ZevCity>()->id, 22);
    EXPECT_TRUE(ConquerZevUIManager::ParRefresh(barrier->receivedPars[2]));
    EXPECT_EQ(barrier->receivedPars[3], Variant(false));
    EXPECT_FALSE(ConquerZevUIManager::isEnabelMapMove) << "the map stands still under the barrier window";

    // The refresh action reloads the state it is given.
    ConquerZevUIManager::ParRefresh(barrier->receivedPars[2])(2);
    StepFrames(1);
    // The action was called with state 2, and a new open summary request shows that it reached the
    // map.
    EXPECT_NE(server->Open("reqZlzySummaryInfo"), nullptr);
}

// State 2 has 9 passed barriers: 4 in city 21, 4 in city 22 and 1 in city 23. The campaign
// therefore asks for city 23, with difficulty 2 from state 1.
TEST_F(ConquerMapTest, TheCampaignSelectsTheFightStateAndOpensItsFirstOpenCityWhateverTheCityAsked)
{
    ConquerZevUIManager* map = OpenMap(SummaryOf({StateOf(1, 16, true, 2), StateOf(2, 9)}), ConfigOf());
    ASSERT_NE(map, nullptr);
    map->OnStateZevClick(map->conquerConfigInfo->states[0], map->conquerSummaryInfo->states[0]->stateDeo);
    FinishFlight();
    // State 1 is selected while state 2 is to be fought, so the open city has no status in the
    // selected state and nothing is sent.
    map->ZevClickCity(21);
    EXPECT_TRUE(BarrierRequests().empty()) << "the selected state is not the fight state";
    map->OnZhengZhanZevClick(Variant());
    EXPECT_EQ(map->currentStateID, 2);
    EXPECT_EQ(BarrierRequests(), (std::vector<std::string>{"23/2/2"}));
}
// Presses each button by its registered name, answers its request if it has one, and checks the
// window asked for and the number of its parameters. Calling OnClick also covers the registration
// table, which a direct method call would bypass.
TEST_F(ConquerMapTest, TheButtonsOpenTheConquestsWindowsWithWhatTheirRequestsAnswer)
{
    redirect = Text("ui_win_b");
    struct Case
    {
        const char* button;
        const char* request; // "" sends none
        std::function<void()> answer;
        const char* opens;
        std::size_t pars;
        // Checked only when true; a row with false makes no statement about map movement.
        bool mapStill; // map movement off once it is shown
    };
    const Case cases[] = {
        {"OnRankBtnZevClick", "reqZlzyRank", [this] { server->Reply("reqZlzyRank", MakeRef<ZevRespZlzyRankInfo>()); },
         "ui_win_ConquerRank", 1, true},
        {"OnManagerCenterZevClick", "reqWujiangTeamInfo",
         [this] { server->Reply("reqWujiangTeamInfo", MakeRef<ZevWujiangTeamInfoResp>()); },
         "ui_win_ConquerCenterDetail", 5, true},
        {"OnVisitBtnZevClick", "ZlzyPatrolAreaConfig",
         [this] { server->Reply("ZlzyPatrolAreaConfig", MakeRef<ZevInitConquerLookFor>()); }, "ui_win_ConquerLookFor",
         1, false},
        {"OnexchangeBtnZevClick", "", [] {}, "ui_win_store", 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        // Each case opens a new map, because the previous one was left by the return home at the
        // end of the loop.
        ConquerZevUIManager* map = OpenMap(SummaryOf({StateOf(1, 0)}), ConfigOf());
        ASSERT_NE(map, nullptr);
        requested.clear();
        map->OnClick(Handle<GameObject>(map->gameObject()), Text(c.button));
        if (*c.request)
        {
            (void)engine.RunUntil([&] { return server->Open(c.request) != nullptr; }, DefaultFrameBound);
            ASSERT_NE(server->Open(c.request), nullptr);
            // The patrol request is left out of this check; only the other messages are read as
            // ServerAccept.
            if (std::string(c.request) != "ZlzyPatrolAreaConfig")
            {
                EXPECT_EQ(static_cast<const ServerAccept*>(server->Open(c.request)->message.get())->accStr, "p7");
            }
            c.answer();
        }
        Settle();
        ASSERT_FALSE(requested.empty());
        EXPECT_EQ(requested.back(), c.opens);
        const auto* opened = Window<RecordingWindow>("ui_win_b");
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->receivedPars.Count(), c.pars);
        if (c.mapStill)
        {
            EXPECT_FALSE(ConquerZevUIManager::isEnabelMapMove);
        }
        if (std::string(c.opens) == "ui_win_store")
        {
            EXPECT_EQ(opened->receivedPars[0], Variant("zlzy"));
        }
        if (std::string(c.opens) == "ui_win_ConquerCenterDetail")
        {
            EXPECT_EQ(opened->receivedPars[0].AsShared<ZevConquerConfigInfo>(), map->conquerConfigInfo);
            EXPECT_EQ(opened->receivedPars[3].AsHandle<ConquerZevUIManager>().Get(), map);
            EXPECT_FALSE(Shown(map->windows)) << "the map's buttons hide under the centre detail";
            // Its close reloads the chosen state and shows the buttons again.
            ConquerZevUIManager::ParRefresh(opened->receivedPars[2])(map->currentStateID);
            EXPECT_TRUE(Shown(map->windows));
            StepFrames(1);
            ASSERT_NE(server->Open("reqZlzySummaryInfo"), nullptr);
            // Answered so that no summary request stays open for the next case.
            server->Reply("reqZlzySummaryInfo", SummaryOf({StateOf(1, 0)}));
        }
        controller->ReturnHome();
        Settle();
    }
}

// Covers the movement flag through one full round of the rule view, then checks that a second
// click reuses the same view.
TEST_F(ConquerMapTest, TheRulesStopTheMapShowTheConquestRuleAndTheirHideMovesItAgain)
{
    // Registered first, since the view's hide has to reach the map's movement flag through the
    // hooks.
    RegisterNationWarHooks();
    ConquerZevUIManager* map = OpenMap(SummaryOf({StateOf(1, 0)}), ConfigOf());
    ASSERT_NE(map, nullptr);
    map->OnRuleBtnZevClick(Variant());
    EXPECT_FALSE(ConquerZevUIManager::isEnabelMapMove);
    // The view is made some frames after the click, and its handle is stored only then.
    ASSERT_TRUE(engine.RunUntil([&] { return map->ruleView.Get() != nullptr; }, DefaultFrameBound));
    auto* view = map->ruleView->GetComponent<ZevRuleView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title->text(), "逐鹿规则") << "rule 23 of the shipped table";
    view->Hide();
    EXPECT_TRUE(ConquerZevUIManager::isEnabelMapMove);
    map->OnRuleBtnZevClick(Variant());
    StepFrames(2);
    // Comparing the component's address proves reuse; a newly made view would have the same title.
    EXPECT_EQ(map->ruleView->GetComponent<ZevRuleView>(), view) << "made once, shown again";
}

} // namespace
} // namespace zev::testing
