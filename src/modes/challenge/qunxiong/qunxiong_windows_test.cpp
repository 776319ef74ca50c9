// The qunxiong windows from their packed templates: chapter panels against fewer or more chapters than four,
// the locked chapter's drops, the guide's target, the stage rows with stars, the start on event 125, and the
// detail's checks, stars and sweep.

#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_item.h"
#include "modes/campaign/zev_drop_item.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/hengsao/stage_modes_testing.h"
#include "modes/challenge/hengsao/zev_qun_xiong_da_guan_prop.h"
#include "modes/challenge/hengsao/zev_qun_xiong_xiao_guan_list.h"
#include "modes/challenge/hengsao/zev_qun_xiong_xiao_guan_prop.h"
#include "modes/challenge/qunxiong/qunxiong_zev_ui_manager.h"
#include "modes/challenge/qunxiong/qunxiongxiaoguan_zev_ui_manager.h"
#include "modes/challenge/qunxiong/qunxiongxiaoguandetail_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_rule_view.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Chapters = qunxiongZevUIManager;
using QunXiongStages = qunxiongxiaoguanZevUIManager;
using QunXiongDetail = qunxiongxiaoguandetailZevUIManager;

// Reaches each window as a player would, through the click handlers of the one before it. Tests
// that need other data change QunXiong() before calling an opener, so that the windows are built
// from the changed chapters.
class QunXiongWindowTest : public StageModesTest
{
protected:
    Chapters* OpenChapters() { return Open<Chapters>("ui_win_qunxiong"); }
    QunXiongStages* OpenStages()
    {
        // A null result is passed on instead of being dereferenced, so a window that fails to open
        // ends in the calling test's ASSERT and not in a crash.
        Chapters* chapters = OpenChapters();
        if (!chapters)
            return nullptr;
        chapters->OnDaGuan0ZevClick(Variant());
        Settle();
        return Window<QunXiongStages>("ui_win_qunxiongxiaoguan");
    }
    // The stage is a zero-based index into the first chapter, so OpenDetail(1) opens the stage
    // with id 2. The reloads are answered before the window is looked up, so tests see it after
    // its refresh.
    QunXiongDetail* OpenDetail(size_t stage)
    {
        QunXiongStages* stages = OpenStages();
        if (!stages)
            return nullptr;
        stages->OnXiaoGuanZevClick(QunXiong()[0]->xiaoguans[stage]);
        Settle();
        AnswerReloads();
        return Window<QunXiongDetail>("ui_win_qunxiongxiaoguandetail");
    }
    static std::string TextOf(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }
};

TEST_F(QunXiongWindowTest, PanelsFollowTheCachedChaptersWhateverTheirNumber)
{
    struct Case
    {
        const char* name;
        int32_t chapters;
    };
    // One count below and one above the number of panels: three chapters leave the last panel
    // over, five leave the last chapter without a panel.
    for (const Case c : {Case{"three chapters", 3}, Case{"five chapters", 5}})
    {
        SCOPED_TRACE(c.name);
        // Replaces the whole list, so nothing of the fixture's own chapters remains. Ids start at
        // 1, and only the first chapter gets false as its second argument.
        QunXiong() = List<Ref<ZevQunXiongDaGuanAll>>::New();
        for (int32_t id = 1; id <= c.chapters; ++id)
            QunXiong().Add(QunXiongChapter(id, id > 1));
        Chapters* chapters = OpenChapters();
        ASSERT_NE(chapters, nullptr);
        for (size_t i = 0; i < Chapters::PanelCount; ++i)
        {
            SCOPED_TRACE(i);
            ZevQunXiongDaGuanProp* panel = chapters->daGuanProps[i].Get();
            ASSERT_NE(panel, nullptr);
            // With three chapters, panels 0 to 2 are active and panel 3 is not; with five, every
            // panel is active. The index is cast because the chapter count is signed.
            EXPECT_EQ(panel->gameObject().activeSelf(), static_cast<int32_t>(i) < c.chapters);
        }
        // A click on a panel without a chapter reads nothing past the list and opens nothing.
        if (c.chapters == 3)
        {
            chapters->OnDaGuan3ZevClick(Variant());
            Settle();
            EXPECT_FALSE(Shown(chapters->rulePanel));
            EXPECT_EQ(controller->currentWindow, "ui_win_qunxiong");
        }
        // Leaves for the home window so that the next case opens the chapters anew with its own
        // list.
        controller->ChangeWindow(Current(), Text("ui_win_home"), {}, false, nullptr);
        Settle();
    }
}

TEST_F(QunXiongWindowTest, ALockedChapterShowsItsDropsAndTheOpenOneItsStages)
{
    Chapters* chapters = OpenChapters();
    ASSERT_NE(chapters, nullptr);
    StepFrames(5); // the panels' atlas
    // Compares addresses: the window has to hold the cached record itself, not an equal copy.
    EXPECT_EQ(chapters->myInitPB.get(), facade->State().qunxiongCache->initPb.get());
    ZevQunXiongDaGuanProp* open = chapters->daGuanProps[0].Get();
    ZevQunXiongDaGuanProp* locked = chapters->daGuanProps[1].Get();
    EXPECT_EQ(TextOf(open->desp2), "虎牢关前");
    EXPECT_EQ(open->daguanDi->spriteName, "qx_1");
    EXPECT_EQ(locked->daguanDi->spriteName, "qx_2_off");
    // Colour channels are floats from 0 to 1, so a grey level of 200 is about 0.784.
    EXPECT_FLOAT_EQ(locked->background->color.r, 200.0f / 255);
    // The guide has to point at the open chapter's panel, not at the locked one beside it.
    EXPECT_EQ(chapters->ZevCheckGuanQiaObj(), &open->gameObject());

    // The same kind of click leads two ways: on the locked chapter it opens the panel with the
    // drops within this window, on the open one below it moves on to the stage window.
    chapters->OnDaGuan1ZevClick(Variant());
    Settle();
    EXPECT_TRUE(Shown(chapters->rulePanel));
    EXPECT_EQ(TextOf(chapters->desp), "再战群雄。");
    EXPECT_EQ(DropsOf(chapters->itemList), (std::vector<std::string>{"item_a", "item_tongyongcailiao1"}));

    chapters->OnDaGuan0ZevClick(Variant());
    Settle();
    QunXiongStages* stages = Window<QunXiongStages>("ui_win_qunxiongxiaoguan");
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->daGuanInfo, QunXiong()[0]);
    // The colour tags are part of the label's text, so a change of colour fails this as much as a
    // change of the number.
    EXPECT_EQ(TextOf(stages->count), "[ff5a00]2[-][ffe5d2]/5[-]");
}

TEST_F(QunXiongWindowTest, TheGuideFindsNoChapterWhenAllAreLocked)
{
    // Set before the window opens. The expected answer is null and not the first panel, so the
    // guide's caller has to cope with having no target.
    for (const auto& chapter : QunXiong())
        chapter->info->islocked = true;
    Chapters* chapters = OpenChapters();
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(chapters->ZevCheckGuanQiaObj(), nullptr);
}

TEST_F(QunXiongWindowTest, TheRuleViewIsMadeOnceAndShownAgainAndHidesTheHintWhileTheDialogShows)
{
    Chapters* chapters = OpenChapters();
    ASSERT_NE(chapters, nullptr);
    chapters->OnRuleZevClick(Variant());
    // The view is not there right after the click, so frames are run until its handle is filled,
    // up to a bound that stops a view that never comes from hanging the test.
    ASSERT_TRUE(engine.RunUntil([chapters] { return chapters->ruleObj.Get() != nullptr; }, DefaultFrameBound));
    GameObject* view = chapters->ruleObj.Get();
    // Closing only deactivates the view; the pointer kept above stays valid and is compared after
    // the second opening.
    chapters->OnRuleCloseZevClick(Variant());
    EXPECT_FALSE(view->activeSelf());
    chapters->OnRuleZevClick(Variant());
    StepFrames(5);
    EXPECT_EQ(chapters->ruleObj.Get(), view) << "the same view, shown again";
    EXPECT_TRUE(view->activeSelf());
    size_t views = 0;
    // The pointer comparison alone would miss a second view added beside the first, so the
    // children carrying a ZevRuleView are counted too.
    for (Transform* child : chapters->transform().children())
        views += child->gameObject().GetComponent<ZevRuleView>() != nullptr;
    EXPECT_EQ(views, 1u);

    // The first visit's rule dialog holds the guide's hint back until it goes.
    GameObject* dialog = nullptr;
    // The dialog is found by its object name among the window's direct children.
    for (Transform* child : chapters->transform().children())
        if (child->gameObject().name == "ui_win_ruledialog")
            dialog = &child->gameObject();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(chapters->ShowHint(Variant()));
    // Hiding is enough to release the hint; the dialog need not be destroyed.
    dialog->SetActive(false);
    EXPECT_TRUE(chapters->ShowHint(Variant()));
}

TEST_F(QunXiongWindowTest, StageRowsShowTheirStarsOrTheUnlockNote)
{
    // Gives the second stage no stars, so the three rows cover the three cases: cleared with
    // stars, open but not yet cleared, and locked.
    QunXiong()[0]->xiaoguans[1]->star = 0;
    QunXiongStages* stages = OpenStages();
    ASSERT_NE(stages, nullptr);
    StepFrames(5);
    std::vector<ZevQunXiongXiaoGuanProp*> rows;
    // The list can hold inactive items as well, so only active ones that carry the row component
    // are counted.
    for (const Handle<GameObject>& item : stages->xiaoguanList->ZevItems())
        if (auto* row = item->GetComponent<ZevQunXiongXiaoGuanProp>(); row && item->activeSelf())
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    // One entry per row in list order. An open row has either stars or the unlock note, and a
    // locked row names the level it needs.
    const struct
    {
        bool open;
        const char* note;
        size_t stars;
    } want[] = {{true, "", 3}, {true, "guanqiaStatus_unlock", 0}, {false, "40级解锁", 0}};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(rows[i]->lockedTitle), want[i].note);
        // Whether a row can be clicked is read from its button's collider: a disabled one receives
        // no clicks.
        EXPECT_EQ(rows[i]->onBtnZevClick->gameObject().GetComponent<ui::BoxCollider>()->enabled(), want[i].open);
        // Stars are child objects of starRoot, so their number is the child count, and 0 means
        // that none were left or added.
        EXPECT_EQ(rows[i]->starRoot->transform().childCount(), want[i].stars);
    }
}

TEST_F(QunXiongWindowTest, TheDetailsFightReachesTheLauncherThroughTheList)
{
    ZevBattleLoading& cover = Cover();
    QunXiongDetail* detail = OpenDetail(1);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->formation, QunXiong()[0]->info->formation);
    EXPECT_EQ(TextOf(detail->leaveCount), "[ff3917]2[-][ffe5d2]/5[-]");
    // The second star shows and the third does not, so this stage has two stars; the sweep case
    // further down relies on that.
    EXPECT_TRUE(Shown(detail->star2));
    EXPECT_FALSE(Shown(detail->star3));
    detail->OnTiaoZhanZevClick(Variant());
    // The cover has to be up directly after the press; only once it has run its course is the
    // launcher showing.
    EXPECT_TRUE(cover.ZevisShowing());
    RunCover();
    RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->receivedPars[0].AsShared<ZevStartQunXiongReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->daGuanId, 1);
    EXPECT_EQ(start->xiaoGuanId, 2);
    EXPECT_EQ(start->wuJiangs.Count(), 3u);
    EXPECT_EQ(start->bossID, "boss_x");
    // The chapter window has to be gone by the time the battle launches.
    EXPECT_EQ(Window<Chapters>("ui_win_qunxiong"), nullptr);
}

// The event carries a team but no stage. As no stage was clicked, the window has nothing to start
// and must stay where it is.
TEST_F(QunXiongWindowTest, EventFightBeforeAnyStageClickStartsNothing)
{
    OpenStages();
    // The payload is a list whose first entry is again a list, the generals' names.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick,
                                     Variant(VariantList{Variant(VariantList{Variant("wujiang_a")})}));
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_qunxiongxiaoguan");
}

TEST_F(QunXiongWindowTest, TheDetailsChecksAnswerInOrder)
{
    // The button is held as a pointer to a member function, so one loop can drive the fight,
    // formation and sweep handlers.
    struct Case
    {
        const char* name;
        size_t stage;
        int32_t attempts;
        void (QunXiongDetail::*press)(const Variant&);
        std::vector<std::string> toasts;
    };
    // The first three cases have no attempts left, which stops all three buttons with the same
    // toast. The last has 2 attempts, so the count passes and the sweep is stopped by its own
    // rule, three stars, on a stage that has two.
    const Case cases[] = {
        {"no attempts, fight", 0, 0, &QunXiongDetail::OnTiaoZhanZevClick, {"leavecountnotenough"}},
        {"no attempts, formation", 0, 0, &QunXiongDetail::OnZhenRongZevClick, {"leavecountnotenough"}},
        {"no attempts, sweep", 0, 0, &QunXiongDetail::OnSaoDangZevClick, {"leavecountnotenough"}},
        {"two stars, sweep", 1, 2, &QunXiongDetail::OnSaoDangZevClick, {"saodangthreestar"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Attempts belong to the chapter, not to the stage, and are set before the detail is
        // opened.
        QunXiong()[0]->info->leaveCount = c.attempts;
        QunXiongDetail* detail = OpenDetail(c.stage);
        ASSERT_NE(detail, nullptr);
        // Drops whatever was shown while opening, so that only the toasts of the press are
        // compared.
        toasts.clear();
        (detail->*c.press)(Variant());
        EXPECT_EQ(toasts, c.toasts);
        EXPECT_EQ(controller->currentWindow, "ui_win_qunxiongxiaoguandetail");
        // Each case reopens the detail from the start, so the controller is first sent back to the
        // home window.
        controller->ChangeWindow(Current(), Text("ui_win_home"), {}, false, nullptr);
        Settle();
    }
}
} // namespace
} // namespace zev::testing
