/*
 * Exercises the free-power window on a test engine and server: selection, swipes, the scroll
 * hints, a claim and a model that arrives late. The fixture puts an open free-power state on the
 * facade, Own adds generals, and Open then builds the window from its layout and takes it through
 * its opening steps. Idle skips that path and runs DoAni alone on a recording animator, so the
 * routine's choices can be compared as a list of strings. Time is advanced by stepping frames, 30
 * to a second, which is how the tests cross the waits of the routines.
 */
#include "api/state_testing.h"
#include "engine/base/random.h"
#include "events/events_testing.h"
#include "events/minigames/freepower_zev_ui_manager.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "modes/campaign/zev_lie_zhuan_wu_jiang_item.h"
#include "modes/campaign/zev_lie_zhuan_wu_jiang_list.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/signin.h"
#include "ui/controls/finger_move.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/hud/hud_title_manager.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using FreePower = freepowerZevUIManager;

/// Records what the idle routine asks of a model; a once-play of a bound id completes at once, an unbound one
/// never does.
class RecordingAnimator final : public DetailAnimator
{
public:
    // One entry per call, "play" or "once" followed by the id; the two flags of Play are not
    // recorded.
    std::vector<std::string> calls;
    std::set<int32_t> bound;
    // DoAni asks for this before each round of its loop, so false would end the routine.
    bool shown = true;

    [[nodiscard]] bool Shown() const override { return shown; }
    void Bind(int32_t id, const Text&) override { bound.insert(id); }
    void Play(int32_t id, bool, bool) override { calls.push_back("play" + std::to_string(id)); }
    void PlayOnce(int32_t id, std::function<void()> onFinish) override
    {
        // Logged before onFinish runs, because the completion step may itself call Play: for three
        // names the list must read once1, play0 and not the reverse.
        calls.push_back("once" + std::to_string(id));
        if (bound.contains(id) && onFinish)
            onFinish();
    }
    // Never in a first pass, so DoAni's waits for one end at once and its timing rests on the 3 s
    // wait alone.
    [[nodiscard]] bool FirstPass() const override { return false; }
};

class FreePowerTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        UseTexts("freepower_addpower_shiqin = +{0}\nfreepower_explain = Gives {0}\n");
        manager->LoadAssetMapping(ShippedMapping());
        // Playing looks an effect up by the name of its object, which this hook notes when the
        // effect is played.
        CityHooks::fxPlay = [this](Component& fx) { played.insert(fx.gameObject().name); };
        auto freePower = MakeRef<ZevFreePowerResp>();
        freePower->id = 3;
        // Keeps the window's Refresh routine waiting; once this reads false it clears the head-up
        // titles.
        freePower->timesup = true;
        freePower->freePowerType = 2;
        testing::SetPlayerField(*facade, &FacadePlayerFields::freePowerInit, freePower);
    }
    void TearDown() override
    {
        // The texts set in SetUp are dropped here so that they do not reach the next test.
        Localization::SetLanguageSource({});
        EventsTest::TearDown();
    }

    void Own(int32_t count)
    {
        auto generals = List<Ref<WuJiangBase>>::New();
        for (int32_t i = 0; i < count; ++i)
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text("general_" + std::to_string(i));
            general->isWuJiang = true;
            general->level = 100 - i; // equal power: the higher level first, so in this order
            generals.Add(general);
        }
        testing::FoldGeneralsReply(*facade, generals);
    }
    // Opens a window in the order it relies on: ZevInitOther fills the handles, ZevDoInitShow
    // loads the generals and reports back, and only then can ZevDoShowUI select the first one. Own
    // must come before this, since the generals are read during the opening.
    FreePower& Open()
    {
        std::ifstream file("res/packs/ui_windows/ui_win_freepower.json");
        std::stringstream json;
        json << file.rdbuf();
        auto tpl = Template::FromJson(json.str(), "ui_win_freepower");
        EXPECT_TRUE(tpl);
        GameObject& object = engine.world().Instantiate(**tpl);
        auto& window = object.AddComponent<FreePower>();
        window.ZevInitOther();
        bool shown = false;
        window.ZevDoInitShow(UIManager::Pars::New(), [&shown] { shown = true; });
        (void)engine.RunUntil([&] { return shown; }, DefaultFrameBound);
        EXPECT_TRUE(shown);
        window.ZevDoShowUI();
        return window;
    }
    /// The idle routine of `names` action names on a recording model, for `seconds` of frames.
    std::vector<std::string> Idle(size_t names, int32_t seconds)
    {
        GameObject& object = engine.CreateObject("freepower" + std::to_string(names));
        auto& window = object.AddComponent<FreePower>();
        // No bubble is wanted here, and showRandomAction has to be set by hand because TakeModel,
        // which normally does it, is bypassed.
        window.showDialog = false;
        window.showRandomAction = true;
        auto animator = std::make_shared<RecordingAnimator>();
        List<Text> actions = List<Text>::New();
        for (size_t i = 0; i < names; ++i)
            actions.Add(Text("act" + std::to_string(i)));
        window.StartRoutine("DoAni", FreePower::DoAni(Handle<FreePower>(window), animator, actions));
        StepFrames(seconds * 30);
        // DoAni leaves its loop at its next check of this flag, so the window left in the world
        // plays nothing during the following case.
        window.showRandomAction = false;
        return animator->calls;
    }
    bool Playing(const Handle<UI3DFX>& fx) const { return fx && played.contains(fx->gameObject().name); }
    std::set<std::string> played;
};

TEST(FreePowerRulesTest, ActionIdsRunFromZeroToTenWithTheMiddleOnesBetween)
{
    const std::vector<std::vector<int32_t>> want = {{}, {0}, {0, 10}, {0, 1, 10}, {0, 1, 2, 10}};
    for (size_t n = 0; n < want.size(); ++n)
        EXPECT_EQ(FreePower::ActionIds(n), want[n]) << n;
}

TEST_F(FreePowerTest, TheIdleRoutineBreaksItsIdleByTheNumberOfActions)
{
    struct Case
    {
        size_t names;
        std::vector<std::string> cycle; // what follows each hit of the draw
    };
    // Three names bind ids 0, 1 and 10, and the end of id 1 leads straight back to the idle. Four
    // bind 0, 1, 2 and 10, so id 2 follows id 1 before the idle returns.
    const Case cases[] = {{1, {}}, {2, {"once1"}}, {3, {"once1", "play0"}}, {4, {"once1", "play2", "play0"}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.names);
        // A fixed seed makes the draws repeat from run to run; the checks below need at least one
        // hit within the 60 s.
        Random::Global().InitState(7);
        const std::vector<std::string> calls = Idle(c.names, 60);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "play0") << "the idle starts at once";
        const std::vector<std::string> rest(calls.begin() + 1, calls.end());
        if (c.cycle.empty())
        {
            EXPECT_TRUE(rest.empty()) << "one action name idles on";
            continue;
        }
        ASSERT_GE(rest.size(), c.cycle.size());
        if (c.names == 2)
        {
            EXPECT_EQ(rest, c.cycle) << "id 1 is unbound and never completes: the routine only waits after it";
            continue;
        }
        // Only whole cycles may appear: a remainder would mean that a break was cut short or that
        // a new one began inside it.
        ASSERT_EQ(rest.size() % c.cycle.size(), 0u);
        for (size_t i = 0; i < rest.size(); ++i)
            EXPECT_EQ(rest[i], c.cycle[i % c.cycle.size()]) << i;
        // 60 s divided by the 3 s wait before each draw gives 20 draws at most.
        EXPECT_LE(rest.size() / c.cycle.size(), 20u) << "at most one break per 3 s";
    }
}

TEST_F(FreePowerTest, ScrollHintsShowForMoreThanSevenGenerals)
{
    for (const auto& [count, hints] : {std::pair{7, false}, std::pair{8, true}})
    {
        SCOPED_TRACE(count);
        // Each round's reply brings the generals of the round before and more.
        played.clear();
        // The hints depend on the count read at opening, so each round needs its own window.
        Own(count);
        FreePower& window = Open();
        ASSERT_EQ(window.wujiangs.Count(), static_cast<size_t>(count));
        EXPECT_EQ(Playing(window.leftFX), hints);
        EXPECT_EQ(Playing(window.rightFX), hints);
        EXPECT_FALSE(window.successPanel->activeSelf());
    }
}

TEST_F(FreePowerTest, SwipesMoveFromTheCheckedIndexNotFromATappedRow)
{
    Own(4);
    FreePower& window = Open();
    ASSERT_TRUE(window.currentWuJiang);
    EXPECT_EQ(window.currentWuJiang->name.str(), "general_0");
    window.fingerMove->onSlideRight();
    EXPECT_EQ(window.checkIndex, 0) << "nothing before the first";
    // Selecting through the list reaches ZevLoadWuJiangDetail, which changes currentWuJiang but
    // not checkIndex.
    window.wuJiangList->SetZevCheckedValue(window.wujiangs[2]);
    EXPECT_EQ(window.currentWuJiang->name.str(), "general_2");
    EXPECT_EQ(window.checkIndex, 0) << "a tap leaves the index";
    window.fingerMove->onSlideLeft();
    EXPECT_EQ(window.checkIndex, 1);
    EXPECT_EQ(window.currentWuJiang->name.str(), "general_1");
    // From index 1 two swipes reach 3, the last of four generals, and the other two must change
    // nothing.
    for (int i = 0; i < 4; ++i)
        window.fingerMove->onSlideLeft();
    EXPECT_EQ(window.checkIndex, 3) << "nothing after the last";
}

TEST_F(FreePowerTest, AClaimShowsThePowerThenFreesTheInputAndTheClosedStateClearsTheBubbles)
{
    Own(2);
    auto& huds = engine.CreateObject("hud").AddComponent<HudTitleManager>();
    // A title that has nothing to do with this window, put there so that the clearing can be seen.
    huds.HudTextDict[1] = HudTitleManager::Holder{};
    FreePower& window = Open();
    window.OnSleepBtnZevClick(Variant());
    auto sent = server->Open("GetFreePower");
    ASSERT_TRUE(sent);
    const auto* request = static_cast<const ZevGetFreePowerReq*>(sent->message.get());
    EXPECT_EQ(request->id, 3);
    EXPECT_EQ(request->wuJiangName.str(), "general_0");
    EXPECT_EQ(request->clickCount, 0);

    auto reply = MakeRef<ZevGetFreePowerResp>();
    reply->success = true;
    reply->addPower = 20;
    // The new state does not set timesup, which is what lets Refresh leave its loop.
    reply->freePowerResp = MakeRef<ZevFreePowerResp>();
    reply->freePowerResp->id = 3;
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->CopyFrom(facade->State().playerInfo);
    server->Reply("GetFreePower", reply);
    EXPECT_TRUE(window.stretch->activeSelf());
    EXPECT_TRUE(window.successPanel->activeSelf());
    EXPECT_FALSE(window.powerObj->activeSelf());
    // Already false without a frame in between: no animator is set, so the claim's completion step
    // ran inside the reply.
    EXPECT_FALSE(window.showDialog);
    StepFrames(2);
    EXPECT_TRUE(huds.HudTextDict.empty()) << "the closed state clears every head-up title";
    // Together with the two frames above this makes 33, just past the 30 frames of the 1 s wait in
    // Success.
    StepFrames(31);
    EXPECT_TRUE(window.powerObj->activeSelf());
    EXPECT_EQ(window.addPower->text(), "+20");
    EXPECT_FALSE(window.stretch->activeSelf()) << "the blocker goes once the claim has played out";
}
TEST_F(FreePowerTest, AModelThatArrivesAfterTheWindowClosedIsDestroyedAndStartsNothing)
{
    Own(1);
    FreePower& window = Open();
    struct Case
    {
        const char* name;
        bool open;
    };
    for (const Case c : {Case{"closed", false}, Case{"open", true}})
    {
        SCOPED_TRACE(c.name);
        window.gameObject().SetActive(c.open);
        // The handle turns false when its object is destroyed, which is how the last check tells
        // the two cases apart.
        const Handle<GameObject> model(engine.CreateObject(std::string("model_") + c.name));
        LogCapture log;
        window.TakeModel(*model, std::make_shared<RecordingAnimator>(), List<Text>::New());
        EXPECT_EQ(window.currentObj == model, c.open);
        StepFrames(2);
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(static_cast<bool>(model), c.open);
    }
}
} // namespace
} // namespace zev::testing
