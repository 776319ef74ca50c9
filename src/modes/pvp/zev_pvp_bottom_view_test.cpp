// The PVP tab bar from its packed template: which tabs show by level and stage, the toasts of locked tabs
// (the level's before the stage's), the current window's own tab, one bar per parent, and the red dots.

#include "engine/game_object.h"
#include "engine/transform.h"
#include "modes/pvp/pvp_testing.h"
#include "modes/pvp/zev_pvp_bottom_view.h"
#include "protocol/messages/arena.h"
#include "ui/controls/button_list.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class PvpBottomTest : public PvpTest
{
protected:
    void SetUp() override
    {
        PvpTest::SetUp();
        dropped = {"ui_win_pvp"};
        Rules().unlockPvpLadderLevel = 10;
        Rules().unlockPvpLadderLevelId = 12;
        Rules().unlockWangZheLevel = 20;
        Rules().unlockCrossPVP = 30;
        Rules().unlockMeleeLevel = 40;
    }

    /// The bar shown under the current window's object, as a mode window shows it.
    ZevPVPBottomView* Show(EPVPType type)
    {
        GameObject& parent = *Current().Get();
        ZevPVPBottomView::ZevShow(&parent, type);
        ZevPVPBottomView* view = nullptr;
        (void)engine.RunUntil(
            [&]
            {
                view = parent.GetComponentInChildren<ZevPVPBottomView>(true);
                return view != nullptr;
            },
            DefaultFrameBound);
        Settle();
        return view;
    }

    static GameObject* Dot(const Handle<GameObject>& tab) { return &tab->transform().GetChild(0)->gameObject(); }
};
} // namespace

TEST_F(PvpBottomTest, TabsShowByLevelAndStage)
{
    struct Case
    {
        int32_t level, stage;
        bool pvp, wangZhe, huangCheng, melee;
    };
    const Case cases[] = {
        {9, 12, false, false, false, false}, {10, 11, false, false, false, false}, {10, 12, true, false, false, false},
        {20, 12, true, true, false, false},  {30, 5, false, true, true, false},     {40, 40, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.stage));
        SetPlayer(c.level, c.stage);
        EXPECT_EQ(ZevPVPBottomView::IsUnlocked("PVP"), c.pvp);
        EXPECT_EQ(ZevPVPBottomView::IsUnlocked("WangZhe"), c.wangZhe);
        EXPECT_EQ(ZevPVPBottomView::IsUnlocked("HuangCheng"), c.huangCheng);
        EXPECT_EQ(ZevPVPBottomView::IsUnlocked("Melee"), c.melee);
        EXPECT_TRUE(ZevPVPBottomView::IsUnlocked("Other"));
    }

    // The shipped bar hides what is locked.
    SetPlayer(20, 12);
    ZevPVPBottomView* view = Show(EPVPType::PVP);
    ASSERT_TRUE(view && view->pvpObj && view->melee);
    (void)engine.RunUntil([&] { return view->wangZheObj->activeSelf() && !view->huangChengObj->activeSelf(); },
                          DefaultFrameBound);
    EXPECT_TRUE(view->pvpObj->activeSelf());
    EXPECT_TRUE(view->wangZheObj->activeSelf());
    EXPECT_FALSE(view->huangChengObj->activeSelf());
    EXPECT_FALSE(view->melee->activeSelf());
}

TEST_F(PvpBottomTest, LockedTabsToastTheLevelBeforeTheStageAndOpenTabsChangeWindow)
{
    SetPlayer(30, 40);
    ZevPVPBottomView* view = Show(EPVPType::WangZhe);
    ASSERT_TRUE(view);
    struct Case
    {
        int32_t level, stage;
        void (ZevPVPBottomView::*click)(const Handle<GameObject>&);
        const char* outcome;
    };
    const Case cases[] = {
        {9, 5, &ZevPVPBottomView::OnPVPZevClick, "toast arena at level 10"},
        {10, 11, &ZevPVPBottomView::OnPVPZevClick, "toast arena after "},
        {10, 12, &ZevPVPBottomView::OnPVPZevClick, "open ui_win_pvp"},
        {19, 12, &ZevPVPBottomView::OnWangZheZevClick, "toast opens at level 20"},
        {20, 1, &ZevPVPBottomView::OnWangZheZevClick, "open ui_win_wangzhe"},
        {29, 40, &ZevPVPBottomView::OnHuangChengZevClick, "toast opens at level 30"},
        {30, 1, &ZevPVPBottomView::OnHuangChengZevClick, "open ui_win_crosspvp"},
        {39, 40, &ZevPVPBottomView::OnMeleeZevClick, "toast melee at level 40"},
        {40, 1, &ZevPVPBottomView::OnMeleeZevClick, "open ui_win_meleepvp"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.outcome);
        toasts.clear();
        requested.clear();
        SetPlayer(c.level, c.stage);
        (view->*c.click)(Handle<GameObject>());
        Settle();
        std::string got = toasts.empty() ? "" : "toast " + toasts.front();
        if (!requested.empty())
            got += "open " + requested.front();
        // The stage toast names the stage's title, which this fixture's tables leave empty.
        EXPECT_EQ(got.substr(0, std::string(c.outcome).size()), c.outcome);
        EXPECT_LE(toasts.size() + requested.size(), 1u);
    }
}

TEST_F(PvpBottomTest, TheCurrentWindowsTabDoesNothing)
{
    SetPlayer(1, 1); // every tab locked: a click that got past the first check would toast
    ZevPVPBottomView* view = Show(EPVPType::PVP);
    ASSERT_TRUE(view);
    GameObject& current = *Current().Get();
    const std::string own = current.name;
    for (auto [window, click] :
         {std::pair{"ui_win_pvp", &ZevPVPBottomView::OnPVPZevClick},
          std::pair{"ui_win_wangzhe", &ZevPVPBottomView::OnWangZheZevClick},
          std::pair{"ui_win_crosspvp", &ZevPVPBottomView::OnHuangChengZevClick},
          std::pair{"ui_win_meleepvp", &ZevPVPBottomView::OnMeleeZevClick}})
    {
        current.name = window;
        (view->*click)(Handle<GameObject>());
    }
    current.name = own;
    Settle();
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(requested.empty());
}

TEST_F(PvpBottomTest, OneBarPerParentAndTheRedDots)
{
    SetPlayer(40, 40);
    const Ref<ZevPVPInfo>& info = facade->State().pvpCache->pvpInfo;
    info->leaveCount = 2;
    info->nextFightTime = 0;
    ZevPVPBottomView* first = Show(EPVPType::Melee);
    ZevPVPBottomView* second = Show(EPVPType::PVP);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    int bars = 0;
    for (Transform* child : Current()->transform().children())
        bars += child->gameObject().GetComponent<ZevPVPBottomView>() ? 1 : 0;
    EXPECT_EQ(bars, 1);

    // The arena's and the cross-server's dots follow the arena's condition; the king's has no state here.
    EXPECT_TRUE(engine.RunUntil([&] { return Dot(first->pvpObj)->activeSelf() && first->fx; }, DefaultFrameBound));
    EXPECT_TRUE(Dot(first->huangChengObj)->activeSelf());
    EXPECT_FALSE(Dot(first->wangZheObj)->activeSelf());
    EXPECT_TRUE(first->fx); // the arena tab carries an effect

    info->nextFightTime = 90000; // a cooldown takes both dots away on the next enable
    first->ZevShow(EPVPType::Melee);
    EXPECT_TRUE(engine.RunUntil([&] { return !Dot(first->pvpObj)->activeSelf(); }, DefaultFrameBound));
    EXPECT_FALSE(Dot(first->pvpObj)->activeSelf());
    EXPECT_FALSE(Dot(first->huangChengObj)->activeSelf());
    EXPECT_FALSE(first->fx); // the melee tab has none, and the enable goes on without it
}
} // namespace zev::testing
