/*
 * Checks the window against a small table set, a language source, a wall clock and a claim reply
 * that the fixture supplies, so that texts, sprites and scene can be compared with exact values.
 * Most tests call Open, which builds the widgets by hand, binds them and waits for the window to
 * report that it is shown; the last test opens the packed template through the controller instead.
 * The window and the tests share the facade's reward state, so a test changes that state and then
 * opens or reloads the window to see the effect. Claims are answered by ReplyClaim, after which
 * frames are stepped to follow the result's growth.
 */
#include "city/city_testing.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/wall_clock.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/rewardwujiang_zev_ui_manager.h"
#include "generals/skills/zev_summon_skill_prop.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>
#include <optional>

namespace zev
{
namespace
{
constexpr const char* RewardTexts = "MailAttach_Rewarded = Claimed\n"
                                    "monthCard_lingqu = Claim\n";

// 2026-12-28 00:00 UTC.
constexpr int64_t Midnight = 1798416000000;

// Language source, tables, zone and clock are set through static calls, so each test sets them
// anew, and the first two are dropped in TearDown before the base class ends.
class RewardGeneralTest : public testing::CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        // The first "Rule" row is a decoy: the expected tip comes from row 8, so reading the first
        // row would show "other". Its places {0} to {4} take validity, total days, title, daily
        // count and description.
        const auto tables = testing::MakeRoot({
            {"actor",
             {{"actorName", {"wujiang_guan"}},
              {"title", {"Guan"}},
              {"desp", {"the red face"}},
              {"posType", {"1"}},
              {"initialstar", {"3"}},
              {"country", {"2"}}}},
            {"Rule", {{"id", {"7", "8"}}, {"content", {"other", "{0} days valid, {1} in all: {2} x{3} ({4})"}}}},
            {"skill",
             {{"skillName", {"guan0", "guan1", "guan2"}},
              {"title", {"Slash", "Guard", "Roar"}},
              {"desp1", {"d0", "d1", "d2"}},
              {"effect", {"e0", "e1", "e2"}}}},
        });
        testing::UseTableRoot(tables);
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = RewardTexts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // The zone is fixed before the clock so that the local hour does not depend on the
        // machine. Noon lies well inside the day hours, so tests that don't care about the time
        // get the day scene.
        WallClock::SetZone("UTC0");
        WallClock::SetEpoch(Midnight + 12 * 3600000);
        // Without its "soul_" prefix this is "wujiang_guan", the key of the "actor" row above;
        // another name would leave the detail without a row.
        State().soulName = Text("soul_wujiang_guan");
        State().validity = 7;
        State().totalDay = 30;
        State().dailyCount = 5;
    }
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        testing::DropTables();
        CityTest::TearDown();
    }

    // Returns the live object, not a copy: what a test writes here is what the window reads at its
    // next load, and what a claim's reply has changed can be read back.
    ZevRewardWuJiangInitResp& State() { return *facade->ZevGetRewardWuJiangInit(); }
    GameObject& Child(GameObject& parent, const std::string& name)
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    // Stands in for the template: the containers are filled by position, so the order of names and
    // objects here must agree with the order in which the window binds them.
    rewardwujiangZevUIManager& Open()
    {
        GameObject& object = engine.CreateObject("ui_win_rewardwujiang");
        auto& labels = object.AddComponent<UILabelContainer>();
        for (const char* name : {"wuJiangName", "tip", "count"})
            labels.labels.emplace_back(Child(object, name).AddComponent<ui::Label>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (int i = 0; i < 13; ++i)
            objects.pars.emplace_back(Child(object, "object" + std::to_string(i)));
        // Objects 5 to 7 are the three skill cells, so they alone get labels of their own, in the
        // order title, description, effect.
        for (size_t i = 5; i < 8; ++i)
        {
            GameObject& cell = *objects.pars[i].Get();
            auto& cellLabels = cell.AddComponent<UILabelContainer>();
            for (const char* name : {"title", "desc", "effect"})
                cellLabels.labels.emplace_back(Child(cell, name).AddComponent<ui::Label>());
        }
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (const char* name : {"talent", "pos", "country", "icon", "frame"})
            sprites.sprites.emplace_back(Child(object, name).AddComponent<ui::Sprite>());
        GameObject& button = Child(object, "rewardBtn");
        button.AddComponent<ui::Sprite>();
        Child(button, "caption").AddComponent<ui::Label>();
        object.AddComponent<UIButtonContainer>().buttons.emplace_back(button.AddComponent<ui::Button>());
        // The window is added after all containers because ZevInitOther looks its widgets up in
        // them, and it must run before ZevDoInitShow, which fills those widgets.
        window = &object.AddComponent<rewardwujiangZevUIManager>();
        window->ZevInitOther();
        window->ZevDoInitShow(UIManager::Pars::New(), [this] { ready = true; });
        // Showing ends through a callback, so frames are run until it has come; the bound turns a
        // callback that never comes into a failed expectation instead of an endless loop.
        EXPECT_TRUE(engine.RunUntil([this] { return ready; }, testing::DefaultFrameBound));
        return *window;
    }
    // Looks at the object's own flag, not at its parents', and counts an empty handle as inactive.
    static bool Active(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    std::string Caption() const
    {
        return window->rewardBtn->gameObject().GetComponentInChildren<ui::Label>(true)->text();
    }
    float ResultScale() const { return window->result->transform().localScale().x; }
    // The status becomes 1 whatever success says, which lets a test tell apart what depends on
    // success and what depends on the status. One frame is run so that the reply has reached the
    // window before the test looks.
    void ReplyClaim(bool success)
    {
        auto reply = MakeRef<ZevRewardWuJiangResp>();
        reply->success = success;
        reply->rewardWuJiangStatus = 1;
        reply->info = MakeRef<WuJiangBase>();
        reply->info->name = Text("wujiang_guan");
        server->Reply("RewardWuJiang", reply);
        engine.RunFrames(1);
    }

    rewardwujiangZevUIManager* window = nullptr;
    bool ready = false;
};

TEST_F(RewardGeneralTest, LocalHoursSevenToEighteenAreDayWithTheDayLightmap)
{
    struct Case
    {
        int32_t hour;
        int32_t minute;
        const char* zone;
        bool day;
    };
    // The cases sit on both sides of each limit: 6:59 and 7:00, 18:59 and 19:00. In a POSIX zone
    // string the sign is reversed, so "CST-8" is ahead of UTC.
    const Case cases[] = {
        {6, 59, "UTC0", false}, {7, 0, "UTC0", true},   {18, 59, "UTC0", true},
        {19, 0, "UTC0", false}, {23, 0, "CST-8", true}, // 07:00 the next morning in UTC+8
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " " + c.zone);
        WallClock::SetZone(c.zone);
        // The real time already elapsed is taken off because the clock runs on from the epoch it
        // is given. 18:59 is minute 1139, so the clock should read 68,340,000 ms after midnight.
        WallClock::SetEpoch(Midnight + (c.hour * 60 + c.minute) * 60000LL -
                            static_cast<int64_t>(Time::realTimeAsDouble() * 1000));
        EXPECT_EQ(rewardwujiangZevUIManager::SceneName().str(), c.day ? "cs_chat_day" : "cs_chat_night");
        EXPECT_EQ(rewardwujiangZevUIManager::LightTime(), c.day ? LightmapTime::Day : LightmapTime::Night);
    }
}

TEST_F(RewardGeneralTest, TheDetailShowsTheGeneralTheRuleAndTheClaimState)
{
    State().rewardWuJiangStatus = 1;
    rewardwujiangZevUIManager& w = Open();
    EXPECT_EQ(w.wuJiangName->text(), "Guan");
    EXPECT_EQ(w.tip->text(), "7 days valid, 30 in all: Guan x5 (the red face)");
    EXPECT_FALSE(w.talent->gameObject().activeSelf());
    EXPECT_EQ(w.pos->spriteName, "ui_com_hou1");
    EXPECT_EQ(w.country->spriteName, "ui_com_wu1");
    std::vector<bool> shown;
    for (const auto& star : w.stars)
        shown.push_back(Active(star));
    // An initial star of 3 lights the first three of the five star objects.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    ASSERT_EQ(w.skills.size(), 3u);
    EXPECT_EQ(w.skills[0]->lbName->text() + w.skills[1]->lbName->text() + w.skills[2]->lbName->text(),
              "SlashGuardRoar");
    EXPECT_EQ(Caption(), "Claimed");
    EXPECT_EQ(w.rewardBtn->gameObject().GetComponent<ui::Sprite>()->spriteName, "ui_com_anniu2");
    EXPECT_TRUE(Active(w.goDetail));
    EXPECT_FALSE(Active(w.result));
    EXPECT_FALSE(Active(w.stretch));

    // Changing the shared state is not enough by itself: ZevLoadValue has to run again before
    // caption and button sprite follow it.
    State().rewardWuJiangStatus = 0;
    w.ZevLoadValue();
    EXPECT_EQ(Caption(), "Claim");
    EXPECT_EQ(w.rewardBtn->gameObject().GetComponent<ui::Sprite>()->spriteName, "ui_com_anniu1");
}

TEST_F(RewardGeneralTest, AFailedClaimShowsNoResultButKeepsTheRepliedStatus)
{
    rewardwujiangZevUIManager& w = Open();
    w.OnRewardBtnZevClick(Variant());
    ReplyClaim(false);
    engine.RunFrames(15);
    EXPECT_FALSE(Active(w.result));
    EXPECT_FALSE(Active(w.stretch));
    // The refused claim still carried status 1, and the shared state takes it over even though no
    // result is played.
    EXPECT_EQ(State().rewardWuJiangStatus, 1);
}

TEST_F(RewardGeneralTest, AClaimGrowsTheResultThenJumpsToFullSizeAndTheBackgroundShowsTheClaimedButton)
{
    rewardwujiangZevUIManager& w = Open();
    w.OnRewardBtnZevClick(Variant());
    ReplyClaim(true);
    EXPECT_TRUE(Active(w.stretch));
    EXPECT_TRUE(Active(w.goContinue));
    // The result appears some frames after the reply, while stretch and goContinue are on at once,
    // so this one has to be waited for.
    ASSERT_TRUE(engine.RunUntil([&] { return Active(w.result); }, 30));
    EXPECT_EQ(w.count->text(), "x5");
    EXPECT_FLOAT_EQ(ResultScale(), 0.0001f);
    engine.RunFrames(1);
    // The scale grows linearly over 0.3 s and a frame lasts 1/30 s: about 0.111 after one frame
    // and 0.333 after three.
    EXPECT_NEAR(ResultScale(), (1.0f / 30) / 0.3f, 1e-4f);
    engine.RunFrames(2);
    EXPECT_NEAR(ResultScale(), (3.0f / 30) / 0.3f, 1e-4f);
    ASSERT_TRUE(engine.RunUntil([&] { return Active(w.goContinueHint); }, 30));
    EXPECT_FLOAT_EQ(ResultScale(), 1.0f);
    EXPECT_FALSE(Active(w.stretch));

    w.OnBackgroundZevClick(Variant());
    EXPECT_FALSE(Active(w.result));
    EXPECT_FALSE(Active(w.goContinue));
    EXPECT_FALSE(Active(w.goContinueHint));
    // The claim's reply left status 1 in the shared state, so the detail behind the result now
    // shows the claimed caption.
    EXPECT_EQ(Caption(), "Claimed");
}

TEST_F(RewardGeneralTest, TheCameraIsMadeOnceAndGoesWithTheWindowsDeactivation)
{
    rewardwujiangZevUIManager& w = Open();
    w.ZevDoEnable();
    ASSERT_TRUE(w.cfwCam);
    // A copy of the handle is kept because it turns false only when the object itself is
    // destroyed; the window's own member could merely have been cleared.
    const Handle<GameObject> camera = w.cfwCam;
    EXPECT_EQ(camera->name, "cfwRewardWuJiangCam");
    ASSERT_TRUE(w.main3DCamera);
    EXPECT_FLOAT_EQ(w.main3DCamera->fieldOfView, 28);
    EXPECT_FLOAT_EQ(w.main3DCamera->farClipPlane, 150);
    w.ZevDoEnable();
    EXPECT_EQ(w.cfwCam, camera);
    w.ZevDeActive();
    engine.RunFrames(1);
    EXPECT_FALSE(camera);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(RewardGeneralTest, ThePackedTemplateGivesEveryWidget)
{
    manager->LoadAssetMapping("ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n"
                              "ui_win_rewardwujiang,Sources/Product/UI/Windows/ui_win_rewardwujiang.prefab\r\n");
    redirect = Text("ui_win_rewardwujiang");
    controller->ShowWindow(Current(), Text("ui_win_rewardwujiang"), UIManager::Pars::New(), true, nullptr);
    ASSERT_TRUE(Settle());
    auto* w = Window<rewardwujiangZevUIManager>("ui_win_rewardwujiang");
    ASSERT_NE(w, nullptr);
    // Open was not used here, so the pointer has to be set by hand before Caption can read the
    // button.
    window = w;
    EXPECT_EQ(w->wuJiangName->text(), "Guan");
    EXPECT_TRUE(w->tip && w->count && w->talent && w->pos && w->country && w->icon && w->frame);
    EXPECT_EQ(w->stars.size(), 5u);
    for (const auto& star : w->stars)
        EXPECT_TRUE(star);
    ASSERT_EQ(w->skills.size(), 3u);
    EXPECT_EQ(w->skills[1]->lbName->text(), "Guard");
    EXPECT_TRUE(w->rewardBtn && w->goDetail && w->result && w->goContinue && w->goContinueHint && w->stretch);
    // The hand-built window has no effect widget, so its binding is checked only here.
    EXPECT_TRUE(w->uiFx);
    EXPECT_EQ(Caption(), "Claim");
    // The controller's opening enables the window, which makes the camera; Open does not do that,
    // so the camera test calls ZevDoEnable itself.
    EXPECT_TRUE(w->cfwCam);
}
} // namespace
} // namespace zev
