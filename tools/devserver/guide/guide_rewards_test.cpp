/*
 * Checks the guide rewards through the login handlers: CheckGuide tells the server which steps are
 * done, and GuideStepFinished then sends the whole list again. Only steps that were not finished
 * before may earn something. The tests compare the reply with the expected stacks, generals and
 * gold, and one also reads the stored player state.
 */
#include "devserver/boot/login_handlers.h"
#include "devserver/guide/guide_rewards.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"

#include <initializer_list>
#include <utility>

namespace zev::devserver
{
namespace
{
class GuideRewardsTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // Two rewards for guide 1, each listing guide, step, items, generals and gold. Steps 2 and
        // 3 share an item and a general on purpose: the stack must grow over both, while the
        // general may be gained only once.
        Open("zhaoyun");
        RegisterLoginHandlers(table, false,
                              {{1, 2, {{"item_cailiao_1", 5}, {"item_guide_gift", 1}}, {"wujiang_zhaoyun"}, 50},
                               {1, 3, {{"item_cailiao_1", 1}}, {"wujiang_zhaoyun"}, 0}});
    }

    // Builds the client's full list for guide 1, one entry per step number with its finished flag.
    static ZevGuideListPB Progress(std::initializer_list<std::pair<int32_t, bool>> steps)
    {
        auto guide = MakeRef<GuidePB>();
        guide->index = 1;
        for (const auto& [number, done] : steps)
        {
            auto step = MakeRef<GuideItemPB>();
            step->step = number;
            step->finished = done;
            guide->steps.Add(step);
        }
        ZevGuideListPB list;
        list.guides.Add(guide);
        return list;
    }
};

TEST_F(GuideRewardsTest, AStepFinishedTheFirstTimeGivesItsItemsGeneralsAndGoldOnce)
{
    // The starting point: no step is finished yet, so the next request is what finishes steps 1
    // and 2.
    Ask<ZevGuideListPB>("CheckGuide", Progress({{1, false}, {2, false}, {3, false}}));

    // Step 1 has no reward, so everything in this reply comes from step 2.
    const auto first = Ask<ZevGuideStepFinishResp>("GuideStepFinished", Progress({{1, true}, {2, true}, {3, false}}));
    ASSERT_EQ(first.packageItems.Count(), 2u);
    EXPECT_EQ(first.packageItems[0]->itemId, "item_cailiao_1");
    EXPECT_EQ(first.packageItems[0]->count, 20 + 5); // the starting stack grows
    EXPECT_EQ(first.packageItems[1]->itemId, "item_guide_gift");
    EXPECT_EQ(first.packageItems[1]->count, 1);
    ASSERT_EQ(first.wuJiangs.Count(), 1u);
    EXPECT_EQ(first.wuJiangs[0]->name, "wujiang_zhaoyun");
    ASSERT_TRUE(first.playerInfo);
    EXPECT_EQ(first.playerInfo->gold, 50);

    // The whole list again finishes nothing new.
    const auto again = Ask<ZevGuideStepFinishResp>("GuideStepFinished", Progress({{1, true}, {2, true}, {3, false}}));
    EXPECT_EQ(again.packageItems.Count(), 0u);
    EXPECT_EQ(again.wuJiangs.Count(), 0u);
    EXPECT_FALSE(again.playerInfo);

    // The next step's general is owned already: only its stack comes.
    const auto next = Ask<ZevGuideStepFinishResp>("GuideStepFinished", Progress({{1, true}, {2, true}, {3, true}}));
    ASSERT_EQ(next.packageItems.Count(), 1u);
    // 20 at the start, 5 from step 2 and 1 from step 3. Step 3 gives no gold, so the 50 below
    // stays.
    EXPECT_EQ(next.packageItems[0]->count, 26);
    EXPECT_EQ(next.wuJiangs.Count(), 0u);
    ASSERT_TRUE(next.playerInfo);
    EXPECT_EQ(next.playerInfo->gold, 50);

    // Reads the store directly, to show that gold and general were saved and not just put in the
    // reply.
    auto zone = PlayerStore(*database).CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    auto state = PlayerStore(*database).Load(*session.accountId, *zone);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->gold, 50);
    ASSERT_EQ(state->generals.size(), 1u);
    EXPECT_EQ(state->generals[0].name, "wujiang_zhaoyun");
}

TEST_F(GuideRewardsTest, AStepTheServerKnewFinishedEarnsNothingAndAStepWithoutRewardsAnswersEmpty)
{
    // Step 2 has a reward, but the server hears of it as finished here, before any
    // GuideStepFinished.
    Ask<ZevGuideListPB>("CheckGuide", Progress({{1, true}, {2, true}}));
    const auto reply = Ask<ZevGuideStepFinishResp>("GuideStepFinished", Progress({{1, true}, {2, true}}));
    EXPECT_EQ(reply.packageItems.Count(), 0u);
    EXPECT_FALSE(reply.playerInfo);
    // Step 4 is newly finished but has no entry in the rewards, so the answer is as empty as when
    // nothing is new.
    const auto plain = Ask<ZevGuideStepFinishResp>("GuideStepFinished", Progress({{1, true}, {2, true}, {4, true}}));
    EXPECT_EQ(plain.packageItems.Count(), 0u);
    EXPECT_FALSE(plain.playerInfo);
}
} // namespace
} // namespace zev::devserver
