// The encounter and event detail windows from their packed templates: the fight's two outcomes, the give-up
// whatever its status, the event's countdown without whole days and the go-to on the last time shown.

#include "nationwar/countrywar/country_war_fight_testing.h"
#include "protocol/messages/battle.h"
#include "ui/ui_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Encounter = CountryWarEncounterZevUIManager;
using EventDetail = CountryWarEventDetailZevUIManager;

// A personal event with `npcs` opponent generals named npc0, npc1 and so on; 0 leaves the
// opponent's list as the new event has it.
Ref<CountryWarPersonEvent> Event(int32_t npcs)
{
    auto e = MakeRef<CountryWarPersonEvent>();
    e->eventId = 4;
    e->city1 = 2;
    e->city2 = 1;
    // 90,061 seconds are 25 hours, 1 minute and 1 second: more than a day, so a countdown that
    // drops whole days differs from one that counts total hours.
    e->leaveTime = 90'061'000;
    e->npcNickName = Text("bandit");
    e->npcHeadTexture = Text("head_bandit");
    for (int32_t i = 0; i < npcs; ++i)
    {
        auto g = MakeRef<CountryWarNPCWuJiang>();
        g->name = Text("npc" + std::to_string(i));
        g->level = 20;
        e->npcWuJiangs.Add(g);
    }
    return e;
}

// The server's answer to a fight or a give-up. Its formation carries the same name "0" as the
// fixture's team but a force of 33, so a test can see that the answer was merged into that team.
Ref<CountryWarStartPersonEventResp> EventReply(int32_t status)
{
    auto r = MakeRef<CountryWarStartPersonEventResp>();
    r->status = status;
    r->formation = WarTeam("0", 0, 1);
    r->formation->force = 33;
    // The new event keeps its default id of 0, which replaces the id 4 of the event under test
    // once the answer is merged.
    r->personEvent = MakeRef<CountryWarPersonEvent>();
    // The level data comes with status 1 alone, the answer that leads to a battle.
    if (status == 1)
        r->levelInfo = MakeRef<LevelInfo>();
    return r;
}

class CountryWarEventWindowsTest : public CountryWarFightTest
{
protected:
    Encounter* OpenEncounter()
    {
        // The team starts at status 4, so the 0 that the tests expect after the reply shows a real
        // change.
        team->status = 4;
        CountryWarHelper::SetCountryWarPersonEvent(Event(3));
        // This window goes underneath first: it is the one the tests expect to be current again
        // once the encounter has closed.
        controller->ShowWindow(Current(), Text("ui_win_b"), {}, false, nullptr);
        Settle();
        UIManager::Pars pars = UIManager::Pars::New();
        // The order matters to the window, which takes the event at index 0 and the held team at
        // index 1.
        pars.Add(Variant::Shared(CountryWarHelper::CountryWarPersonEvent()));
        pars.Add(Variant::Shared(team));
        controller->ShowWindow(Current(), Text("ui_win_CountryWarEncounter"), pars, false, nullptr);
        Settle();
        return Window<Encounter>("ui_win_CountryWarEncounter");
    }

    // Opens the detail over the current window with a go-to action that records its arguments in
    // `wentTo` instead of moving a map.
    EventDetail* OpenDetail(const Variant& event)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(event);
        pars.Add(Variant::Shared(std::make_shared<CountryWarEventDetailAction>([this](int32_t city, bool open)
                                                                               { wentTo.emplace_back(city, open); })));
        controller->ShowWindow(Current(), Text("ui_win_CountryWarEventDetail"), pars, false, nullptr);
        Settle();
        return Window<EventDetail>("ui_win_CountryWarEventDetail");
    }

    // One entry for each go-to: the city and the flag to open it.
    std::vector<std::pair<int32_t, bool>> wentTo;
};

TEST_F(CountryWarEventWindowsTest, AFightAnsweredWithoutABattleClosesMergesAndExplains)
{
    Encounter* w = OpenEncounter();
    ASSERT_NE(w, nullptr);
    w->OnFightBtnZevClick(Variant());
    StepFrames(1);
    const auto asks = SentOf<CountryWarStartPersonEventReq>("CountryWarStartPersonEvent");
    ASSERT_EQ(asks.size(), 1u);
    // Fighting and giving up send the same message; this flag tells them apart.
    EXPECT_FALSE(asks[0]->isCancel);
    EXPECT_EQ(asks[0]->formationName, "0");
    // Status 0 brings no battle: the window closes, a hint is shown, and the team takes force 33
    // and status 0 from the reply.
    server->Reply<CountryWarStartPersonEventResp>("CountryWarStartPersonEvent", EventReply(0));
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_b");
    EXPECT_EQ(toasts, (std::vector<std::string>{"countryWar_encounterFightTips0"}));
    EXPECT_EQ(team->force, 33);
    EXPECT_EQ(team->status, 0);
    // The fixture's hook records window names outside its own lists, so a battle window would have
    // left an entry here.
    EXPECT_TRUE(requested.empty()) << "no battle";
}

TEST_F(CountryWarEventWindowsTest, StatusOneStartsTheBattleOneLevelDownWithAnEmptyOpponentId)
{
    Encounter* w = OpenEncounter();
    ASSERT_NE(w, nullptr);
    w->OnFightBtnZevClick(Variant());
    StepFrames(1);
    // Must be set before the reply, because handling the reply opens the battle window. The hook
    // then puts the recording window "ui_win_a" in its place, which keeps the parameters for the
    // checks below.
    redirect = Text("ui_win_a");
    server->Reply<CountryWarStartPersonEventResp>("CountryWarStartPersonEvent", EventReply(1));
    Settle();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_BattleTemp"}));
    auto* launcher = Window<RecordingWindow>("ui_win_a");
    ASSERT_NE(launcher, nullptr);
    const UIManager::Pars& pars = launcher->receivedPars;
    // The battle window reads these by position: level data, opponent id, nickname, head texture
    // and the request that started the fight.
    ASSERT_EQ(pars.Count(), 5u);
    EXPECT_TRUE(pars[0].AsShared<LevelInfo>());
    EXPECT_EQ(pars[1].AsString(), "");
    EXPECT_EQ(pars[2].AsString(), "bandit");
    EXPECT_EQ(pars[3].AsString(), "head_bandit");
    const auto req = pars[4].AsShared<CountryWarStartPersonEventReq>();
    ASSERT_NE(req, nullptr);
    // The two are the generals that the fixture gave to the team.
    EXPECT_EQ(req->wuJiangs.Count(), 2u) << "the held team's generals ride along";
}

TEST_F(CountryWarEventWindowsTest, GivingUpAsksThenClosesAndMergesWhateverTheStatus)
{
    // Both statuses must end alike, unlike a fight, where status 1 starts a battle.
    for (const int32_t status : {0, 3})
    {
        // The comparison below expects exactly one warning, so the one from the previous round has
        // to go.
        alerts.clear();
        Encounter* w = OpenEncounter();
        ASSERT_NE(w, nullptr);
        w->OnGiveUpBtnZevClick(Variant());
        ASSERT_EQ(alerts, (std::vector<std::string>{"tip/countryWar_encounterGiveUpTips"}));
        EXPECT_EQ(server->Count("CountryWarStartPersonEvent"), 0) << "nothing before the confirmation";
        ASSERT_TRUE(lastSure);
        // Stands for the player's confirmation; the request is sent from this callback.
        lastSure();
        StepFrames(1);
        const auto asks = SentOf<CountryWarStartPersonEventReq>("CountryWarStartPersonEvent");
        ASSERT_EQ(asks.size(), 1u);
        EXPECT_TRUE(asks[0]->isCancel);
        EXPECT_EQ(asks[0]->formationName, "0");
        server->Reply<CountryWarStartPersonEventResp>("CountryWarStartPersonEvent", EventReply(status));
        Settle();
        EXPECT_EQ(controller->currentWindow, "ui_win_b") << status;
        EXPECT_EQ(team->status, 0) << status;
        // The event had id 4 until the reply's empty event replaced it.
        EXPECT_EQ(CountryWarHelper::CountryWarPersonEvent()->eventId, 0) << status;
        EXPECT_TRUE(toasts.empty()) << status;
        // Clears the log so that the next round's count of 0 before the confirmation holds.
        server->sent.clear();
        // Leaves "ui_win_b", which the next round opens again.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(CountryWarEventWindowsTest, TheDetailDropsWholeDaysAndGoesToTheCityOnTheTimeLastShown)
{
    // 25:01:01 in total; less one whole day the label reads 01:01:01.
    auto world = WorldEvent(3, 90'061'000, 1);
    world->eventType = 2;
    EventDetail* w = OpenDetail(Variant::Shared(world));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->m_EventDuration), "01:01:01");
    EXPECT_EQ(TextOf(w->m_EventTips), "countryWar_worldEventTips2");
    world->leaveTime = 0; // not redrawn yet: the go-to still sees the time shown
    w->OnCheckBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(wentTo, (std::vector<std::pair<int32_t, bool>>{{3, true}}));

    // The second half opens an event that has already run out: the go-to then warns and closes the
    // window instead of calling the map's action.
    wentTo.clear();
    auto personal = Event(0);
    personal->leaveTime = 0;
    w = OpenDetail(Variant::Shared(personal));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->m_EventDuration), "00:00:00");
    EXPECT_EQ(TextOf(w->m_EventTips), "countryWar_personalEventTips");
    w->OnCheckBtnZevClick(Variant());
    Settle();
    EXPECT_TRUE(wentTo.empty());
    EXPECT_EQ(alerts, (std::vector<std::string>{"countryWar_eventOutOfDateTips"}));
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}

TEST_F(CountryWarEventWindowsTest, TheCountdownRedrawsOnTheSecondsMessage)
{
    auto world = WorldEvent(3, 3'723'000, 1);
    EventDetail* w = OpenDetail(Variant::Shared(world));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->m_EventDuration), "01:02:03");
    // The window shares this object with the test, but its label and m_LeaveTime follow the change
    // only when the seconds message arrives.
    world->leaveTime = 3'722'000;
    MsgCenter::instance()->Broadcast(MsgDef::Notify_CountryWarUpdateForSeconds);
    EXPECT_EQ(TextOf(w->m_EventDuration), "01:02:02");
    EXPECT_EQ(w->m_LeaveTime, 3'722'000);
}
} // namespace
} // namespace zev::testing
