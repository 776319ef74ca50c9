// The city defence window from its packed template: the opening's request and labels, the defenders' rows with
// their short prices and colours, the level-up's silver test, idle silver on the virtual clock, the ranking rows,
// the background by "SceneType", the showcased general's draw and the challenge to the battle launcher.

#include "core/settings.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/challenge/citydefence/citydefence_testing.h"
#include "modes/challenge/citydefence/shoucheng_add_wujiang_item.h"
#include "modes/challenge/citydefence/shoucheng_add_wujiang_list.h"
#include "modes/challenge/citydefence/shoucheng_rank_item.h"
#include "modes/challenge/citydefence/shoucheng_rank_item_scroll_list.h"
#include "modes/challenge/citydefence/shoucheng_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Defence = shouchengZevUIManager;

// ATK and HP are the same for all generals, one above and one below a thousand, so a row shows
// both a shortened number ("12.3K") and a plain one ("999"). The prices are left to the caller.
Ref<ShouChengwujiangInfo> General(const char* name, int32_t lv, int32_t p1, int32_t p10, int32_t p100)
{
    auto g = MakeRef<ShouChengwujiangInfo>();
    g->nickName = Text(name);
    g->Lv = lv;
    g->ATK = 12345;
    g->HP = 999;
    g->level1 = p1;
    g->level10 = p10;
    g->level100 = p100;
    return g;
}

Ref<ShouChengPlayersInfo> Ranked(int32_t rank, const char* name, int32_t stage)
{
    auto r = MakeRef<ShouChengPlayersInfo>();
    r->rank = rank;
    r->nickName = Text(name);
    r->Guanqia = stage;
    return r;
}

// Opens the window against a scripted server. The helpers answer the opening request and the idle
// silver requests, so a test can decide when each reply arrives.
class ShouchengWindowTest : public CityDefenceTest
{
protected:
    // The settings outlive a test, so they go back to an empty object; otherwise a "SceneType" set
    // here would reach the next window that wakes.
    void TearDown() override
    {
        (void)Settings::UseLoadedText("{}", "test configuration");
        CityDefenceTest::TearDown();
    }

    // The data shared by most tests. The prices sit on the edges of the short format and of the
    // usual 1500 silver, and the places 0, 1 and 4 fall on both sides of the medal limit.
    static Ref<ShouChengEnterSceneRes> Entered(int32_t silver)
    {
        auto res = MakeRef<ShouChengEnterSceneRes>();
        res->sliver = silver;
        res->playerCurrentRank = 3;
        res->currentGuanQia = 4;
        res->sliverReward = 2500;
        res->guanQiaWuJiangList.Add(General("wujiang_a", 25, 999, 1000, 999999));
        res->guanQiaWuJiangList.Add(General("wujiang_b", 3, 1000000, -5, 1500));
        for (const auto& r : {Ranked(0, "Zero", 9), Ranked(1, "First", 8), Ranked(4, "Fourth", 2)})
            res->playerRankInfo.Add(r);
        return res;
    }

    // Replies only if the opening request is waiting, then lets the window finish opening. The
    // first idle silver request is still unanswered on return.
    Defence* OpenDefence(int32_t silver = 1500)
    {
        Defence* w = Show<Defence>("ui_win_shoucheng");
        if (w && server->Open("enterDefenceCityUi"))
            server->Reply<ShouChengEnterSceneRes>("enterDefenceCityUi", Entered(silver));
        Settle();
        return w;
    }

    static std::vector<ShouchengAddWujiangItem*> Rows(Defence& w)
    {
        std::vector<ShouchengAddWujiangItem*> rows;
        // Inactive rows are left out, so the result counts what the player sees, also after a
        // reply with fewer generals.
        for (const auto& row : w.AddwujiangList->ZevItems())
            if (row && row->activeSelf())
                rows.push_back(row->GetComponent<ShouchengAddWujiangItem>());
        return rows;
    }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }

    const XiehcengReq* LastIdle() const
    {
        const XiehcengReq* last = nullptr;
        for (const auto& s : server->sent)
            if (s->url == "guajiSliverRewards")
                last = static_cast<const XiehcengReq*>(s->message.get());
        return last;
    }

    void AnswerIdle(int32_t silver)
    {
        auto res = MakeRef<XiehcengResp>();
        res->silver = silver;
        // Answers until no such request is open, so that none is left to hold up a later request.
        while (server->Open("guajiSliverRewards"))
            server->Reply<XiehcengResp>("guajiSliverRewards", res);
        // Two frames are enough to deliver the reply and use up little of the five seconds that
        // the idle test counts.
        StepFrames(2);
    }
};

// The window is opened without OpenDefence, because the request has to be examined before it is
// answered.
TEST_F(ShouchengWindowTest, TheOpeningSendsTheThreeConfiguredNamesAndFillsTheLabelsFromTheReply)
{
    // The second name is left out on purpose: the request must still have three entries, so that
    // the third name keeps its position.
    ASSERT_TRUE(Settings::UseLoadedText(R"({"guajiwujiang1": "wujiang_a", "guajiwujiang3": "wujiang_c"})",
                                        "test configuration")
                    .ok());
    Defence* w = Show<Defence>("ui_win_shoucheng");
    ASSERT_NE(w, nullptr);
    const auto* req = Request<ShouChengEnterSceneReq>("enterDefenceCityUi");
    ASSERT_NE(req, nullptr);
    ASSERT_EQ(req->wujiang.Count(), 3u);
    EXPECT_EQ(req->wujiang[0], "wujiang_a");
    EXPECT_EQ(req->wujiang[1], ""); // missing, sent all the same
    EXPECT_EQ(req->wujiang[2], "wujiang_c");
    EXPECT_TRUE(server->Open("enterDefenceCityUi")->showLoading);
    server->Reply<ShouChengEnterSceneRes>("enterDefenceCityUi", Entered(1500));
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_shoucheng");
    EXPECT_EQ(TextOf(w->Yinbishu), "1500");
    EXPECT_EQ(TextOf(w->Number), "3名");
    EXPECT_EQ(TextOf(w->Guanqiashu), "第4关");
    EXPECT_EQ(TextOf(w->Jiangli), "2500");
}

TEST_F(ShouchengWindowTest, TheRowsShowShortNumbersAndColourThePricesBySilver)
{
    Defence* w = OpenDefence(1500);
    ASSERT_NE(w, nullptr);
    const auto rows = Rows(*w);
    ASSERT_EQ(rows.size(), 2u);
    // 999999 is still below a million, so it stays in thousands and rounds up to "1000.0K", while
    // 1000000 becomes "1.0M". The price -5 is printed as it is and counts as affordable.
    const struct
    {
        Handle<ui::Label> label;
        const char* text;
        Handle<ui::Sprite> background;
        const char* sprite;
    } cases[] = {
        {rows[0]->xiaohao1, "消耗999", rows[0]->background1, "ui_com_anniu1"},
        {rows[0]->xiaohao10, "消耗1.0K", rows[0]->background2, "ui_com_anniu1"},
        {rows[0]->xiaohao100, "消耗1000.0K", rows[0]->background3, "ui_com_anniu8"},
        {rows[1]->xiaohao1, "消耗1.0M", rows[1]->background1, "ui_com_anniu8"},
        {rows[1]->xiaohao10, "消耗-5", rows[1]->background2, "ui_com_anniu1"},
        {rows[1]->xiaohao100, "消耗1.5K", rows[1]->background3, "ui_com_anniu1"}, // equal is affordable
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextOf(c.label), c.text);
        EXPECT_EQ(c.background->spriteName, c.sprite);
        // The expected colour is derived from the expected sprite, since the two must always
        // change together.
        const bool red = std::string(c.sprite) == "ui_com_anniu8";
        // Black and red differ in the red channel alone, so comparing that one is enough.
        EXPECT_EQ(c.label->color.r, red ? 1.0f : 0.0f);
    }
    EXPECT_EQ(TextOf(rows[0]->ATK), "ATK:12.3K");
    EXPECT_EQ(TextOf(rows[0]->HP), "HP:999");
}

TEST_F(ShouchengWindowTest, ALevelUpIsSentWhenTheSilverLabelCoversThePriceAndRefusedBelowIt)
{
    Defence* w = OpenDefence(1500);
    ASSERT_NE(w, nullptr);
    AnswerIdle(1500); // the queue sends one request at a time
    const auto rows = Rows(*w);
    ASSERT_EQ(rows.size(), 2u);
    const struct
    {
        // The price is compared with the text of the silver label, so the cases write to the
        // label: 1500 equals the price and passes, 1499 falls short, and a text that is no number
        // is refused like too little silver.
        const char* silver;
        bool sent;
    } cases[] = {{"1500", true}, {"1499", false}, {"no number", false}};
    int sentBefore = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.silver);
        toasts.clear();
        w->Yinbishu->SetText(c.silver);
        rows[1]->Add100(); // price 1500
        // The count covers the whole test, so each case looks at the difference from the one
        // before.
        const int sent = server->Count("updateDefenceCityWuJiangLevel");
        EXPECT_EQ(sent - sentBefore, c.sent ? 1 : 0);
        EXPECT_EQ(toasts, c.sent ? std::vector<std::string>{} : std::vector<std::string>{"银币不足"});
        sentBefore = sent;
    }
    const auto* req = Request<ShouchengLevelData>("updateDefenceCityWuJiangLevel");
    ASSERT_NE(req, nullptr);
    // 3 is the code of the +100 button, not a number of levels.
    EXPECT_EQ(req->LevelUp, 3);
    EXPECT_EQ(req->wujiangming, "wujiang_b");
    auto res = MakeRef<ShouchengPlayerData>();
    // No silver is left after this reply, so even the new lowest price of 10 must turn its button
    // to "ui_com_anniu8".
    res->sliver = 0;
    res->guaQia = 7;
    res->guanQiaWuJiangList.Add(General("wujiang_b", 103, 10, 20, 30));
    server->Reply<ShouchengPlayerData>("updateDefenceCityWuJiangLevel", res);
    Settle();
    EXPECT_EQ(TextOf(w->Yinbishu), "0");
    EXPECT_EQ(TextOf(w->Guanqiashu), "第7关");
    EXPECT_EQ(TextOf(w->Number), "3名"); // kept
    // The reply lists one general where there were two, so the second row must disappear.
    ASSERT_EQ(Rows(*w).size(), 1u);
    EXPECT_EQ(Rows(*w)[0]->background1->spriteName, "ui_com_anniu8");
}

TEST_F(ShouchengWindowTest, IdleSilverIsAskedEveryFiveSecondsWithTheProcesssFirstOnlyCarryingTrue)
{
    Defence* w = OpenDefence();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(server->Count("guajiSliverRewards"), 1); // at once after the opening reply
    EXPECT_TRUE(LastIdle()->isTrue);
    EXPECT_FALSE(server->Open("guajiSliverRewards")->showLoading);
    EXPECT_FALSE(server->Open("guajiSliverRewards")->retry);
    AnswerIdle(2000);
    EXPECT_EQ(TextOf(w->Yinbishu), "2000");
    // At 30 frames a second the wait is 150 frames. The 2 frames in AnswerIdle and these 140 make
    // 142, still too early; the 12 below make 154, just past it.
    StepFrames(5 * 30 - 10);
    EXPECT_EQ(server->Count("guajiSliverRewards"), 1);
    StepFrames(12);
    EXPECT_EQ(server->Count("guajiSliverRewards"), 2);
    EXPECT_FALSE(LastIdle()->isTrue);
    AnswerIdle(2100);
    // Closed, the window asks no more; opened again, it asks false.
    w->OnCloseBtnZevClick(Variant());
    Settle();
    ASSERT_EQ(controller->currentWindow, "ui_win_home");
    // Twenty seconds would be time for four more requests if the closed window were still asking.
    StepFrames(20 * 30);
    EXPECT_EQ(server->Count("guajiSliverRewards"), 2);
    OpenDefence();
    EXPECT_EQ(server->Count("guajiSliverRewards"), 3);
    // The flag is not kept by the window: opening it again does not bring back true.
    EXPECT_FALSE(LastIdle()->isTrue);
}

// Place 0 combines both looks: it has a medal sprite like the first three but the ordinary text
// colour.
TEST_F(ShouchengWindowTest, RankingRowsOfPlaceThreeOrLessIncludingZeroShowTheMedal)
{
    Defence* w = OpenDefence();
    ASSERT_NE(w, nullptr);
    std::vector<ShouchengRankItem*> rows;
    for (const auto& row : w->RankList->ZevItems())
        if (row && row->activeSelf())
            rows.push_back(row->GetComponent<ShouchengRankItem>());
    ASSERT_EQ(rows.size(), 3u);
    const struct
    {
        bool medal;
        const char* sprite;
        const char* name;
        const char* stage;
    } cases[] = {
        {true, "ui_com_paiming0", "[333333]Zero[-]", "[333333]9关[-]"},
        {true, "ui_com_paiming1", "[f27c12]First[-]", "[f27c12]8关[-]"},
        {false, nullptr, "[333333]Fourth[-]", "[333333]2关[-]"},
    };
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(rows[i]->background->gameObject().activeSelf(), cases[i].medal);
        EXPECT_EQ(rows[i]->yuanqiu->activeSelf(), !cases[i].medal);
        EXPECT_EQ(rows[i]->rank->gameObject().activeSelf(), !cases[i].medal);
        // The row without a medal has no expected sprite, because binding leaves the name of the
        // hidden sprite alone.
        if (cases[i].sprite)
        {
            EXPECT_EQ(rows[i]->background->spriteName, cases[i].sprite);
        }
        EXPECT_EQ(TextOf(rows[i]->playerName), cases[i].name);
        EXPECT_EQ(TextOf(rows[i]->guanqia), cases[i].stage);
    }
    // The place number is checked on the fourth place alone, as its label is hidden in the other
    // two rows.
    EXPECT_EQ(TextOf(rows[2]->rank), "4");
}

// One scene configuration and what the window must show for it: whether it has its own camera, and
// whether the effect holder and the 3D general's holder are active.
struct SceneCase
{
    const char* json;
    bool camera, fxHolder, general;
    const char* backTexture; ///< the picture the background holder loads by name; empty when it loads none
};

// One window per case: the scene settings are read when the window wakes.
class ShouchengSceneTest : public ShouchengWindowTest, public ::testing::WithParamInterface<SceneCase>
{
};

TEST_P(ShouchengSceneTest, TheSceneSettingsDecideTheCameraAndTheBackgroundHolders)
{
    const SceneCase& c = GetParam();
    ASSERT_TRUE(Settings::UseLoadedText(c.json, "test configuration").ok());
    Defence* w = OpenDefence();
    ASSERT_NE(w, nullptr);
    // An assertion that stops the test, because the camera is used right below when one is
    // expected.
    ASSERT_EQ(static_cast<bool>(w->cfwCam), c.camera);
    if (c.camera)
    {
        EXPECT_EQ(w->cfwCam->name, "shouchengcam");
    }
    EXPECT_EQ(w->objFx->activeSelf(), c.fxHolder);
    EXPECT_EQ(w->obj3d->activeSelf(), c.general);
    const auto* back = w->objFx->transform().Find("background");
    ASSERT_NE(back, nullptr);
    const auto* picture = back->gameObject().GetComponent<ui::TextureWidget>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->textureName(), c.backTexture);
    // This copy of the handle is taken before closing, so it can still be asked afterwards whether
    // the camera object exists.
    const Handle<GameObject> camera = w->cfwCam;
    w->OnCloseBtnZevClick(Variant());
    Settle();
    // Closing for good frees the window's own camera.
    EXPECT_FALSE(static_cast<bool>(camera));
}

// 21101 and 21111 differ in the general's holder alone, and 31000 shows the effect without a
// camera. The last case sets an empty picture name, which replaces the default picture while the
// holder stays on.
INSTANTIATE_TEST_SUITE_P(SceneTypes, ShouchengSceneTest,
                         ::testing::Values(SceneCase{"{}", false, false, false, ""},
                                           SceneCase{R"({"SceneType": 10000})", true, false, false, ""},
                                           // the effect on; a standing general keeps the 3D holder off
                                           SceneCase{R"({"SceneType": 21101})", true, true, false, "tex_fx_ui_dljm1"},
                                           SceneCase{R"({"SceneType": 21111})", true, true, true, "tex_fx_ui_dljm1"},
                                           SceneCase{R"({"SceneType": 31000})", false, true, false, "tex_fx_ui_dljm1"},
                                           SceneCase{R"({"SceneType": 31000, "backTexName": ""})", false, true,
                                                     false, ""}));

// PickWuJiang is called directly. The cases leave at most one possible name, so the result is
// fixed although the choice is a draw.
TEST_F(ShouchengWindowTest, TheShowcasedGeneralIsDrawnOnlyAmongTheShownAndNeverTheCurrentOne)
{
    auto list = [](std::initializer_list<const char*> names)
    {
        auto l = List<Text>::New();
        for (const char* n : names)
            l.Add(Text(n));
        return l;
    };
    // The empty entry stands for a general that is not configured and must never be drawn.
    const auto candidates = list({"wujiang_a", "wujiang_b", "", "wujiang_c"});
    const struct
    {
        const char* name;
        List<Text> shown;
        const char* current;
        // With kind 2 the configured name is returned without looking at the shown list; if that
        // name is empty, the draw is used as with kind 1.
        int32_t kind;
        const char* configured;
        const char* expected;
    } cases[] = {
        {"none shown", list({"wujiang_x"}), "", 1, "", ""},
        {"the only one shown is current", list({"wujiang_b"}), "wujiang_b", 1, "", ""},
        {"one qualifies", list({"wujiang_b", "wujiang_c"}), "wujiang_b", 1, "", "wujiang_c"},
        {"named general", list({}), "", 2, "wujiang_z", "wujiang_z"},
        {"named kind without a name draws", list({"wujiang_a"}), "", 2, "", "wujiang_a"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Defence::PickWuJiang(candidates, c.shown, Text(c.current), c.kind, Text(c.configured)).str(),
                  c.expected);
    }
}

TEST_F(ShouchengWindowTest, ARandomGeneralWithNoCandidateShownLeavesTheBackgroundEmptyAndTheOpeningCompletes)
{
    // This scene asks for a drawn general, but no candidate names are configured, so the draw has
    // nothing to choose from.
    ASSERT_TRUE(Settings::UseLoadedText(R"({"SceneType": 1110})", "test configuration").ok());
    Defence* w = OpenDefence();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_shoucheng");
    EXPECT_EQ(w->wuJiang, "");
    // The idle request follows the opening reply, so its presence shows that the opening went on
    // past the empty draw.
    EXPECT_EQ(server->Count("guajiSliverRewards"), 1);
}

TEST_F(ShouchengWindowTest, TheChallengeHandsThePlayersIdToTheLauncherBehindTheLoadingScreen)
{
    Cover();
    Defence* w = OpenDefence();
    ASSERT_NE(w, nullptr);
    w->OnShouchengtiaozhanBtnClick(Variant());
    (void)engine.RunUntil([this] { return Showing(LauncherStandIn) != nullptr; }, DefaultFrameBound);
    RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    ASSERT_EQ(launcher->receivedPars.Count(), 2u);
    const auto start = launcher->receivedPars[0].AsShared<TiaozhanShouchengData>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->playerId, "p5");
    // The second parameter is the flag passed next to the start data, and it must be true.
    EXPECT_TRUE(launcher->receivedPars[1].AsBool());
}
} // namespace
} // namespace zev::testing
