// The challenge tab bar from its packed template: which entries show by level and campaign stage, the red dots,
// the click's refusals with their toasts, the host's own entry doing nothing, and one bar per parent.

#include "modes/challenge/challenge_testing.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "ui/controls/button_list.h"
#include "ui/effects/ui3d_fx.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Bar = ZevHuoDongBottomView;
using Type = ZevEHuoDongType;

class HuoDongBottomViewTest : public ChallengeTest
{
protected:
    HuoDongBottomViewTest() { extraMapping = "huodongbottom,Sources/Product/UI/Challenge/huodongbottom.prefab\r\n"; }

    void SetUp() override
    {
        ChallengeTest::SetUp();
        ButtonList::Clear();
        ZevSysInfo& r = Rules();
        r.huodongLevel = 10;
        r.huodongLevelId = 5;
        r.unlockLilianLevel = 12;
        r.unlockLilianLevelId = 6;
        r.unLockQunXiongLevel = 14;
        r.unLockQunXiongLevelId = 7;
        r.unlockMoWangLevel = 16;
        r.unlockMoWangLevelId = 8;
        r.unLockHuBaoLevel = 18;
        r.unLockHuBaoLevelId = 9;
        r.unlockTongTianLevel = 20;
        r.unlockTongTianLevelId = 40; // not consulted
        r.unlockXianRenLevel = 22;
        r.unlockXianRenLevelId = 11;
        r.unlockGuoGuan = 24;
        r.unlockLiezhuanLevel = 26;
        r.unlockLiezhuanLevelId = 13;
        r.unlockBaGuaLevel = 28;
        r.unlockBaGuaLevelId = 14;
    }

    Bar* ShowBar(GameObject& parent, Type type)
    {
        bool finished = false;
        Bar::ZevShow(&parent, type, [&finished] { finished = true; });
        EXPECT_TRUE(engine.RunUntil([&finished] { return finished; }, DefaultFrameBound));
        return parent.GetComponentInChildren<Bar>(true);
    }
};

TEST_F(HuoDongBottomViewTest, EachEntryShowsFromItsLevelAndStageInclusive)
{
    const struct
    {
        const char* button;
        int32_t level, stage;
    } unlocks[] = {{"HengSao", 10, 5},  {"LiLian", 12, 6},  {"QunXiong", 14, 7}, {"MoWang", 16, 8},
                   {"HuBao", 18, 9},    {"TongTian", 20, -100}, {"XianRen", 22, 11}, {"GuoGuan", 24, -100},
                   {"Liezhuan", 26, 13}, {"bazhentu", 28, 14}};
    const ZevSysInfo& r = Rules();
    for (const auto& u : unlocks)
    {
        SCOPED_TRACE(u.button);
        const int32_t stage = u.stage == -100 ? -50 : u.stage; // level-only rows pass at any stage
        EXPECT_TRUE(Bar::IsShown(u.button, u.level, r, stage));
        EXPECT_FALSE(Bar::IsShown(u.button, u.level - 1, r, 100));
        EXPECT_EQ(Bar::IsShown(u.button, u.level, r, stage - 1), u.stage == -100);
    }
    EXPECT_TRUE(Bar::IsShown("Home", 0, r, -50));
    EXPECT_TRUE(Bar::IsShown(nullptr, 0, r, -50));
}

TEST_F(HuoDongBottomViewTest, TheBarHidesLockedEntriesAndLightsTheDots)
{
    SetPlayer(20, 6); // hengsao and always-attack by stage, tower by level alone
    Player().guoGuanRewarded = false;
    GameObject& parent = engine.CreateObject("host");
    Bar* bar = ShowBar(parent, Type::TongTian);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->hengSaoObj->activeSelf());
    EXPECT_TRUE(bar->alwaysAttackObj->activeSelf());
    EXPECT_FALSE(bar->qunXiongObj->activeSelf()); // level 14 reached, stage 7 not
    EXPECT_TRUE(bar->tongTianObj->activeSelf());
    EXPECT_FALSE(bar->GuoGuanObj->activeSelf());
    // The guoguan dot follows the untaken reward even below its level; the biography's is left as it ships.
    EXPECT_TRUE(bar->GuoGuanObj->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(bar->liezhuanObj->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(bar->tongTianObj->transform().GetChild(0)->gameObject().activeSelf());
    ASSERT_TRUE(bar->fx);
    EXPECT_EQ(&bar->fx->gameObject(), bar->tongTianObj.Get());

    // A second show under the same parent takes the same bar.
    Player().guoGuanRewarded = true;
    EXPECT_EQ(ShowBar(parent, Type::MoWang), bar);
    EXPECT_EQ(parent.GetComponentsInChildren<Bar>(true).size(), 1u);
    EXPECT_FALSE(bar->GuoGuanObj->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(&bar->fx->gameObject(), bar->moWangObj.Get());
}

TEST_F(HuoDongBottomViewTest, HengSaoRefusesByLevelFirstThenByStage)
{
    GameObject& parent = engine.CreateObject("host");
    Bar* bar = ShowBar(parent, Type::TongTian);
    ASSERT_NE(bar, nullptr);
    const struct
    {
        int32_t level, stage;
        const char* toast; // empty: the window is asked for
    } cases[] = {{9, 0, "hengsaoClick"}, {10, 4, "hengsaoClickLevelId"}, {10, 5, ""}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level * 100 + c.stage);
        SetPlayer(c.level, c.stage);
        toasts.clear();
        requested.clear();
        bar->OnhengsaoZevClick(Variant());
        Settle();
        EXPECT_EQ(toasts, *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(requested, *c.toast ? std::vector<std::string>{} : std::vector<std::string>{"ui_win_hengsao"});
    }
}

TEST_F(HuoDongBottomViewTest, OtherEntriesRefuseByLevelOnlyAndOpenTheirWindow)
{
    GameObject& parent = engine.CreateObject("host");
    Bar* bar = ShowBar(parent, Type::HengSao);
    ASSERT_NE(bar, nullptr);
    const struct
    {
        void (Bar::*click)(const Variant&);
        int32_t level;
        const char* key;
        const char* window;
    } rows[] = {
        {&Bar::OnLiLianZevClick, 12, "lilianUnlock", "ui_win_alwaysattack"},
        {&Bar::OnqunxiongZevClick, 14, "qunxiongZevClick", "ui_win_qunxiong"},
        {&Bar::OnhubaoZevClick, 18, "hubaoClick", "ui_win_hubao"},
        {&Bar::OnTongTianZevClick, 20, "tongtianZevClick", "ui_win_tongtian"},
        {&Bar::OnLieZhuanZevClick, 26, "liezhuanUnlock", "ui_win_liezhuan"},
        {&Bar::OnBaZhenTuZevClick, 28, "bazhentuUnlock", "ui_win_bazhentu"},
        // Last: the gate pass is one of the fixture's own windows, which opens for real and stays current.
        {&Bar::OnGuoGuanZevClick, 24, "GuoGuanClick", "ui_win_GuoGuan"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.window);
        for (const bool reached : {false, true})
        {
            SetPlayer(reached ? row.level : row.level - 1, -50); // the stage is never checked on click
            toasts.clear();
            requested.clear();
            (bar->*row.click)(Variant());
            const bool changing = controller->isShowingWindow; // a change to one of the fixture's own windows
            Settle();
            EXPECT_EQ(toasts, reached ? std::vector<std::string>{} : std::vector<std::string>{row.key});
            std::vector<std::string> asked = requested; // the stand-ins' requests, or the own window asked for
            if (asked.empty() && changing)
                asked.push_back(row.window);
            EXPECT_EQ(asked, reached ? std::vector<std::string>{row.window} : std::vector<std::string>{});
        }
    }
}

TEST_F(HuoDongBottomViewTest, TheHostsOwnEntryDoesNothing)
{
    SetPlayer(1, -50); // far below every level: a click that went on would toast
    const struct
    {
        void (Bar::*click)(const Variant&);
        const char* window;
    } rows[] = {{&Bar::OnxianrenZevClick, "ui_win_xianren"}, {&Bar::OnmowangZevClick, "ui_win_mowang"}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.window);
        controller->ShowWindow(Current(), Text(row.window), {}, false, nullptr);
        Settle();
        AnswerReloads();
        ASSERT_EQ(controller->currentWindow, row.window);
        GameObject& parent = engine.CreateObject("host");
        Bar* bar = ShowBar(parent, Type::XianRen);
        ASSERT_NE(bar, nullptr);
        toasts.clear();
        requested.clear();
        (bar->*row.click)(Variant());
        Settle();
        EXPECT_EQ(toasts, std::vector<std::string>{});
        EXPECT_EQ(requested, std::vector<std::string>{});
    }
}
} // namespace
} // namespace zev::testing
