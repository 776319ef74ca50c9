// The formation and grade windows that start an exploration, from their packed templates: locked slots,
// the full formation that takes no more clicks, the grade locks, the start request and the way back.

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "modes/campaign/explore_testing.h"
#include "protocol/messages/generals_detail.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Formation = exploreformationZevUIManager;
using Grade = exploregradeZevUIManager;

// Drives both windows through their public methods against a recorded server, so each test covers
// a whole path from a click to a toast, a window change or a request.
class ExploreFormationTest : public ExploreTest
{
protected:
    // The parameter order is the one ZevDoInitShow of the formation window reads: the action
    // first, the number of generals second. The result can be null, so each test asserts on it
    // before use.
    Formation* OpenFormation(int32_t count)
    {
        // The action only records the list it is handed, which keeps the window free of any real
        // exploration behind it.
        auto action = std::make_shared<ZevExploreFightAction>([this](const VariantList& chosen) { fought.push_back(chosen); });
        return Open<Formation>("ui_win_exploreformation", {Variant::Shared(action), Variant(count)});
    }
    static std::vector<std::string> Titles(Formation& f)
    {
        std::vector<std::string> out;
        // A slot without a title label adds an empty string instead of being skipped, so an index
        // into the result is still the slot's position.
        for (const auto& slot : f.formationWuJs)
            out.push_back(slot->title ? slot->title->text() : "");
        return out;
    }
    // Finds a candidate by its general's name. Rows can be null or only partly filled, hence the
    // chain of checks; an unknown name gives null, which the tests pass straight on to
    // OnWuJiangChecked.
    static Formation::RowRef Row(Formation& f, const char* name)
    {
        for (const auto& row : *f.CandidateRows())
            if (row && row->wuJiangEx && row->wuJiangEx->wuJiang && row->wuJiangEx->wuJiang->name == name)
                return row;
        return nullptr;
    }
    std::vector<VariantList> fought;
};

TEST_F(ExploreFormationTest, SlotsPastTheCountStayLockedAndAFullFormationTakesNoMoreClicks)
{
    Formation* f = OpenFormation(1);
    ASSERT_NE(f, nullptr);
    // With a count of 1 only position 0 is open, and positions 1 to 4 show their lock.
    for (size_t pos = 0; pos < 5; ++pos)
        EXPECT_EQ(f->formationWuJs[pos]->isLocked->activeSelf(), pos >= 1) << pos;
    EXPECT_EQ(Titles(*f)[3], "explorelocked");
    EXPECT_EQ(Titles(*f)[4], "explorelocked");
    // Strongest first.
    ASSERT_GE(f->CandidateRows().Count(), 3u);
    EXPECT_EQ(f->CandidateRows()[0]->wuJiangEx->wuJiang->name, "wujiang_a");

    // One slot is open but nobody is chosen yet, so the click ends in a toast.
    f->DoFightClick();
    EXPECT_EQ(toasts, std::vector<std::string>{"exploreselectwujiang"});

    f->OnWuJiangChecked(Row(*f, "wujiang_b"));
    EXPECT_EQ(f->ChosenCount(), 1);
    // One of one is chosen here, the state in which the hint answers true.
    EXPECT_TRUE(f->ShowHint(Variant()));
    f->OnWuJiangChecked(Row(*f, "wujiang_a")); // full: ignored
    f->OnWuJiangChecked(Row(*f, "wujiang_b")); // the chosen one too
    ASSERT_EQ(f->ChosenCount(), 1);
    EXPECT_EQ(f->formationInfo->formationWuJiangs[0], "wujiang_b");
    // The slots past the count stay locked after the change.
    EXPECT_TRUE(f->formationWuJs[4]->isLocked->activeSelf());
    EXPECT_EQ(Titles(*f)[4], "explorelocked");
}

// The counterpart of the toast case above: with a count of 0 an empty choice is already complete,
// so the fight click goes on to the grade window.
TEST_F(ExploreFormationTest, WithNoOpenSlotTheGradeWindowGetsAnEmptyList)
{
    Formation* f = OpenFormation(0);
    ASSERT_NE(f, nullptr);
    f->OnWuJiangChecked(Row(*f, "wujiang_a"));
    EXPECT_EQ(f->ChosenCount(), 0);
    f->DoFightClick();
    Settle();
    Grade* g = Window<Grade>("ui_win_exploregrade");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->wuJiangs.Count(), 0u);
}

TEST_F(ExploreFormationTest, GradesAboveThePlayersLevelShowTheirUnlockLevelAndIgnoreClicks)
{
    // Level 25 lies below the third grade's unlock level of 40, while the first two grades are
    // open.
    Player().Level = 25;
    Formation* f = OpenFormation(1);
    ASSERT_NE(f, nullptr);
    f->OnWuJiangChecked(Row(*f, "wujiang_a"));
    f->DoFightClick();
    Settle();
    Grade* g = Window<Grade>("ui_win_exploregrade");
    ASSERT_NE(g, nullptr);
    struct Case
    {
        const char* title;
        const char* desp;
        bool locked;
    };
    // The cases follow the order of props. A locked grade swaps only its title for the unlock
    // level; its length stays readable.
    const Case cases[] = {{"short", "2 hours", false}, {"middle", "4 hours", false}, {"from level 40", "8 hours", true}};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(g->props[i]->title->text(), cases[i].title);
        EXPECT_EQ(g->props[i]->desp->text(), cases[i].desp);
        EXPECT_EQ(g->props[i]->lockedObj->activeSelf(), cases[i].locked);
    }
    // Clicks the locked third grade directly; no request may reach the server.
    g->props[2]->ZevOnClickEvent();
    EXPECT_EQ(server->Count("StartExplore"), 0);
}

TEST_F(ExploreFormationTest, AStartFromTheExplorationWindowClosesBothWindowsAndShowsTheJourney)
{
    // At this VIP level the exploration window has two open slots, and that number must arrive as
    // wuJiangCount.
    Player().VipLevel = 2;
    exploreZevUIManager* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    w->OnExploreBtnZevClick(Variant());
    Settle();
    Formation* f = Window<Formation>("ui_win_exploreformation");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->wuJiangCount, 2);
    // Chosen against the strongest-first order of the candidates, so the request below proves that
    // the order of the clicks is kept.
    f->OnWuJiangChecked(Row(*f, "wujiang_c"));
    f->OnWuJiangChecked(Row(*f, "wujiang_a"));
    f->DoFightClick();
    Settle();
    Grade* g = Window<Grade>("ui_win_exploregrade");
    ASSERT_NE(g, nullptr);

    // A refused start leaves both windows.
    g->ZevOnItemZevClick(1);
    // Left at its defaults, the reply counts as refused; the accepted one further down sets
    // success.
    auto refused = MakeRef<ZevStartExploreResp>();
    server->Reply<ZevStartExploreResp>("StartExplore", refused);
    Settle();
    ASSERT_NE(Window<Grade>("ui_win_exploregrade"), nullptr);

    // The same window must be able to send again after a refusal.
    g->ZevOnItemZevClick(1);
    const auto* req = Request<ZevStartExploreReq>("StartExplore");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->grade, 1);
    ASSERT_EQ(req->wuJiangs.Count(), 2u);
    EXPECT_EQ(req->wuJiangs[0], "wujiang_c");
    EXPECT_EQ(req->wuJiangs[1], "wujiang_a");
    auto reply = MakeRef<ZevStartExploreResp>();
    reply->success = true;
    reply->resp = MakeRef<ZevExploreResp>();
    reply->resp->status = 1;
    reply->resp->grade = 1;
    reply->resp->leaveTime = 7'200'000;
    for (const char* name : {"wujiang_c", "wujiang_a"})
    {
        auto item = MakeRef<ZevExploreItem>();
        item->wuJiang = Text(name);
        // The list of generals ends in a comma, the form ZevExploreEventItemProp::Describe trims
        // before it splits the names.
        item->results.Add(Result(-1, 0, "Luoyang", "", 0, "wujiang_c,wujiang_a,"));
        reply->resp->items.Add(item);
    }
    server->Reply<ZevStartExploreResp>("StartExplore", reply);
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_explore");
    EXPECT_EQ(Window<Grade>("ui_win_exploregrade"), nullptr);
    EXPECT_EQ(Window<Formation>("ui_win_exploreformation"), nullptr);
    // The exploration window opened at the start is still the same object and has redrawn itself,
    // so w can be read on.
    EXPECT_FALSE(Shown(w->exploreBtn));
    EXPECT_EQ(w->wuJiangProps[0]->wuJiangName, "wujiang_c");
    EXPECT_EQ(w->wuJiangProps[1]->wuJiangName, "wujiang_a");
    // Each general brings one result, so two events are expected, in the order of the reply's
    // items.
    Second();
    Second();
    EXPECT_EQ(Events(*w), "wujiang_c@0 wujiang_a@0");
}
} // namespace
} // namespace zev::testing
