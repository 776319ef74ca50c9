// The activity entry and the gold guide from their shipped templates and the shipped "huodongguide" table: the
// entry's buttons by level and flags; the guide's states, order and total, and where each entry leads.

#include "api/state_testing.h"
#include "events/events_testing.h"
#include "events/rows/zev_huo_dong_guide_item_prop.h"
#include "events/rows/zev_huo_dong_guide_list.h"
#include "events/tasks/huodong_zev_ui_manager.h"
#include "events/tasks/huodongguide_zev_ui_manager.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class HuoDongWindowsTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        ServeShippedWindows({"ui_item_huodongguide"}, {"ui_win_huodong", "ui_win_huodongguide", "ui_win_home*"});
        testing::TakeRulesReply(*facade,
                                [&](ZevSysInfo& rules)
                                {
                                    rules.mainHuoDongLevel = 10;
                                    rules.unlockSwornLevel = 25;
                                    rules.unlockPvpLadderLevel = 15;
                                    // With -1 the stage test locks nothing unless the current id
                                    // is lower still, so the arena depends on level 15 alone at
                                    // first.
                                    rules.unlockPvpLadderLevelId = -1;
                                });
    }

    // Neither window waits for a server reply before it opens, so settling after the request is
    // enough.
    template <class W> W* Open(const char* window)
    {
        controller->ShowWindow(Current(), Text(window), UIManager::Pars::New(), false, nullptr);
        Settle();
        return Window<W>(window);
    }

    // Reads the list component's data and not the window's own entries, so it proves that the
    // sorted rows were handed over.
    static std::vector<std::pair<int32_t, int32_t>> Entries(const huodongguideZevUIManager& w)
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& e : w.huodongguideList->dataValues)
            out.emplace_back(e->id, e->status);
        return out;
    }
};

TEST_F(HuoDongWindowsTest, TheEntryOffersItsGiftsFromTheRuleLevelAndNeverThePayGift)
{
    struct Case
    {
        int32_t level;
        bool monthCardClaimable, monthCard, login;
    };
    // At level 9 a claimable month card still shows nothing, because the rule level is 10. Level
    // 10 is enough for the login gift, while the month card also needs its gift status, which is 2
    // for claimable here.
    for (const Case c : {Case{9, true, false, false}, Case{10, false, false, true}, Case{12, true, true, true}})
    {
        SCOPED_TRACE(c.level);
        Player().Level = c.level;
        auto card = MakeRef<ZevMonthCardResp>();
        card->monthCardGiftStatus = c.monthCardClaimable ? 2 : 0;
        facade->State().payCache->ZevUpdateMonthCard(card);
        auto* w = Open<huodongZevUIManager>("ui_win_huodong");
        ASSERT_TRUE(w);
        EXPECT_EQ(Shown(w->monthcardBtn.Get()), c.monthCard);
        EXPECT_EQ(Shown(w->logingiftBtn.Get()), c.login);
        EXPECT_FALSE(Shown(w->paygiftBtn.Get()));
        w->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(HuoDongWindowsTest, TheGuideSortsOpenLockedEndedAndCountsEveryRowsGold)
{
    Player().Level = 12; // the arena opens at 15
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevShowGoalTask, false);
    auto* w = Open<huodongguideZevUIManager>("ui_win_huodongguide");
    ASSERT_TRUE(w);
    // Status 1 comes first, then 2, then 3, and ids rise within each group. Entry 6 is locked
    // since level 12 is below 15; 7 is ended because its flag was set to false, and 4 because its
    // activity is not shown in this set-up.
    const std::vector<std::pair<int32_t, int32_t>> want = {{1, 1}, {2, 1},  {3, 1}, {5, 1}, {8, 1},
                                                           {9, 1}, {10, 1}, {6, 2}, {4, 3}, {7, 3}};
    EXPECT_EQ(Entries(*w), want);
    // The sum includes the locked row 6 and the ended rows 4 and 7.
    EXPECT_EQ(w->totalgoldslable->text(), "1640");

    for (const auto& [id, toast] : {std::pair{6, "explorelocked"}, std::pair{4, "caishen_end"}})
    {
        toasts.clear();
        auto entry = MakeRef<ZevHuoDongGuideItem>();
        entry->id = id;
        // The status is computed as the window does it, so 6 gives 2 and 4 gives 3, each with its
        // own toast.
        entry->status = huodongguideZevUIManager::StatusOf(id);
        w->OnBtnZevClick(entry);
        EXPECT_EQ(toasts, (std::vector<std::string>{toast}));
    }

    // Both the level and the stage open the arena.
    Player().Level = 15;
    // The level now passes, but the required stage is one past the current one, so the arena stays
    // locked. Once the required stage equals the current one, it opens.
    testing::TakeRulesReply(*facade,
                            [&](ZevSysInfo& rules) { rules.unlockPvpLadderLevelId = facade->CurrentLevelId() + 1; });
    EXPECT_EQ(huodongguideZevUIManager::StatusOf(6), 2);
    testing::TakeRulesReply(*facade,
                            [&](ZevSysInfo& rules) { rules.unlockPvpLadderLevelId = facade->CurrentLevelId(); });
    EXPECT_EQ(huodongguideZevUIManager::StatusOf(6), 1);
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevShowGoalTask, true);
    EXPECT_EQ(huodongguideZevUIManager::StatusOf(7), 1);
}

TEST_F(HuoDongWindowsTest, GuideEntriesLeadToTheRewardCentrePvpAndPve)
{
    struct Case
    {
        int32_t id;
        const char* window;
    };
    Player().Level = 20;
    for (const Case c : {Case{2, "ui_win_jiangli"}, Case{5, "ui_win_jiangli"}, Case{6, "ui_win_pvp"},
                         Case{8, "ui_win_pve"}, Case{9, "ui_win_pve"}})
    {
        SCOPED_TRACE(c.id);
        auto* w = Open<huodongguideZevUIManager>("ui_win_huodongguide");
        ASSERT_TRUE(w);
        requested.clear();
        auto entry = MakeRef<ZevHuoDongGuideItem>();
        entry->id = c.id;
        // The status is set by hand, so the state of the activity cannot stop the click and only
        // the way onward is tested.
        entry->status = 1;
        w->OnBtnZevClick(entry);
        Settle();
        ASSERT_FALSE(requested.empty());
        // Only the request is checked, since the templates of the target windows are not served.
        EXPECT_EQ(requested.back(), c.window);
        EXPECT_EQ(controller->currentWindow, "ui_win_home"); // the guide closed first
    }
    // The window name does not tell which tab gets picked, so the mapping from id to tab is
    // checked directly.
    EXPECT_EQ(huodongguideZevUIManager::RewardTabOf(2), 3);
    EXPECT_EQ(huodongguideZevUIManager::RewardTabOf(3), 2);
    EXPECT_EQ(huodongguideZevUIManager::RewardTabOf(4), 10);
    EXPECT_EQ(huodongguideZevUIManager::RewardTabOf(5), 11);
}
} // namespace
} // namespace zev::testing
