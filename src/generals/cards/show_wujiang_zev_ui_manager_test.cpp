/*
 * Opens the reveal from its packed template through the window controller, above a home window,
 * and taps through it by calling its click handlers. Tables and texts come from the fixture, which
 * also fills the facade with owned generals and destinies. Every other window asked for is only
 * noted by name in a shared list, so the announcement is counted as a request and not shown. The
 * opener's callback notes which window is current when it runs, which proves the order of closing
 * and calling back.
 */
#include "city/city_testing.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/show_wujiang_zev_ui_manager.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace zev
{
namespace
{
constexpr const char* RevealTexts = "showwujiang_wujiang = General {0}\n"
                                    "showwujiang_trade = Trades for {0} souls\n"
                                    "showskill_detail = [Role]\n";

// Only "wujiang_a" has a "wujiangskill" row. The others must therefore show empty skill texts,
// which also reveals whether the previous general's texts were cleared.
std::vector<testing::TableDef> RevealTables()
{
    return {
        {"actor",
         {{"actorName", {"wujiang_a", "wujiang_b", "wujiang_c"}},
          {"title", {"Guan", "Zhang", "Zhao"}},
          {"qualityIcon", {"q_a", "q_b", "q_c"}},
          {"quality", {"4", "3", "5"}},
          {"biographies", {"Bio a", "Bio b", "Bio c"}},
          {"orientation", {"Tank", "Archer", "Rider"}},
          {"tradecount", {"30", "20", "10"}}}},
        {"wujiangskill",
         {{"wuJiang", {"wujiang_a"}},
          {"activeskill", {"a0"}},
          {"autoskill1", {"a1"}},
          {"autoskill2", {"a2"}},
          {"autoskill3", {"a3"}}}},
        {"skill",
         {{"skillName", {"a0", "a1", "a2", "a3"}},
          {"title", {"Slash", "Guard", "Roar", "Charge"}},
          {"desp1", {"Hits hard", "d1", "d2", "d3"}},
          {"effect", {"e0", "e1", "e2", "e3"}}}},
    };
}

// Language source and tables are static, so TearDown drops them for the next test before the base
// class ends.
class RevealTest : public testing::CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        const auto tables = testing::MakeRoot(RevealTables());
        testing::UseTableRoot(tables);
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = RevealTexts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        manager->LoadAssetMapping("ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n"
                                  "ui_win_showwujiang,Sources/Product/UI/Popups/ui_win_showwujiang.prefab\r\n");
        // Lets the two windows under test through and records any other name without passing it
        // on, so a request for the announcement leaves a trace in requested but opens nothing.
        UIController::checkWindowHook = [this](const Text& name)
        {
            if (name == "ui_win_showwujiang" || name == "ui_win_home")
                return name;
            requested.push_back(name.str());
            return Text("");
        };
        // "wujiang_a" is owned in every test: it gets the trade text when it is not new, and it
        // can complete a destiny as its second member.
        Own("wujiang_a");
    }
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        testing::DropTables();
        CityTest::TearDown();
    }

    // Puts the general into the facade's cache, which is what makes it count as owned.
    void Own(const char* name)
    {
        auto g = MakeRef<WuJiangBase>();
        g->name = Text(name);
        g->isWuJiang = true;
        facade->State().wuJCache->ZevUpdateWuJiangInfo(g);
    }
    // Adds a destiny led by the first member, who is also listed among the members. The list must
    // not be empty, since front() of an empty vector is undefined.
    void Bond(int32_t id, std::vector<const char*> members)
    {
        auto d = MakeRef<ZevDestiny>();
        d->id = id;
        d->wuJiang = Text(members.front());
        for (const char* m : members)
            d->wuJiangs.Add(Text(m));
        d->currentdestinyLv = MakeRef<ZevDestinyLvItem>();
        d->nextdestinyLv = MakeRef<ZevDestinyLvItem>();
        Rules().destinyItems.Add(d);
    }
    ShowWujiangZevUIManager* Open(const ZevShowWuJiangItems& items, bool withCallback = true)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        // Both parameters are wrapped in shared pointers of exactly the types the window asks for;
        // with another type it would find no list or no callback.
        pars.Add(Variant::Shared(std::make_shared<ZevShowWuJiangItems>(items)));
        if (withCallback)
            pars.Add(Variant::Shared(std::make_shared<std::function<void()>>(
                [this] { closedCurrent.push_back(controller->currentWindow.str()); })));
        controller->ShowWindow(Current(), Text("ui_win_showwujiang"), pars, true, nullptr);
        // Runs the opening to its end, so a single general's announcement, which waits for that,
        // has been requested by the time this returns.
        EXPECT_TRUE(Settle());
        return Window<ShowWujiangZevUIManager>("ui_win_showwujiang");
    }
    // Counts requests, not windows shown, so an announcement made twice is noticed.
    [[nodiscard]] int Announcements() const
    {
        return static_cast<int>(std::count(requested.begin(), requested.end(), "ui_win_destinyunlock"));
    }
    static std::string Text_(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    static float LocalY(const GameObject* object) { return object ? object->transform().localPosition().y : -999; }

    std::vector<std::string> closedCurrent; ///< the current window each time the opener's callback ran
};

// The first general is owned and not new, the other two are new: one list covers both layouts and
// a tap in the middle.
const ZevShowWuJiangItems Three{
    {Text("wujiang_a"), 3, false}, {Text("wujiang_b"), 2, true}, {Text("wujiang_c"), 1, true}};

TEST_F(RevealTest, PresentsTheGeneralsInTurnAnnouncesAsTheLastStartsAndCallsTheOpenerAfterClosing)
{
    Own("wujiang_b");
    Own("wujiang_c");
    // Both members are owned, so the destiny is complete from the start. No announcement after the
    // first two generals therefore shows that it waits for the last one.
    Bond(1, {"wujiang_b", "wujiang_c"});
    ShowWujiangZevUIManager* w = Open(Three);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_showwujiang");
    EXPECT_EQ(w->index, 1);
    EXPECT_EQ(Text_(w->wuJiang), "General Guan");
    EXPECT_EQ(Announcements(), 0);

    w->OnBackgroundZevClick(Variant());
    Settle();
    EXPECT_EQ(Text_(w->wuJiang), "General Zhang");
    EXPECT_EQ(Announcements(), 0);
    // This tap starts the last general, which is what sets off the announcement; the next tap
    // finds the list used up and closes the window.
    w->OnBackgroundZevClick(Variant());
    Settle();
    EXPECT_EQ(Text_(w->wuJiang), "General Zhao");
    EXPECT_EQ(Announcements(), 1);
    EXPECT_TRUE(closedCurrent.empty());

    w->OnBackgroundZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_EQ(closedCurrent, std::vector<std::string>{"ui_win_home"});
    EXPECT_EQ(Announcements(), 1);
}

TEST_F(RevealTest, TheCloseButtonSkipsTheRestAndTheAnnouncement)
{
    Own("wujiang_b");
    Own("wujiang_c");
    Bond(1, {"wujiang_b", "wujiang_c"});
    ShowWujiangZevUIManager* w = Open(Three);
    ASSERT_NE(w, nullptr);
    // Only one of three generals has started, so the announcement routine was never begun,
    // although the destiny is complete.
    w->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_EQ(closedCurrent, std::vector<std::string>{"ui_win_home"});
    // Some more frames are run so that an announcement coming late would still be counted.
    StepFrames(5);
    EXPECT_EQ(Announcements(), 0);
}

TEST_F(RevealTest, ASingleNewGeneralIsAnnouncedOnceItsOwnOpeningHasEnded)
{
    Own("wujiang_b");
    Bond(1, {"wujiang_b", "wujiang_a"});
    // The first general is also the last here, so the announcement is started during the window's
    // own opening and has to wait until the controller is free.
    ASSERT_NE(Open({{Text("wujiang_b"), 2, true}}), nullptr);
    EXPECT_EQ(Announcements(), 1);
}

TEST_F(RevealTest, AListWithoutNewGeneralsAnnouncesNothing)
{
    Own("wujiang_b");
    Bond(1, {"wujiang_b", "wujiang_a"});
    ASSERT_NE(Open({{Text("wujiang_a"), 3, false}, {Text("wujiang_b"), 2, false}}), nullptr);
    // The tap is needed: the announcement is considered only once the last general starts, so
    // without it a count of zero would prove nothing.
    Window<ShowWujiangZevUIManager>("ui_win_showwujiang")->OnBackgroundZevClick(Variant());
    Settle();
    EXPECT_EQ(Announcements(), 0);
}

TEST_F(RevealTest, AnOwnedGeneralShowsTheTradeTextWithItsBlocksMovedAndANewOneDoesNot)
{
    ShowWujiangZevUIManager* w = Open(Three);
    ASSERT_NE(w, nullptr);
    // The 30 is the "tradecount" cell of "wujiang_a", put into the place {0} of the text.
    EXPECT_EQ(Text_(w->des), "Trades for 30 souls");
    EXPECT_FLOAT_EQ(LocalY(w->newDes.Get()), 20);
    EXPECT_FLOAT_EQ(LocalY(w->des ? &w->des->gameObject() : nullptr), -20);
    EXPECT_EQ(Text_(w->qualityLv), "4");
    EXPECT_EQ(w->qualityIcon->spriteName, "q_a");
    EXPECT_EQ(Text_(w->wujiangDes), "Bio a");
    // The localized heading and the "orientation" cell are joined without a space.
    EXPECT_EQ(Text_(w->wujiangPos), "[Role]Tank");
    EXPECT_EQ(Text_(w->skillName01) + "|" + Text_(w->skillName02) + "|" + Text_(w->skillName03) + "|" +
                  Text_(w->skillName04),
              "Slash|Guard|Roar|Charge");
    EXPECT_EQ(Text_(w->skillDes), "Hits hard");

    // Not owned before (new): no trade text, the block back in place.
    w->OnBackgroundZevClick(Variant());
    // No frames are run after the tap: the texts change within the call itself, without waiting
    // for the model.
    EXPECT_EQ(Text_(w->des), "");
    EXPECT_FLOAT_EQ(LocalY(w->newDes.Get()), 0);
    // "wujiang_b" has no skill row, so "Slash" from the first general must have been overwritten
    // with an empty text.
    EXPECT_EQ(Text_(w->skillName01), "");
}

TEST_F(RevealTest, AMissingModelStillLetsTheRevealGoOnAndClicksWaitForLoading)
{
    // The UI 3D layer is there, but nothing of these generals is packed.
    engine.CreateObject("UI3DManager").AddComponent<UI3DManager>();
    // With a helper present the load is really requested and reports back without a model, a
    // different path from the one taken when there is no helper.
    engine.CreateObject("UI3DHelper").AddComponent<ZevUI3DHelper>();
    ShowWujiangZevUIManager* w = Open(Three);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->loadEnd);
    EXPECT_FALSE(w->obj);
    // While a general loads, neither click does anything.
    w->loadEnd = false;
    w->OnBackgroundZevClick(Variant());
    w->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(w->index, 1);
    EXPECT_EQ(controller->currentWindow, "ui_win_showwujiang");
    w->loadEnd = true;
    w->OnBackgroundZevClick(Variant());
    // Checked without running frames: the failed load ends within the tap, so loadEnd is true
    // again at once.
    EXPECT_EQ(w->index, 2);
    EXPECT_TRUE(w->loadEnd);
}

TEST_F(RevealTest, AGeneralWithoutRowsShowsEmptyTextsAndTheRevealAdvances)
{
    ShowWujiangZevUIManager* w = Open({{Text("wujiang_zz"), 1, true}, {Text("wujiang_b"), 2, true}});
    ASSERT_NE(w, nullptr);
    // The text's place {0} is filled with an empty title, which leaves the space at the end.
    EXPECT_EQ(Text_(w->wuJiang), "General ");
    EXPECT_EQ(Text_(w->wujiangDes), "");
    EXPECT_EQ(Text_(w->skillName01), "");
    EXPECT_TRUE(w->loadEnd);
    w->OnBackgroundZevClick(Variant());
    EXPECT_EQ(Text_(w->wuJiang), "General Zhang");
}

TEST_F(RevealTest, TheContinueHintAppearsTwoSecondsAfterOpeningAndTheCameraLivesWhileEnabled)
{
    ShowWujiangZevUIManager* w = Open(Three);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->cfwCam);
    EXPECT_EQ(w->cfwCam->name, "cfwShowWuJiangCam");
    // The copy outlives the window's own member, so it shows that the camera object was destroyed
    // and not just that a handle was cleared.
    const Handle<GameObject> camera = w->cfwCam;
    ASSERT_TRUE(w->stretch && w->continueObj);
    EXPECT_TRUE(w->stretch->activeSelf());
    EXPECT_FALSE(w->continueObj->activeSelf());
    // The bound leaves room beyond the routine's two seconds, so a hint that never comes fails the
    // test instead of hanging it.
    ASSERT_TRUE(engine.RunUntil([&] { return w->continueObj->activeSelf(); }, 90));
    EXPECT_FALSE(w->stretch->activeSelf());
    // The small tolerance allows for rounding when frame times are added up.
    EXPECT_GE(Time::time(), 2.0f - 1e-4f);
    w->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_FALSE(camera);
}
} // namespace
} // namespace zev
