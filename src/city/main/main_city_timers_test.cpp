/*
 * Checks the main city's countdowns, event buttons, gift clicks and gift bar rules against a
 * facade whose state the tests set directly. A test opens the main window through OpenWithGift,
 * puts replies or player fields in place, steps frames so that the once-a-second routines run,
 * then reads labels and active flags. A reply that a routine fetches at its start has to be in
 * place before the window opens, and later changes go to that same object. Replies used by
 * BindCreateRoleGift or RestartGiftTimers are set before that call.
 */
#include "api/state_testing.h"
#include "city/main/main_city_testing.h"
#include "gamedata/state/challenge_caches.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/zone.h"
#include "ui/effects/ui3d_fx.h"

#include <functional>
#include <string>

namespace zev::testing
{
namespace
{
constexpr int64_t Hour = 3600 * 1000;

// The quotient is cut to whole frames, so one more is added to get past a wait of that length: a
// step of 0.25 would give 1 / 0.25 + 1 = 5 frames for one second.
int32_t FramesFor(float seconds)
{
    return static_cast<int32_t>(seconds / Engine::DefaultStep) + 1;
}
} // namespace

class MainCityTimersTest : public MainCityTest
{
protected:
    // Has to run before a test touches main. As usual in googletest, a failed ASSERT leaves just
    // this helper and not the calling test. The gift button is made visible with its parents
    // because BindCreateRoleGift draws nothing for a hidden one.
    void OpenWithGift()
    {
        OpenMain();
        main = Main();
        ASSERT_TRUE(main && main->createRoleRewardeObj && main->createRoleGiftHint && main->giftLeaveTime);
        ShowWithParents(main->createRoleRewardeObj.Get());
    }

    static void ShowWithParents(GameObject* object)
    {
        for (Transform* t = &object->transform(); t; t = t->parent())
            t->gameObject().SetActive(true);
    }

    // The returned Ref is what the cache hands back from the update; tests move the countdown by
    // writing to it.
    Ref<CreateRoleRewardResp> CreateRoleGift(int64_t nextTime, bool allTaken = false)
    {
        auto gift = MakeRef<CreateRoleRewardResp>();
        gift->nextTime = nextTime;
        gift->allRecieved = allTaken;
        return facade->State().payCache->UpdateCreateRoleGift(gift);
    }

    // Adds to the player's list and replaces nothing, so tests that depend on which gift is picked
    // empty the list first. With isCondition false the gift is the kind the tomorrow countdown
    // uses.
    Ref<ZevConditionGiftResp> Gift(bool isCondition, int64_t leave, int64_t delay)
    {
        auto gift = MakeRef<ZevConditionGiftResp>();
        gift->isConditionGift = isCondition;
        gift->leaveTime = leave;
        gift->delayTime = delay;
        testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, gift);
        return gift;
    }

    mainZevUIManager* main = nullptr;
};

TEST(MainCityCountdownTest, ShowsTotalHoursMinutesAndSecondsAndNothingNegative)
{
    struct Case
    {
        int64_t ms;
        const char* shown;
    };
    // 599999 ms is cut to 599 s, hence 00:09:59 and not ten minutes. The last case is
    // 10,800,000,000 s, more than 32 bits hold, and shows that long hours are neither cut nor
    // folded into days.
    for (const Case c : {Case{30 * Hour, "30:00:00"}, Case{(5 * 60 + 7) * 1000, "00:05:07"},
                         Case{(9 * 60 + 59) * 1000 + 999, "00:09:59"}, Case{0, "00:00:00"}, Case{-5000, "00:00:00"},
                         Case{int64_t{3'000'000} * Hour, "3000000:00:00"}})
        EXPECT_EQ(mainZevUIManager::CountdownText(c.ms), c.shown) << c.ms;
    EXPECT_EQ(mainZevUIManager::ZevCompleteZero(7), "07");
    EXPECT_EQ(mainZevUIManager::ZevCompleteZero(12), "12");
}

TEST_F(MainCityTimersTest, TheCreateRoleCountdownShowsTotalHoursAndAtZeroShowsTheReadyTextAndItsDot)
{
    OpenWithGift();
    const Ref<CreateRoleRewardResp> gift = CreateRoleGift(30 * Hour);
    main->BindCreateRoleGift();
    // The first text is written before the routine's first wait, so a couple of frames are enough;
    // later changes need a full second.
    StepFrames(2);
    EXPECT_EQ(TextOf(main->giftLeaveTime), "30:00:00"); // the same hours as the condition gift beside it
    EXPECT_FALSE(main->createRoleGiftHint->activeSelf());

    // Changed in place, because the running routine holds this same object.
    gift->nextTime = (5 * 60 + 7) * 1000;
    StepFrames(FramesFor(1.0f));
    EXPECT_EQ(TextOf(main->giftLeaveTime), "00:05:07");

    gift->nextTime = 0;
    StepFrames(FramesFor(1.0f));
    EXPECT_EQ(TextOf(main->giftLeaveTime), "CreateRolegift");
    EXPECT_TRUE(main->createRoleGiftHint->activeSelf());
}

TEST_F(MainCityTimersTest, AHiddenOrFullyTakenCreateRoleGiftIsLeftAsItIs)
{
    OpenWithGift();
    main->giftLeaveTime->SetText("kept");
    main->createRoleGiftHint->SetActive(false);
    // A time of 0 would otherwise bring the ready text and the dot, so the unchanged label shows
    // that the taken flag wins.
    CreateRoleGift(0, true);
    main->BindCreateRoleGift();
    StepFrames(FramesFor(1.0f));
    EXPECT_EQ(TextOf(main->giftLeaveTime), "kept");
    EXPECT_FALSE(main->createRoleGiftHint->activeSelf());

    CreateRoleGift(0);
    // The gift is open again by now, so the hidden button alone must stop the drawing.
    main->createRoleRewardeObj->SetActive(false);
    main->BindCreateRoleGift();
    EXPECT_EQ(TextOf(main->giftLeaveTime), "kept");
    EXPECT_FALSE(main->createRoleGiftHint->activeSelf());
}

TEST_F(MainCityTimersTest, TheConditionGiftShowsTotalHoursOfTheSoonestAndHidesItsLabelAtZero)
{
    OpenWithGift();
    ASSERT_TRUE(main->conditionGiftTimeLabel);
    ShowWithParents(&main->conditionGiftTimeLabel->gameObject());
    testing::SetPlayerField(*facade, &FacadePlayerFields::conditionGiftRespsCache,
                            List<Ref<ZevConditionGiftResp>>::New());
    Gift(true, 40 * Hour, 0);
    // Added after the longer one, so picking the first of the list would fail.
    const Ref<ZevConditionGiftResp> soonest = Gift(true, 30 * Hour, 0);
    main->RestartGiftTimers();
    StepFrames(2);
    EXPECT_EQ(main->conditionGiftResp, soonest);
    EXPECT_EQ(TextOf(main->conditionGiftTimeLabel), "30:00:00");

    soonest->leaveTime = 0;
    StepFrames(FramesFor(1.0f));
    EXPECT_FALSE(main->conditionGiftTimeLabel->gameObject().activeSelf());
}

TEST_F(MainCityTimersTest, TheTomorrowGiftCountdownShowsTotalHoursAndAtZeroReadsTheOpenText)
{
    OpenWithGift();
    ASSERT_TRUE(main->tomorrowTime);
    ShowWithParents(&main->tomorrowTime->gameObject());
    testing::SetPlayerField(*facade, &FacadePlayerFields::conditionGiftRespsCache,
                            List<Ref<ZevConditionGiftResp>>::New());
    const Ref<ZevConditionGiftResp> tomorrow = Gift(false, 0, 30 * Hour);
    main->RestartGiftTimers();
    StepFrames(2);
    EXPECT_EQ(TextOf(main->tomorrowTime), "30:00:00");

    tomorrow->delayTime = -1;
    StepFrames(FramesFor(1.0f));
    EXPECT_EQ(TextOf(main->tomorrowTime), "TomorrowGift");
}

TEST_F(MainCityTimersTest, GiftEntriesOpenTheirWindowOrExplainWithAToast)
{
    OpenWithGift();
    // Drops what opening the main window requested, so the later checks see just the clicks.
    TakeRequested();
    CreateRoleGift(0, true);
    main->BindCreateRoleGift();
    main->OnCreateRoleRewardZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"createRoleRewardreceived"}));
    EXPECT_TRUE(TakeRequested().empty());

    CreateRoleGift(Hour);
    // The click reads the reply stored in the window, not the cache, so a new reply has to be
    // bound first.
    main->BindCreateRoleGift();
    main->OnCreateRoleRewardZevClick(Variant());
    EXPECT_EQ(TakeRequested(), (std::vector<std::string>{"ui_win_CreateRoleReward"}));
    Settle();

    toasts.clear();
    testing::SetPlayerField(*facade, &FacadePlayerFields::conditionGiftRespsCache,
                            List<Ref<ZevConditionGiftResp>>::New());
    main->OnTomorrowGiftZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"TomorrowGift_notOpen"}));
    EXPECT_TRUE(TakeRequested().empty());

    Gift(false, 0, Hour);
    main->OnTomorrowGiftZevClick(Variant());
    EXPECT_EQ(TakeRequested(), (std::vector<std::string>{"ui_win_TomorrowGift"}));
}

TEST_F(MainCityTimersTest, TheDemonKingButtonShowsWhileItsEventRunsAndTheLevelIsReached)
{
    struct Case
    {
        bool running;
        int32_t level;
        bool shown;
    };
    // Taken before the window opens and changed in place afterwards, because the button's routine
    // keeps the reply it got at its start.
    const Ref<ZevMoWangResp> reply = facade->State().moWangCache->resp;
    ASSERT_TRUE(reply);
    Rules().unlockMoWangLevel = 30;
    OpenWithGift();
    ASSERT_TRUE(main->mowangBtn);
    // With the limit at 30, level 30 passes and 29 does not, so the bound is inclusive; level 40
    // without a running event stays hidden.
    for (const Case c : {Case{true, 30, true}, Case{true, 29, false}, Case{false, 40, false}, Case{true, 40, true}})
    {
        reply->timesup = c.running;
        Player().Level = c.level;
        StepFrames(FramesFor(1.0f));
        EXPECT_EQ(main->mowangBtn->activeSelf(), c.shown) << c.running << "/" << c.level;
    }
}

TEST_F(MainCityTimersTest, TheSecretStoreShowsOnceItsStartCountdownEndedAndBeforeItsEnd)
{
    struct Case
    {
        int64_t start;
        int64_t end;
        bool shown;
    };
    OpenWithGift();
    ASSERT_TRUE(main->secretStoreObj);
    // The pairs are start and end countdown: Hour and 2 * Hour has not opened yet, 0 and 0 is
    // already over, and -5 and 10 is open since a start below zero counts as run out.
    for (const Case c : {Case{0, Hour, true}, Case{Hour, 2 * Hour, false}, Case{0, 0, false}, Case{-5, 10, true}})
    {
        testing::SetPlayerField(*facade, &FacadePlayerFields::secretStoreStartTime, c.start);
        testing::SetPlayerField(*facade, &FacadePlayerFields::secretStoreEndTime, c.end);
        StepFrames(FramesFor(1.0f));
        EXPECT_EQ(main->secretStoreObj->activeSelf(), c.shown) << c.start << "/" << c.end;
    }
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainCityTimersTest, TheGiftBarShowsEachButtonByItsOwnRuleAndAnyOtherNameAlways)
{
    struct Case
    {
        const char* button;
        std::function<void()> arrange;
        bool shown;
    };
    OpenWithGift();
    // The cases run in order on one window and their state carries over, so a case has to set the
    // fields its own rule reads.
    const Case cases[] = {
        {"GoalTask", [this] { testing::SetPlayerField(*facade, &FacadePlayerFields::ZevShowGoalTask, true); }, true},
        {"GoalTask", [this] { testing::SetPlayerField(*facade, &FacadePlayerFields::ZevShowGoalTask, false); }, false},
        {"buyGiftBtn", [this] { testing::SetPlayerField(*facade, &FacadePlayerFields::showBuyGift, true); }, true},
        {"qianggou", [this] { testing::SetPlayerField(*facade, &FacadePlayerFields::showBuyGift, false); }, false},
        {"CreateRoleReward", [this] { CreateRoleGift(Hour); }, true},
        {"CreateRoleReward", [this] { CreateRoleGift(Hour, true); }, false},
        {"CreateRoleReward", [this] { facade->State().payCache->createRoleRewardResp = {}; }, false},
        {"CreateRoleReward",
         [this]
         {
             CreateRoleGift(Hour);
             sdk->SetIsPlatformSubmit(true);
         },
         false},
        {"SomethingElse", [this] { testing::SetPlayerField(*facade, &FacadePlayerFields::showBuyGift, false); }, true},
        {"", [] {}, true},
    };
    for (const Case& c : cases)
    {
        // Reset before arrange runs, because a case may switch it on and the next one must start
        // without it.
        sdk->SetIsPlatformSubmit(false);
        c.arrange();
        GameObject& button = engine.CreateObject(c.button);
        EXPECT_EQ(main->ZevConditionGiftEnableFunc(button), c.shown) << c.button;
    }
}
} // namespace zev::testing

namespace zev::testing
{
class MainCityLimitBossTest : public MainCityTimersTest
{
protected:
    // Filled in the constructor, which googletest runs before SetUp. The row maps the boss name
    // used by Reply to the effect name the test expects.
    MainCityLimitBossTest() { moreTables = {{"limitboss", {{"key", {"boss_lvbu"}}, {"fx", {"fx_boss_lvbu"}}}}}; }

    static Ref<ZevLimitBossResp> Reply(int64_t slotStart, int64_t slotEnd)
    {
        auto slot = MakeRef<ZevLimitBossTime>();
        slot->startTime = slotStart;
        slot->endTime = slotEnd;
        auto reply = MakeRef<ZevLimitBossResp>();
        reply->bossName = Text("boss_lvbu");
        reply->times.Add(slot);
        return reply;
    }
};

TEST_F(MainCityLimitBossTest, TheLimitedBossButtonFollowsTheReplyTakenAtTheStartAndPlaysTheBossEffect)
{
    const Ref<ZevLimitBossResp> reply = Reply(0, Hour);
    testing::SetPlayerField(*facade, &FacadePlayerFields::limitBossResp, reply);
    OpenWithGift();
    ASSERT_TRUE(main->limitBossBtn && main->limitBossFx);
    StepFrames(FramesFor(1.0f));
    EXPECT_TRUE(main->limitBossBtn->activeSelf());
    EXPECT_TRUE(main->limitBossFx->IsPlaying());
    EXPECT_EQ(main->limitBossFx->fxName, "fx_boss_lvbu");

    reply->times[0]->startTime = Hour; // the fight window has not opened
    StepFrames(FramesFor(1.0f));
    EXPECT_FALSE(main->limitBossBtn->activeSelf());

    // A reply the facade replaces by a new object is seen only after the screen is enabled again.
    testing::SetPlayerField(*facade, &FacadePlayerFields::limitBossResp, Reply(0, Hour));
    StepFrames(FramesFor(1.0f));
    EXPECT_FALSE(main->limitBossBtn->activeSelf());
}
} // namespace zev::testing
