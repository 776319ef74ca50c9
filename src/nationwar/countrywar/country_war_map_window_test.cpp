// The war map from its packed template: the opening from "InitCountryWar", the clock step by step with its
// targeted and full refreshes and their in-flight marks, the touch trace of the map camera, the march drawing
// and the camera moves.

#include "engine/input/input_driver.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "engine/ui/slider.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_system.h"
#include "nationwar/countrywar/country_war_city_item.h"
#include "nationwar/countrywar/country_war_event_item.h"
#include "nationwar/countrywar/country_war_map_testing.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "nationwar/countrywar/country_war_world_event_item.h"
#include "nationwar/countrywar/country_war_world_event_list.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/nation_war_task.h"
#include "ui/ui_event.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// The list holds the same refs that the caller passed in, not clones, so a test that keeps its own
// ref to a team sees the countdown, the marks and the merged replies on that very object. Several
// tests below check their local teams that way instead of looking them up in the map.
List<Ref<CountryWarFormation>> Teams(std::initializer_list<Ref<CountryWarFormation>> teams)
{
    auto list = List<Ref<CountryWarFormation>>::New();
    for (const auto& t : teams)
        list.Add(t);
    return list;
}

// Shares its records with the caller as Teams does, which is why the clock test can read leaveTime
// and NeedRefresh straight from the cities it passed in.
List<Ref<CountryWarCity>> Cities(std::initializer_list<Ref<CountryWarCity>> cities)
{
    auto list = List<Ref<CountryWarCity>>::New();
    for (const auto& c : cities)
        list.Add(c);
    return list;
}

class CountryWarMapWindowTest : public CountryWarMapTest
{
protected:
    /// Answers every open targeted refresh with the record asked about, unchanged.
    void AnswerTargeted()
    {
        // One answered request can let the next one go out, so the loop steps a frame and looks
        // again until a frame finds neither request open. The bound of 20 frames ends the loop if
        // answers keep causing new requests.
        for (int guard = 0; guard < 20; ++guard)
        {
            StepFrames(1);
            bool any = false;
            if (auto s = server->Open("CountryWarRefreshFormation"))
            {
                const auto* req = static_cast<const CountryWarRefreshFormationReq*>(s->message.get());
                for (const auto& t : CountryWarHelper::CountryWarFormationList())
                    if (t->formation->name == req->formationName)
                    {
                        // The answer is a separate record with NeedRefresh cleared. Changing the
                        // stored team directly would clear its mark before the reply had gone
                        // through the map's own merge, and replying with the mark still set could
                        // make the map ask again.
                        auto copy = MakeRef<CountryWarFormation>();
                        copy->CopyFrom(t);
                        copy->NeedRefresh = false;
                        server->Reply<CountryWarFormation>("CountryWarRefreshFormation", copy);
                    }
                any = true;
            }
            if (auto s = server->Open("CountryWarRefreshCity"))
            {
                const auto* req = static_cast<const CountryWarRefreshCityReq*>(s->message.get());
                // The city's answer is built new from the requested id with 1 as its second value.
                // It does not copy the stored city as the team branch does, so don't rely on a
                // city keeping its other values through this helper.
                server->Reply<CountryWarCity>("CountryWarRefreshCity", WarCity(req->cityId, 1));
                any = true;
            }
            if (!any)
                return;
        }
    }
};

// The first team stands in city 2 while the first city in the list is city 1. That tells apart a
// camera that follows the selected team from one that simply takes the first city.
TEST_F(CountryWarMapWindowTest, TheOpeningFillsTheWarStatePlacesTheCitiesAndSelectsTheFirstTeam)
{
    auto init = Init(Teams({WarTeam("0", 0, 2), WarTeam("1", 0, 1)}), Cities({WarCity(1, 1), WarCity(2, 2)}));
    MapWindow* map = OpenMap(init);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_CountryWar");
    EXPECT_EQ(CountryWarHelper::CountryWarFormationList().Count(), 2u);
    EXPECT_EQ(CountryWarHelper::HalfNeighborCityMoveTime(), 30'000);
    EXPECT_EQ(CountryWarZevUIManager::m_AttackCosArmyToken, 2);
    EXPECT_EQ(CountryWarZevUIManager::m_RefreshWaitTime, 20'000);
    ASSERT_EQ(map->m_CityItems.size(), 2u);
    const Vector3 at = map->m_CityItems[2]->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 100);
    EXPECT_FLOAT_EQ(at.y, 40);
    EXPECT_EQ(map->m_CurTeamFormation->formation->name, "0");
    EXPECT_EQ(map->m_LastLocationCityId, 2);
    // The first team's city is the camera's target; the move eases there on real time.
    EXPECT_FALSE(CountryWarZevUIManager::m_IsEnabelMapMove) << "input waits for the camera";
    // The wait is bounded by DefaultFrameBound, so a camera move that never ends fails the test
    // instead of hanging it.
    ASSERT_TRUE(engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound));
    EXPECT_TRUE(CountryWarZevUIManager::m_IsEnabelMapMove);
    const Vector3 cam = map->m_CfwCam->transform().position();
    // City 2 lies at x 100, but the limits may stop the camera short of that, so the expected
    // value goes through the same clamp as the move itself.
    EXPECT_FLOAT_EQ(cam.x, std::clamp(100.0f, map->m_LeftLimit, map->m_RightLimit));
}

TEST_F(CountryWarMapWindowTest, TheClockStepsAtMostOnceASecondAndAsksAboutWhatRanOutAtTheNextStep)
{
    // The march goes from city 1 to city 2 with 500 ms left. With 1,250 ms taken off in one clock
    // step it lands below zero, city 1 lands exactly on zero and city 3 stays well above it, so
    // one step covers all three outcomes.
    auto marching = WarTeam("0", 1, 1, 500, 2);
    auto standing = WarTeam("1", 0, 1);
    auto fallen = WarTeam("2", 2, 1);
    fallen->reviveTime = 3'000;
    auto exact = WarCity(1, 1, 1'250);
    auto late = WarCity(2, 2, 1'000);
    auto slow = WarCity(3, 3, 5'000);
    MapWindow* map = OpenMap(Init(Teams({marching, standing, fallen}), Cities({exact, late, slow})));
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound));
    // Notices may already have been raised during the opening, so the loop compares the growth
    // since this point and not the absolute count.
    const int ticks = tickNotices;
    // The clock measures from this start time. Setting it to now drops the real time spent on the
    // opening and the camera move, which would otherwise be counted into the first step and shift
    // every expected value. The later clock tests do the same for the same reason.
    map->m_RefreshStartTime = Time::realTimeAsDouble();

    struct Expect
    {
        float step;
        int64_t slowLeft, marchLeft, reviveLeft;
        int ticks;
        int formationAsks, cityAsks;
    };
    // The rows build on each other and must stay in this order. City 3 goes 5,000 - 1,250 = 3,750
    // and then 3,750 - 1,000 = 2,750. The march goes 500 - 1,250 = -750 and stays there, because a
    // time that has run out is not counted down further.
    const Expect steps[] = {
        {0.75f, 5'000, 500, 3'000, 0, 0, 0}, // below a second: nothing
        {0.5f, 3'750, -750, 1'750, 1, 0, 0}, // 1.25 s at once; what ran out is asked next step
        {1.0f, 2'750, -750, 750, 2, 1, 1},   // the march ran out; city 2 went below 0, city 1 stands at 0
    };
    for (const Expect& e : steps)
    {
        Step(e.step);
        EXPECT_EQ(slow->leaveTime, e.slowLeft) << e.step;
        EXPECT_EQ(marching->nextCityTime, e.marchLeft) << e.step;
        EXPECT_EQ(fallen->reviveTime, e.reviveLeft) << e.step;
        EXPECT_EQ(tickNotices - ticks, e.ticks) << e.step;
        EXPECT_EQ(server->Count("CountryWarRefreshFormation"), e.formationAsks) << e.step;
    }
    EXPECT_EQ(exact->leaveTime, 0);
    EXPECT_FALSE(exact->NeedRefresh) << "exactly 0 sets no mark";
    // City 2 went 1,000 - 1,250 = -250, below zero, and that is what sets the mark. City 1 ended
    // at 1,250 - 1,250 = 0 and is left alone.
    EXPECT_TRUE(late->NeedRefresh);
    server->Reply<CountryWarFormation>("CountryWarRefreshFormation", WarTeam("0", 0, 2));
    StepFrames(1);
    // Only one city request exists, for city 2, which confirms that the city standing at exactly 0
    // was not asked about.
    ASSERT_EQ(SentOf<CountryWarRefreshCityReq>("CountryWarRefreshCity").size(), 1u);
    EXPECT_EQ(SentOf<CountryWarRefreshCityReq>("CountryWarRefreshCity")[0]->cityId, 2);
    EXPECT_EQ(marching->status, 0) << "the reply merged into the stored team";
    EXPECT_EQ(marching->currentCity, 2);
}

TEST_F(CountryWarMapWindowTest, AFullRefreshRunsEveryRefreshSecondsAndSuppressesTheTargetedOnesWhileInFlight)
{
    // 19,500 ms is chosen to run out on the same step as the 20 s full refresh: 19 steps leave
    // 500, and the twentieth gives -500. The team's own request would be due one step later, when
    // the full one is already in flight.
    auto team = WarTeam("0", 1, 1, 19'500, 2);
    MapWindow* map = OpenMap(Init(Teams({team}), Cities({WarCity(1, 1), WarCity(2, 2)}), 20));
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound));
    map->m_RefreshStartTime = Time::realTimeAsDouble();
    for (int i = 0; i < 19; ++i)
        Step(1.0f);
    EXPECT_EQ(server->Count("CountryWarRefresh"), 0);
    Step(1.0f);
    EXPECT_EQ(server->Count("CountryWarRefresh"), 1) << "20 s of clock steps";
    // Two further steps are taken because a targeted request goes out the step after the time runs
    // out. Without them a count of 0 would only show that the request was not due yet.
    Step(1.0f);
    Step(1.0f);
    EXPECT_TRUE(team->NeedRefresh);
    // The team is marked as needing a refresh but not as being in one, since nothing was sent for
    // it. The full reply must therefore clear NeedRefresh itself, which is checked after the
    // reply.
    EXPECT_FALSE(team->InRefresh);
    EXPECT_EQ(server->Count("CountryWarRefreshFormation"), 0) << "suppressed while the full refresh is in flight";

    auto reply = MakeRef<CountryWarRefreshResp>();
    reply->myFormations.Add(WarTeam("0", 0, 2));
    reply->cities.Add(WarCity(2, 1));
    // With 90,000 ms left, this event cannot run out during the 20 steps that follow the reply.
    reply->worldEvents.Add(WorldEvent(2, 90'000, 7));
    reply->timeStatus = 1;
    server->Reply<CountryWarRefreshResp>("CountryWarRefresh", reply);
    StepFrames(1);
    EXPECT_EQ(team->status, 0);
    EXPECT_FALSE(team->NeedRefresh);
    EXPECT_EQ(map->m_CurRefreshWaitTime, 0);
    EXPECT_EQ(map->m_InitCountryWarResp->worldEvents.Count(), 1u);
    EXPECT_EQ(CountryWarHelper::CountryWarStatus(), 1);
    // The wait counts from the reply, not from the request. Two steps passed while the request was
    // in flight, so counting from the request would send the next one after 18 steps, and this
    // loop of 19 would catch it.
    for (int i = 0; i < 19; ++i)
        Step(1.0f);
    EXPECT_EQ(server->Count("CountryWarRefresh"), 1);
    Step(1.0f);
    EXPECT_EQ(server->Count("CountryWarRefresh"), 2) << "20 s after the last reply";
}

// The chain has three stages: the expired event is asked about, its reply only sets marks, and the
// following clock step turns those marks into requests for the team and the city. Each stage is
// checked before the next step is taken.
TEST_F(CountryWarMapWindowTest, AWorldEventReplyMarksItsCityAndTheTeamsStandingThereForTheNextStep)
{
    auto there = WarTeam("0", 0, 12);
    // This team stands in city 1, the place of the event that ran out. It must stay unmarked,
    // because the marks follow the event in the reply, which names 12, and not the one it
    // replaces.
    auto elsewhere = WarTeam("1", 0, 1);
    auto init = Init(Teams({there, elsewhere}), Cities({WarCity(1, 1), WarCity(12, 2)}));
    init->worldEvents.Add(WorldEvent(1, 0, 1)); // ran out: asked at the first step
    MapWindow* map = OpenMap(init);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound));
    map->m_RefreshStartTime = Time::realTimeAsDouble();
    Step(1.0f);
    ASSERT_EQ(server->Count("CountryWarRefreshWorldEvent"), 1);
    Step(1.0f);
    EXPECT_EQ(server->Count("CountryWarRefreshWorldEvent"), 1) << "one in flight at a time";
    auto reply = MakeRef<CountryWarRefreshWorldEventResp>();
    // The last value, 1, equals that of the event set at the opening, so the reply overwrites that
    // entry instead of adding a second one. The check on worldEvents[0] below depends on this.
    reply->worldEvents.Add(WorldEvent(12, 60'000, 1));
    server->Reply<CountryWarRefreshWorldEventResp>("CountryWarRefreshWorldEvent", reply);
    StepFrames(1);
    EXPECT_TRUE(there->NeedRefresh);
    EXPECT_FALSE(elsewhere->NeedRefresh);
    EXPECT_EQ(map->m_InitCountryWarResp->worldEvents[0]->leaveTime, 60'000) << "merged by start time";
    Step(1.0f);
    ASSERT_EQ(SentOf<CountryWarRefreshFormationReq>("CountryWarRefreshFormation").size(), 1u);
    EXPECT_EQ(SentOf<CountryWarRefreshFormationReq>("CountryWarRefreshFormation")[0]->formationName, "0");
    // The team's request is answered first, and the city's request is read only once no targeted
    // request is left open.
    AnswerTargeted();
    const auto cityAsks = SentOf<CountryWarRefreshCityReq>("CountryWarRefreshCity");
    ASSERT_EQ(cityAsks.size(), 1u);
    EXPECT_EQ(cityAsks[0]->cityId, 12);
}

TEST_F(CountryWarMapWindowTest, ATeamIsAskedAgainAfterAnErrorButNotAfterAnEndWithoutCallbackUntilAFullRefresh)
{
    // The march already has 0 left at the opening, so it is asked about at the very first step.
    // Unlike a time that runs out while the map is open, it needs no earlier step to be noticed.
    auto team = WarTeam("0", 1, 1, 0, 2);
    // The full refresh comes every 5 s here. Steps 1 and 2 each send a team request, steps 3 and 4
    // send none, and step 5 sends the full refresh. Adding or removing a Step call above that
    // point moves it.
    MapWindow* map = OpenMap(Init(Teams({team}), Cities({WarCity(1, 1), WarCity(2, 2)}), 5));
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound));
    map->m_RefreshStartTime = Time::realTimeAsDouble();
    Step(1.0f);
    ASSERT_EQ(server->Count("CountryWarRefreshFormation"), 1);
    server->Fail("CountryWarRefreshFormation", "908");
    StepFrames(1);
    EXPECT_FALSE(team->InRefresh) << "the error callback clears the mark";
    Step(1.0f);
    EXPECT_EQ(server->Count("CountryWarRefreshFormation"), 2) << "asked again at the next step";

    server->Drop("CountryWarRefreshFormation"); // 911 and the like end without a callback
    StepFrames(1);
    // InRefresh is cleared by the reply or error callback. A request that ends without either
    // leaves it set, and while it is set the team is not asked about again.
    EXPECT_TRUE(team->InRefresh);
    Step(1.0f);
    Step(1.0f);
    EXPECT_EQ(server->Count("CountryWarRefreshFormation"), 2) << "held until the full refresh merges the record";
    Step(1.0f); // 5 s: the full refresh
    ASSERT_EQ(server->Count("CountryWarRefresh"), 1);
    auto reply = MakeRef<CountryWarRefreshResp>();
    // The reply repeats the record the map opened with, still with 0 left. The third request that
    // follows can therefore only come from the released mark, not from changed data.
    reply->myFormations.Add(WarTeam("0", 1, 1, 0, 2));
    server->Reply<CountryWarRefreshResp>("CountryWarRefresh", reply);
    StepFrames(1);
    EXPECT_FALSE(team->InRefresh) << "the merge releases the mark";
    Step(1.0f);
    EXPECT_EQ(server->Count("CountryWarRefreshFormation"), 3);
}

TEST_F(CountryWarMapWindowTest, RepliesAfterTheMapClosedClearTheirMarksAndApplyNothing)
{
    // The local ref keeps the team alive after closing has emptied the war state, so its mark and
    // its city can still be read once the late reply arrives.
    auto team = WarTeam("0", 1, 1, 0, 2);
    auto init = Init(Teams({team}), Cities({WarCity(1, 1)}));
    init->personEvent->eventId = 3;
    init->personEvent->leaveTime = 0;
    MapWindow* map = OpenMap(init);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound));
    map->m_RefreshStartTime = Time::realTimeAsDouble();
    Step(1.0f);
    ASSERT_EQ(server->Count("CountryWarRefreshFormation"), 1);
    map->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_EQ(CountryWarHelper::CountryWarFormationList().Count(), 0u) << "the visit's state is gone";
    // The reply would move the team to city 2 with status 0. Since it arrives after the close, the
    // callback may clear InRefresh but must neither change the record nor put the team back into
    // the emptied list.
    server->Reply<CountryWarFormation>("CountryWarRefreshFormation", WarTeam("0", 0, 2));
    StepFrames(1);
    EXPECT_FALSE(team->InRefresh);
    EXPECT_EQ(team->currentCity, 1) << "nothing applied";
    EXPECT_EQ(CountryWarHelper::CountryWarFormationList().Count(), 0u);
}

TEST_F(CountryWarMapWindowTest, TheArmyTokenLabelsShowTheCountAndTheMinutesAndSecondsOfTheNextToken)
{
    auto init = Init(Teams({WarTeam("0", 0, 1)}), Cities({WarCity(1, 1)}));
    init->armyToken = 2;
    init->nextArmyTokenRecoverTime = 3'725'000; // 1 h 2 min 5 s: the hours are not shown
    init->armyTokenRecoverTime = 3'600'000 * 2;
    MapWindow* map = OpenMap(init);
    ASSERT_NE(map, nullptr);
    // Both labels are read right after the opening, before any clock step, because one counted
    // second would already turn 02:05 into 02:04. The 5 in the text is the maximum number of
    // tokens.
    EXPECT_EQ(map->m_ArmyTokenInfoLabel->text(), "2/5");
    EXPECT_EQ(map->m_ArmyTokenRecoverTimeLabel->text(), "02:05");
}

TEST_F(CountryWarMapWindowTest, TheWorldEventRowsCountDownWithTheClockAndATapAsksForTheEventDetail)
{
    auto init = Init(Teams({WarTeam("0", 0, 1)}), Cities({WarCity(1, 1)}));
    init->worldEvents.Add(WorldEvent(1, 3'725'000, 1));
    // 90,000,000 ms is 25 hours, so this event stays listed throughout and its row can be tapped
    // at the end.
    init->worldEvents.Add(WorldEvent(12, 90'000'000, 2));
    MapWindow* map = OpenMap(init);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound));
    CountryWarWorldEventList* list = map->m_WorldEvetnList.Get();
    ASSERT_NE(list, nullptr);
    std::vector<CountryWarWorldEventItem*> rows;
    for (const Handle<GameObject>& row : list->ZevItems())
        if (row && row->activeSelf())
            rows.push_back(row->GetComponent<CountryWarWorldEventItem>());
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(rows[0] && rows[0]->m_EventItem);
    EXPECT_EQ(rows[0]->m_EventItem->m_EventName->text(), "plague");
    map->m_RefreshStartTime = Time::realTimeAsDouble();
    Step(1.0f);
    EXPECT_EQ(map->m_InitCountryWarResp->worldEvents[0]->leaveTime, 3'724'000);
    // 3,725,000 - 1,000 = 3,724,000 ms, which is 1 h 2 min 4 s. Event rows show the hours, unlike
    // the army token label, which drops them.
    EXPECT_EQ(rows[0]->m_EventItem->m_TimeLabel->text(), "01:02:04") << "shown again at the step";

    OnClickWrapper* click = rows[1]->m_EventItem->m_EventClickWrapper.Get();
    ASSERT_NE(click, nullptr);
    click->onClick(Handle<GameObject>(click->gameObject()));
    StepFrames(2);
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_CountryWarEventDetail"}));
}

TEST_F(CountryWarMapWindowTest, AnEmptyPersonalEventAndFullTokensAskNothingAndAStaleEncounterHintHides)
{
    auto init = Init(Teams({WarTeam("0", 0, 1)}), Cities({WarCity(1, 1)}));
    init->nextArmyTokenRecoverTime = 0;
    MapWindow* map = OpenMap(init);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound));
    map->m_RefreshStartTime = Time::realTimeAsDouble();
    Step(1.0f);
    // What runs out is normally asked about one step later, so a single step would not prove that
    // nothing is asked.
    Step(1.0f);
    EXPECT_EQ(server->Count("CountryWarRefreshPersonEvent"), 0) << "event 0 with 0 left";
    EXPECT_EQ(CountryWarHelper::CountryWarArmyTokenCount(), 5);
    EXPECT_EQ(CountryWarHelper::CountryWarNextArmyTokenRecoverTime(), 0) << "not counted at the maximum";

    // The encounter flag is set by hand although the personal event is empty, which makes the hint
    // stale. The tap finds no event behind it, so it clears the flag and hides the hint.
    CountryWarHelper::SetExistEncounter(true);
    map->CheckEncounter(true);
    ASSERT_TRUE(map->m_EncounterHint->activeSelf());
    map->OnPersonEventClick(CountryWarHelper::CountryWarPersonEvent());
    StepFrames(2);
    EXPECT_FALSE(CountryWarHelper::ExistEncounter());
    EXPECT_FALSE(map->m_EncounterHint->activeSelf());
    EXPECT_TRUE(requested.empty()) << "nothing opens";
}

TEST_F(CountryWarMapWindowTest, TheButtonsAskForTheirWindowsByNameAndTheCountryTaskOnlyOnStatusOne)
{
    MapWindow* map = OpenMap(Init(Teams({WarTeam("0", 0, 1)}), Cities({WarCity(1, 1)})));
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound));
    const std::pair<void (MapWindow::*)(const Variant&), const char*> buttons[] = {
        {&MapWindow::OnFightRecordBtnZevClick, "ui_win_CountryWarFightRecord"},
        {&MapWindow::OnFightRewardBtnZevClick, "ui_win_CountryWarFightReward"},
        {&MapWindow::OnChangeFormationBtnZevClick, "ui_win_CountryWarTeamFormation"},
        {&MapWindow::OnCountryDailyTaskZevClick, "ui_win_CountryDailyTask"},
    };
    for (const auto& [handler, window] : buttons)
    {
        // The list is emptied before each press, so every comparison covers that button alone and
        // would also catch a second window being requested.
        requested.clear();
        (map->*handler)(Variant());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(requested, (std::vector<std::string>{window}));
    }

    // Here the window depends on the server's answer, so the test waits for the open request, then
    // replies with the status. The status 3 run expects exactly one toast, and the toast list is
    // not cleared between the runs.
    for (int32_t status : {3, 1})
    {
        requested.clear();
        map->OnCountryTaskZevClick(Variant());
        ASSERT_TRUE(engine.RunUntil([this] { return server->Open("initCountryTask") != nullptr; }, DefaultFrameBound));
        auto reply = MakeRef<ZevInitCountryTaskVitalityBox>();
        reply->status = status;
        server->Reply<ZevInitCountryTaskVitalityBox>("initCountryTask", reply);
        ASSERT_TRUE(Settle());
        if (status == 1)
            EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_CountryTask"}));
        else
        {
            EXPECT_TRUE(requested.empty());
            EXPECT_EQ(toasts, (std::vector<std::string>{"CountryWar_ContryTaskStatus3"}));
        }
    }
}

TEST_F(CountryWarMapWindowTest, TheMarchIsDrawnFromTheTimeLeftOfTheWholeOrTheHalfRoad)
{
    CountryWarHelper::SetNeighborCityMoveTime(60'000);
    CountryWarHelper::SetHalfNeighborCityMoveTime(30'000);
    struct Case
    {
        int32_t from, to;
        int64_t left;
        bool half;
        float curX, curY, targetX, targetY, seconds;
        bool reverse;
    };
    // City 1 lies at (0, 0) and city 2 at (100, 40). With 15 of 60 s left, three quarters of the
    // road is done, giving (75, 30). On the half road the target is the midpoint (50, 20) and the
    // whole time is 30 s, so 15 s left gives (25, 10). With 90 of 60 s left the share is 1 - 1.5 =
    // -0.5, giving (-50, -20): the share is not clamped.
    const Case cases[] = {
        {1, 2, 15'000, false, 75, 30, 100, 40, 15, false},
        {1, 2, 15'000, true, 25, 10, 50, 20, 15, false},
        {1, 2, 60'000, false, 0, 0, 100, 40, 60, false},
        {2, 1, 30'000, false, 50, 20, 0, 0, 30, true},
        {1, 2, 0, true, 50, 20, 50, 20, 0, false},
        {1, 2, 90'000, false, -50, -20, 100, 40, 90, false}, // a fault of the server, drawn behind the origin
    };
    for (const Case& c : cases)
    {
        const CountryWarTeamMoveInfo m = MapWindow::CalculatePosition(c.from, c.to, c.left, c.half);
        EXPECT_FLOAT_EQ(m.m_CurrentPos.x, c.curX) << c.left;
        EXPECT_FLOAT_EQ(m.m_CurrentPos.y, c.curY) << c.left;
        EXPECT_FLOAT_EQ(m.m_TargetPos.x, c.targetX) << c.left;
        EXPECT_FLOAT_EQ(m.m_TargetPos.y, c.targetY) << c.left;
        EXPECT_FLOAT_EQ(m.m_DurationTime, c.seconds) << c.left;
        EXPECT_EQ(m.m_Reverse, c.reverse) << c.left;
    }
    // The share of the road is the time left over the move time, so a move time of 0 needs its own
    // branch. Without it, 0 over 0 would give no usable position.
    CountryWarHelper::SetNeighborCityMoveTime(0);
    const CountryWarTeamMoveInfo zero = MapWindow::CalculatePosition(1, 2, 0, false);
    EXPECT_FLOAT_EQ(zero.m_CurrentPos.x, 100) << "a move time of 0 stands the team at the target";
    EXPECT_FLOAT_EQ(zero.m_CurrentPos.y, 40);
}

TEST_F(CountryWarMapWindowTest, TheSelectedTeamsMarkerMarchesStandsAtTheMidpointWhenHeldAndHidesInItsCity)
{
    auto team = WarTeam("0", 1, 1, 15'000, 2);
    MapWindow* map = OpenMap(Init(Teams({team}), Cities({WarCity(1, 1), WarCity(2, 2)})));
    ASSERT_NE(map, nullptr);
    GameObject* marker = map->m_SkeletonObj.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf());
    ui::TweenPosition* tween = map->m_SkeletonTween.Get();
    ASSERT_NE(tween, nullptr);
    // 15 s left of a 60 s road puts the start at 75 of 100, the same sum as in the first case of
    // CalculatePosition. The tween then covers the remaining 25 in those 15 s.
    EXPECT_FLOAT_EQ(tween->from.x, 75);
    EXPECT_FLOAT_EQ(tween->to.x, 100);
    EXPECT_FLOAT_EQ(tween->duration, 15);
    EXPECT_TRUE(tween->enabled());
    EXPECT_FLOAT_EQ(map->m_MapTargetPosition.x, 75);

    // The marker is checked straight after the update with no frame between, so UpdateFormation
    // has to redraw it within the call. Status 4 uses the half road with 0 left, which is its end
    // at (50, 20).
    CountryWarHelper::UpdateFormation(WarTeam("0", 4, 1, 0, 2)); // held by the personal event
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(tween->enabled()) << "it stands";
    EXPECT_FLOAT_EQ(marker->transform().localPosition().x, 50);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().y, 20);

    CountryWarHelper::UpdateFormation(WarTeam("0", 0, 2));
    EXPECT_FALSE(marker->activeSelf());
    // The camera target moves along with the hidden marker, to city 2's own position, so a later
    // camera move goes to where the team now stands.
    EXPECT_FLOAT_EQ(map->m_MapTargetPosition.x, 100);
    EXPECT_EQ(map->m_LastLocationCityId, 2);
}

TEST_F(CountryWarMapWindowTest, TheTeamPanelShowsTheBuffsOfItsCityAndCountryAndAnEmptyBarForNoForce)
{
    auto buffed = WarCity(1, 1);
    buffed->buff = MakeRef<CountryWarCityBuff>();
    buffed->buff->buffType = 3;
    buffed->buff->buffVal = 15;
    MapWindow* map = OpenMap(Init(Teams({WarTeam("0", 0, 1), WarTeam("1", 0, 2)}), Cities({buffed, WarCity(2, 2)})));
    ASSERT_NE(map, nullptr);
    CountryWarSelectTeamInfo* panel = map->m_CurSelectTeamInfo.Get();
    ASSERT_NE(panel, nullptr);
    struct Case
    {
        const char* team;
        int32_t status, city, maxForce, protectBuff;
        const char* buffText;
        float fill;
    };
    // The fill is the team's force over maxForce, 0.8 when the maximum is 100. A maximum of 0 must
    // give 0 and not a division by zero. The country's protectBuff adds its text without any city
    // buff, as the last case shows.
    const Case cases[] = {
        {"0", 0, 1, 100, 0, "buff3 +15\n", 0.8f},
        {"0", 1, 1, 100, 0, "", 0.8f}, // on the march the city's buff does not count
        {"1", 0, 2, 0, 0, "", 0.0f},   // no force at all: an empty bar
        {"1", 0, 2, 100, 20, "guard 20\n", 0.8f},
    };
    for (const Case& c : cases)
    {
        auto country = MakeRef<CountryWarCountry>();
        country->countryId = 1;
        country->protectBuff = c.protectBuff;
        CountryWarSituationZevUIManager::Touch();
        CountryWarSituationZevUIManager::m_MyCountryInfo = country;
        // Each case binds a new record that is not in the stored list, so the panel has to show
        // what it is given and not look the team up by name.
        auto team = WarTeam(c.team, c.status, c.city);
        team->maxForce = c.maxForce;
        panel->BindValue(team);
        EXPECT_EQ(panel->m_FormationBuff->text(), c.buffText) << c.team << c.status << c.protectBuff;
        EXPECT_EQ(panel->m_HasBuff, std::string(c.buffText).size() > 0);
        EXPECT_EQ(panel->m_BuffBtn->activeSelf(), panel->m_HasBuff);
        EXPECT_FLOAT_EQ(panel->m_ForceSlider->value(), c.fill);
        panel->OnPress(true);
        EXPECT_EQ(panel->m_BuffWindow->activeSelf(), panel->m_HasBuff) << "pressing shows a buff only";
        panel->OnPress(false);
        EXPECT_FALSE(panel->m_BuffWindow->activeSelf());
    }
    // These checks use the country left behind by the last pass of the loop, with countryId 1 and
    // no ally set yet.
    EXPECT_TRUE(MapWindow::IsSelfCity(1));
    EXPECT_FALSE(MapWindow::IsSelfCity(2));
    EXPECT_FALSE(MapWindow::IsAllyCity(2));
    CountryWarSituationZevUIManager::m_MyCountryInfo->alliedCountry = 2;
    EXPECT_TRUE(MapWindow::IsAllyCity(2));
    CountryWarSituationZevUIManager::m_MyCountryInfo = nullptr;
    EXPECT_FALSE(MapWindow::IsSelfCity(1)) << "no own country named yet";
}

// The result is 2 for fingers moving apart, 1 for moving together and 0 for neither. It compares
// squared distances: 100 to 110 is 12,100 - 10,000 = 2,100, well past 50, while (10, 0) to (10, 5)
// is only 125 - 100 = 25. Because of the squares, fingers 10 apart must spread to about 12.25,
// while fingers 100 apart need only a quarter of a pixel.
TEST_F(CountryWarMapWindowTest, PinchDirectionHasAMarginOfFiftySquaredPixels)
{
    struct Case
    {
        Vector2 o1, o2, n1, n2;
        int32_t expected;
    };
    const Case cases[] = {
        {{0, 0}, {100, 0}, {0, 0}, {110, 0}, 2},  {{0, 0}, {100, 0}, {0, 0}, {90, 0}, 1},
        {{0, 0}, {10, 0}, {0, 0}, {10, 5}, 0},    // 25 more
        {{0, 0}, {5, 5}, {0, 0}, {10, 0}, 0},     // exactly 50 more
        {{0, 0}, {10, 0}, {0, 0}, {5, 5}, 0},     // exactly 50 less
        {{0, 0}, {10, 0}, {0, 0}, {12.3f, 0}, 2}, // just past
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapWindow::IsEnlarge(c.o1, c.o2, c.n1, c.n2), c.expected) << c.n2.x << "," << c.n2.y;
}

class CountryWarMapTouchTest : public CountryWarMapWindowTest
{
protected:
    // Input is blocked while the opening camera move runs, so touches sent earlier would be
    // ignored. Returns null if the map does not open or the camera does not settle, and each
    // caller must assert on it.
    MapWindow* OpenStill()
    {
        MapWindow* map = OpenMap(Init(Teams({WarTeam("0", 0, 1)}), Cities({WarCity(1, 1)})));
        if (!map || !engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound))
            return nullptr;
        return map;
    }
    Vector3 Cam(MapWindow& map) const { return map.m_CfwCam->transform().position(); }
    float Size(MapWindow& map) const { return map.m_PlayerCamera->orthographicSize; }
};

TEST_F(CountryWarMapTouchTest, OneFingerPansTheMapAtHalfTheFingersMoveTimesTheSpeedWithinTheLimits)
{
    MapWindow* map = OpenStill();
    ASSERT_NE(map, nullptr);
    // Wide limits are set by hand so that the first pan is not cut short and the expected numbers
    // don't depend on the map's own limits.
    map->m_LeftLimit = -640;
    map->m_RightLimit = 640;
    map->m_Downlimit = -400;
    map->m_Uplimit = 400;
    map->m_CfwCam->transform().SetPosition(Vector3{0, 0, 0});
    InputDriver::PressTouch(1, Vector2(600, 300));
    // The press needs a frame of its own: the map decides there whether the drag may pan and takes
    // the position from which the next move is measured.
    StepFrames(1);
    EXPECT_TRUE(map->m_CanDragMap);
    InputDriver::MoveTouch(1, Vector2(580, 310)); // 20 left, 10 up
    StepFrames(1);
    // Fully zoomed out the speed is 3: the camera moves against the finger by half its move times 3.
    EXPECT_FLOAT_EQ(Cam(*map).x, 30.0f);
    EXPECT_FLOAT_EQ(Cam(*map).y, -15.0f);

    map->m_CfwCam->transform().SetPosition(Vector3{650, 0, 0});
    InputDriver::MoveTouch(1, Vector2(560, 310));
    StepFrames(1);
    EXPECT_FLOAT_EQ(Cam(*map).x, 640.0f) << "a camera outside the limit is put back on it";
    InputDriver::ReleaseTouch(1, Vector2(560, 310));
    StepFrames(2);

    // The speed follows the zoom: halfway between the limits it is 2.5.
    map->m_FiledValue = 425;
    InputDriver::PressTouch(2, Vector2(600, 300));
    StepFrames(1);
    EXPECT_FLOAT_EQ(map->m_MoveSpeed, 2.5f);
    InputDriver::ReleaseTouch(2, Vector2(600, 300));
    StepFrames(2);
}

TEST_F(CountryWarMapTouchTest, ADragThatStartsOnAWindowElementNeverPansButOneFromTheMapMayPassOverOne)
{
    MapWindow* map = OpenStill();
    ASSERT_NE(map, nullptr);
    GameObject& uiCamera = engine.CreateObject("Before3DUICamera");
    ui::UiCamera& camera = uiCamera.AddComponent<ui::UiCamera>();
    map->m_UILayerCamera = Handle<ui::UiCamera>(camera);
    map->m_LeftLimit = map->m_Downlimit = -640;
    map->m_RightLimit = map->m_Uplimit = 640;
    Transform* closeAt = map->gameObject().transform().Find("Window/CloseBtn");
    ASSERT_NE(closeAt, nullptr);
    GameObject* close = &closeAt->gameObject();
    const Vector2 onButton = camera.WorldToScreenPoint(close->transform().position());
    const Vector2 onMap(400, 300);
    ui::UiSystem* system = ui::UiSystem::Current();
    ASSERT_NE(system, nullptr);
    // The two raycasts check the setup before any touch is sent. If the button were missed or the
    // map point covered, the drags below would pass or fail for the wrong reason.
    ASSERT_EQ(system->events().Raycast(onButton, camera, map->m_UILayerMask), close) << "the button is hit";
    ASSERT_EQ(system->events().Raycast(onMap, camera, map->m_UILayerMask), nullptr) << "the map is not";

    map->m_CfwCam->transform().SetPosition(Vector3{0, 0, 0});
    InputDriver::PressTouch(1, onButton);
    StepFrames(1);
    // A move of 40 pixels would pan the camera by 40 * 0.5 * 3 = 60 if it counted, so an unchanged
    // x of 0 is a real result and not a rounding matter.
    InputDriver::MoveTouch(1, Vector2(onButton.x - 40, onButton.y));
    StepFrames(1);
    EXPECT_FALSE(map->m_CanDragMap);
    EXPECT_FLOAT_EQ(Cam(*map).x, 0) << "a drag from a button";
    InputDriver::ReleaseTouch(1, Vector2(onButton.x - 40, onButton.y));
    StepFrames(2);

    InputDriver::PressTouch(2, onMap);
    StepFrames(1);
    // Whether a drag may pan is settled by where it starts. The finger now ends on the button, and
    // the pan must still go on.
    InputDriver::MoveTouch(2, onButton);
    StepFrames(1);
    EXPECT_TRUE(map->m_CanDragMap);
    EXPECT_TRUE(Cam(*map).x != 0 || Cam(*map).y != 0) << "a drag from the map goes on over a button";
    InputDriver::ReleaseTouch(2, onButton);
    StepFrames(2);
}

TEST_F(CountryWarMapTouchTest, TwoFingersZoomOnlyWhenTheyMoveApartOrTogetherAndTheSizeEasesWithinItsLimits)
{
    MapWindow* map = OpenStill();
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(map->m_FiledValue, 550);
    EXPECT_FLOAT_EQ(Size(*map), 550);
    InputDriver::PressTouch(1, Vector2(600, 360));
    InputDriver::PressTouch(2, Vector2(700, 360));
    StepFrames(1);

    // Both fingers the same way: no zoom.
    InputDriver::MoveTouch(1, Vector2(610, 360));
    // The second finger also drifts 2 pixels up. The squared distance grows from 10,000 to 10,004,
    // far within the margin of 50, so such jitter does not zoom.
    InputDriver::MoveTouch(2, Vector2(710, 362));
    StepFrames(1);
    EXPECT_FLOAT_EQ(map->m_FiledValue, 550);

    // Spread: the first finger moved 10, times the zoom speed 3; the size eases 60 % of the way.
    InputDriver::MoveTouch(1, Vector2(600, 360));
    InputDriver::MoveTouch(2, Vector2(720, 362));
    StepFrames(1);
    // 550 - 10 * 3 = 520 is the wanted size, and the camera goes 60 % of the way there: 550 - 0.6
    // * 30 = 532. The wanted size and the shown size are separate values, so both are checked.
    EXPECT_FLOAT_EQ(map->m_FiledValue, 520);
    EXPECT_FLOAT_EQ(Size(*map), 532);

    // A spread far past the limit stops at the smallest size.
    InputDriver::MoveTouch(1, Vector2(400, 360));
    InputDriver::MoveTouch(2, Vector2(900, 362));
    StepFrames(1);
    // The first finger moved 200, so the sum would be 520 - 200 * 3 = -80. The wanted size is
    // stopped at 300.
    EXPECT_FLOAT_EQ(map->m_FiledValue, 300);
    InputDriver::ReleaseTouch(1, Vector2(400, 360));
    InputDriver::ReleaseTouch(2, Vector2(900, 362));
    StepFrames(2);
}

TEST_F(CountryWarMapTouchTest, NoTouchMovesTheMapWhileAnotherWindowCoversIt)
{
    MapWindow* map = OpenStill();
    ASSERT_NE(map, nullptr);
    map->m_CfwCam->transform().SetPosition(Vector3{0, 0, 0});
    map->m_LeftLimit = map->m_Downlimit = -640;
    map->m_RightLimit = map->m_Uplimit = 640;
    // This is the flag a running camera move also clears. With it off, the press must not start a
    // drag. The limits are wide enough that the 100 pixel move would show as a pan if it were let
    // through.
    CountryWarZevUIManager::m_IsEnabelMapMove = false;
    InputDriver::PressTouch(1, Vector2(600, 300));
    StepFrames(1);
    InputDriver::MoveTouch(1, Vector2(500, 300));
    StepFrames(1);
    EXPECT_FALSE(map->m_CanDragMap);
    EXPECT_FLOAT_EQ(Cam(*map).x, 0);
    InputDriver::ReleaseTouch(1, Vector2(500, 300));
    StepFrames(2);
}

TEST_F(CountryWarMapTouchTest, ACameraMoveEasesOnRealTimeWithInputBlockedOrEndsAtOnceWhenAlreadyThere)
{
    MapWindow* map = OpenStill();
    ASSERT_NE(map, nullptr);
    map->m_LeftLimit = map->m_Downlimit = -640;
    map->m_RightLimit = map->m_Uplimit = 640;
    map->m_CfwCam->transform().SetPosition(Vector3{10, 20, 0});
    map->m_MapTargetPosition = Vector3{10, 20, 0};
    bool done = false;
    // With the camera already on the target, the callback runs inside the call itself, so callers
    // must be ready for it before MoveMapCamera returns. The input collider is not left up in that
    // case.
    map->MoveMapCamera([&done] { done = true; });
    EXPECT_TRUE(done) << "already there";
    EXPECT_FALSE(colliderUp);

    done = false;
    // x 900 lies beyond the limit of 640 and y 100 lies within it, so the end position shows that
    // clamping works on each axis by itself.
    map->m_MapTargetPosition = Vector3{900, 100, 0};
    map->MoveMapCamera([&done] { done = true; });
    EXPECT_TRUE(colliderUp);
    EXPECT_FALSE(CountryWarZevUIManager::m_IsEnabelMapMove);
    // The move is checked at 0.1 s, half its time, and then at 0.25 s, past its end. The callback
    // must not have run at the first check.
    Step(0.1f);
    EXPECT_FALSE(done);
    const Vector3 half = Cam(*map);
    EXPECT_GT(half.x, 10 + (640 - 10) * 0.5f) << "eases out: past the middle at half the time";
    EXPECT_LT(half.x, 640);
    Step(0.15f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Cam(*map).x, 640) << "clamped to the limits";
    EXPECT_FLOAT_EQ(Cam(*map).y, 100);
    EXPECT_FALSE(colliderUp);
    EXPECT_TRUE(CountryWarZevUIManager::m_IsEnabelMapMove);

    // Once the war is over the move only warns.
    std::vector<std::string> warnings;
    AlertHooks::showWarning = [&warnings](const Text&, const Text& content, const Text&, std::function<void()>, bool)
    { warnings.push_back(content.str()); };
    // The same status value arrives with a full refresh reply. In this state MoveMapCamera warns
    // and leaves the camera where it is, and the callback does not run, so nothing that must
    // happen in every case may depend on it.
    CountryWarHelper::SetCountryWarStatus(1);
    done = false;
    map->m_MapTargetPosition = Vector3{0, 0, 0};
    map->MoveMapCamera([&done] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FLOAT_EQ(Cam(*map).x, 640);
}

TEST_F(CountryWarMapWindowTest, ATappedCityOpensTheCityDetailWithTheCityAndTheSelectedTeam)
{
    MapWindow* map = OpenMap(Init(Teams({WarTeam("0", 0, 1)}), Cities({WarCity(1, 1), WarCity(2, 2)})));
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(engine.RunUntil([map] { return !map->CameraMoving(); }, DefaultFrameBound));
    map->m_CityItems[2]->OnCityClick({});
    // The request may already be open when the tap returns, or may need some frames. The first
    // half of the condition covers the immediate case and avoids stepping needlessly.
    ASSERT_TRUE(server->Open("CountryWarCityDetail") != nullptr ||
                engine.RunUntil([this] { return server->Open("CountryWarCityDetail") != nullptr; }, DefaultFrameBound));
    const auto asks = SentOf<CountryWarCityReq>("CountryWarCityDetail");
    ASSERT_EQ(asks.size(), 1u);
    // The start city is not part of the tap; it comes from the selected team, which stands in city
    // 1. The tapped item supplies only the target, city 2.
    EXPECT_EQ(asks[0]->startCityId, 1);
    EXPECT_EQ(asks[0]->targetCityId, 2);
    EXPECT_EQ(asks[0]->formationName, "0");
}
} // namespace
} // namespace zev::testing
