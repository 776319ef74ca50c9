/*
 * Drives the watermelon-eating window through its real template and a fake server, from the rules
 * panel to the grant of power. The fixture opens the window without a model; tests that need
 * animations hand it a hand-made one. Simulated time moves only by stepping frames, 30 to a
 * second, so frame counts stand for exact spans of play. The tests cover clock and pulse
 * arithmetic, the clip sequence, the single request with the tap count, and the paths without a
 * model or with the window hidden.
 */
#include "api/state_testing.h"
#include "battle/battle_hooks.h"
#include "battle/units/animation_behaviour.h"
#include "engine/anim/animation.h"
#include "engine/assets/asset.h"
#include "engine/transform.h"
#include "events/events_testing.h"
#include "events/minigames/eatwatermelon_zev_ui_manager.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/signin.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Status = eatwatermelonZevUIManager::EatWaterMelonStatus;

class EatWaterMelonTest : public EventsTest
{
protected:
    // The template path is relative, so the tests need a working directory that contains res. A
    // failed ASSERT here also keeps the test body from running, so no test sees a null window.
    void SetUp() override
    {
        EventsTest::SetUp();
        InstallBattleHooks();
        UseTexts("freepower_addpower_chigua = Power +{0}\n");
        auto freePower = MakeRef<ZevFreePowerResp>();
        freePower->id = 3;
        testing::SetPlayerField(*facade, &FacadePlayerFields::freePowerInit, freePower);

        std::ifstream file("res/packs/ui_windows/ui_win_eatwatermelon.json");
        std::stringstream json;
        json << file.rdbuf();
        auto tpl = Template::FromJson(json.str(), "ui_win_eatwatermelon");
        ASSERT_TRUE(tpl);
        GameObject& object = engine.world().Instantiate(**tpl);
        window = &object.AddComponent<eatwatermelonZevUIManager>();
        // Binds the child handles first, because the callback that ZevDoInitShow runs once the
        // assets are cached hides parts through them. The hidden eat button is therefore the sign
        // that caching is done.
        window->ZevInitOther();
        window->ZevDoInitShow(UIManager::Pars::New(), nullptr);
        ASSERT_TRUE(engine.RunUntil([&] { return !Shown(window->eatBtn.Get()); }, DefaultFrameBound))
            << "the assets cached";
        EXPECT_TRUE(window->myResp);
    }
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        EventsTest::TearDown();
    }

    /// The general with the eight clips (each 0.5 s, 1 s at the models' half speed) and his right hand.
    GameObject& Model()
    {
        GameObject& model = engine.CreateObject("wujiang_zhangfei");
        auto& animation = model.AddComponent<Animation>();
        for (int32_t i = 1; i <= 8; ++i)
        {
            auto clip = std::make_shared<AnimationClip>();
            clip->length = 0.5f;
            const bool loops = i == 1 || i == 4 || i == 8 || i == 7;
            clip->wrapMode = loops ? WrapMode::Loop : WrapMode::Once;
            animation.AddClip(clip, "job82_stand1_" + std::to_string(i));
        }
        // LoadWaterMelon looks this child up by name; without it the watermelon would never be put
        // in a hand.
        GameObject& hand = engine.CreateObject("PropR");
        hand.transform().SetParent(&model.transform());
        return model;
    }
    // Without a bound animation this is false, so an expectation fails instead of dereferencing an
    // empty handle.
    bool Playing(Status id) const { return window->ab && window->ab->IsPlaying(static_cast<int32_t>(id)); }
    void Tap() { window->OnEatBtnZevClick(Variant()); }

    eatwatermelonZevUIManager* window = nullptr;
};

TEST_F(EatWaterMelonTest, TheClockShowsMinutesSecondsAndHundredths)
{
    struct Case
    {
        int64_t ms;
        const char* text;
    };
    // Digits below a hundredth are cut, not rounded: 12345 ms leaves 345 ms and shows 34, and 1005
    // ms leaves 5 ms and shows 00. Negative values clamp to zero.
    constexpr Case cases[] = {{15000, "00:15:00"}, {12345, "00:12:34"}, {1005, "00:01:00"},
                              {0, "00:00:00"},     {-300, "00:00:00"},  {-1300, "00:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(eatwatermelonZevUIManager::TimeText(c.ms), c.text) << c.ms;

    struct Pulse
    {
        float e;
        float scale;
    };
    // At 0.2 s the rise is half way from 1 to 2.5, giving 1.75; at 0.3 s the fall is three
    // quarters from 2.5 to 1.5, also 1.75.
    constexpr Pulse pulses[] = {{0.f, 1.f}, {0.2f, 1.75f}, {0.3f, 1.75f}, {0.39f, 1.525f}, {0.4f, 1.5f}};
    for (const Pulse& p : pulses)
        EXPECT_NEAR(eatwatermelonZevUIManager::PulseScale(p.e), p.scale, 1e-5f) << p.e;
}

TEST_F(EatWaterMelonTest, AGameOfTapsEatsPausesAndSendsTheCount)
{
    window->TakeModel(Model());
    ASSERT_TRUE(window->ab);
    EXPECT_TRUE(Playing(Status::Stand));
    EXPECT_FALSE(Shown(window->eatBtn.Get()));
    window->OnSureZevClick(Variant());
    EXPECT_TRUE(Shown(window->eatBtn.Get()));
    EXPECT_EQ(window->time->text(), "00:15:00");

    Tap();
    EXPECT_EQ(window->count->text(), "1");
    EXPECT_TRUE(Playing(Status::Bow)) << "eating starts when the pick-up ends";
    StepFrames(30);
    // Without this tap at 1 s the pause would exceed 2 s by the Eat check and the general would
    // have stopped. Wiping cannot interfere either: its first wait is at least 3 s after the
    // pick-up ends at about 2 s.
    Tap();
    StepFrames(32);
    EXPECT_TRUE(Playing(Status::Eat));
    Tap();
    StepFrames(30); // a pause of 1 s
    EXPECT_TRUE(Playing(Status::Eat));
    StepFrames(30); // 2 s
    EXPECT_TRUE(Playing(Status::StopEat));
    Tap();
    EXPECT_TRUE(Playing(Status::Eat));
    EXPECT_EQ(window->count->text(), "4");

    ASSERT_TRUE(engine.RunUntil([&] { return window->stopEat; }, 600));
    Tap();
    EXPECT_EQ(window->clickCount, 4) << "taps after the end are ignored";
    // The request leaves only after the throw clip, about 30 frames long, has finished.
    ASSERT_TRUE(engine.RunUntil([&] { return server->Open("GetFreePower") != nullptr; }, 60));
    const auto* request = server->Request<ZevGetFreePowerReq>("GetFreePower");
    EXPECT_EQ(request->clickCount, 4);
    EXPECT_EQ(request->id, 3);
    EXPECT_EQ(request->wuJiangName.str(), "wujiang_zhangfei");
    EXPECT_TRUE(Playing(Status::End));

    auto reply = MakeRef<ZevGetFreePowerResp>();
    reply->addPower = 12; // success is not consulted
    server->Reply("GetFreePower", reply);
    EXPECT_TRUE(Shown(window->successPanel.Get()));
    EXPECT_FALSE(Shown(window->eatBtn.Get()));
    EXPECT_EQ(window->addPower->text(), "Power +12");
    EXPECT_EQ(server->Count("GetFreePower"), 1);
}

TEST_F(EatWaterMelonTest, WithoutAModelTheTapsAreStillCountedAndSent)
{
    window->OnRuleStretchZevClick(Variant());
    for (int i = 0; i < 10; ++i)
        Tap();
    EXPECT_EQ(window->count->text(), "10");
    ASSERT_TRUE(engine.RunUntil([&] { return server->Open("GetFreePower") != nullptr; }, 600));
    EXPECT_EQ(server->Request<ZevGetFreePowerReq>("GetFreePower")->clickCount, 10);
}

TEST_F(EatWaterMelonTest, TheCounterPulsesAndATapRestartsThePulse)
{
    window->OnSureZevClick(Variant());
    Tap();
    StepFrames(6); // 0.2 s
    EXPECT_NEAR(window->count->gameObject().transform().localScale().x, 1.75f, 0.1f);
    Tap();
    StepFrames(1);
    // One frame after the restart the scale is 1 + 1.5 * (0.033 / 0.4), about 1.13; without a
    // restart it would be near 1.88.
    EXPECT_LT(window->count->gameObject().transform().localScale().x, 1.2f) << "restarted from 1";
    StepFrames(15);
    EXPECT_FLOAT_EQ(window->count->gameObject().transform().localScale().x, 1.5f);
    EXPECT_FALSE(window->inShowCombo);
}

TEST_F(EatWaterMelonTest, HidingTheWindowMidGameSendsTheTapsAtOnce)
{
    window->OnSureZevClick(Variant());
    Tap();
    Tap();
    StepFrames(10);
    // Deactivating before ZevdoHide selects the branch of EndGame that skips the throw, so the
    // request is open without another frame.
    window->gameObject().SetActive(false);
    window->ZevdoHide();
    ASSERT_TRUE(server->Open("GetFreePower"));
    EXPECT_EQ(server->Request<ZevGetFreePowerReq>("GetFreePower")->clickCount, 2);
    EXPECT_TRUE(window->stopEat);
}
} // namespace
} // namespace zev::testing
