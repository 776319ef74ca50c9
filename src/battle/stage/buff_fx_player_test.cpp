#include "battle/stage/buff_fx_player.h"
#include "battle/stage/stage_testing.h"
#include "engine/base/log.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class BuffFxPlayerTest : public testing::StageTest
{
protected:
    /// The effect names shown at an anchor now.
    static std::vector<std::string> Showing(const Transform* anchor)
    {
        // An ended instance can still be a child of the anchor while it waits for destruction or
        // is switched off, so those are left out.
        std::vector<std::string> names;
        for (const Transform* child : anchor->children())
            if (!child->gameObject().IsPendingDestroy() && child->gameObject().activeSelf())
                names.push_back(child->gameObject().name);
        return names;
    }
    using Names = std::vector<std::string>;

    testing::StageUnitStandIn& unit = MakeUnit("boss");
};

TEST_F(BuffFxPlayerTest, BuffsWithoutAUsableRowShowNothing)
{
    // The capture must exist before the player: its constructor is what triggers the table read
    // that logs buff 7.
    LogCapture log;
    BuffFxPlayer player(&unit);
    for (int32_t id : {5, 6, 7, 8})
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(BuffFxPlayer::IndexOf(id).posId, -1);
        player.Play(id);
        player.Stop(id);
    }
    EXPECT_TRUE(fx->cache().empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "buff 7 has position 4, which must be 0 to 3"));
    EXPECT_EQ(BuffFxPlayer::IndexOf(40).posId, BuffFxPlayer::POS_HEAD);
    EXPECT_EQ(BuffFxPlayer::IndexOf(40).listId, 0); // rows are read from 51 down
    // Buff 35 sits between them at index 1, which is why 30 has 2.
    EXPECT_EQ(BuffFxPlayer::IndexOf(30).listId, 2);
}

TEST_F(BuffFxPlayerTest, BuffsOfOnePositionTakeTurnsInFallingIdOrder)
{
    BuffFxPlayer player(&unit);
    // Buff 30 is alone here, so it has no time limit until 40 joins.
    player.Play(30);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_b"});
    player.Play(40); // shows at once
    Step(1);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_a"});
    // After 41 frames the 1.5 s turn is still running; the next 10 frames take it past the end.
    Step(40);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_a"});
    Step(10);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_b"});
    Step(45);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_a"});

    player.Play(35); // a third joins the turns, starting at once
    Step(1);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_c"});
    // Each 46 frames cover one turn. From c at index 1 the search goes to 2 (b), wraps to 0 (a),
    // then reaches 1 (c) and 2 (b).
    Names order;
    for (int32_t i = 0; i < 4; ++i)
    {
        Step(46);
        order.push_back(Showing(unit.Top()).at(0));
    }
    EXPECT_EQ(order, (Names{"fx_buff_b", "fx_buff_a", "fx_buff_c", "fx_buff_b"}));
}

TEST_F(BuffFxPlayerTest, StoppingOneOfTwoLeavesTheOtherWithoutATimeLimit)
{
    BuffFxPlayer player(&unit);
    player.Play(40);
    player.Play(30);
    EXPECT_EQ(player.playList(BuffFxPlayer::POS_HEAD).activeCnt, 2);
    // Buff 30 is the one showing. Its next check finds it inactive and wraps from index 2 to 0,
    // which starts buff 40.
    player.Stop(30);
    player.Stop(30); // already inactive: nothing
    EXPECT_EQ(player.playList(BuffFxPlayer::POS_HEAD).activeCnt, 1);
    Step(1);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_a"});
    // Far longer than 1.5 s: with one active record the slice is infinite.
    Step(200);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_a"});
    player.Stop(40);
    Step(1);
    EXPECT_TRUE(Showing(unit.Top()).empty());
}

TEST_F(BuffFxPlayerTest, PlayingAWaitingBuffShowsItAtOnceAndTheShowingOneChangesNothing)
{
    BuffFxPlayer player(&unit);
    player.Play(40);
    player.Play(30);
    Step(5);
    // An unchanged run id proves that the second Play returned early and did not restart the
    // effect.
    const int32_t run = player.playList(BuffFxPlayer::POS_HEAD).routineId;
    player.Play(30); // the one showing
    EXPECT_EQ(player.playList(BuffFxPlayer::POS_HEAD).routineId, run);
    // Buff 40 is already flagged active, so it takes over with a new run and start time while
    // activeCnt stays 2.
    player.Play(40); // waiting for its turn
    Step(1);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_a"});
    EXPECT_EQ(player.playList(BuffFxPlayer::POS_HEAD).activeCnt, 2);
    Step(40);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_a"}); // a fresh turn of 1.5 s
}

TEST_F(BuffFxPlayerTest, EachPositionHasItsAnchorAndPose)
{
    BuffFxPlayer player(&unit);
    player.Play(40);
    player.Play(10);
    player.Play(20);
    const Transform* head = unit.Top()->GetChild(0);
    const Transform* chest = unit.Chest()->GetChild(0);
    EXPECT_EQ(head->localPosition(), (Vector3{-0.5f, -0.2f, 0}));
    EXPECT_NEAR(Quaternion::Angle(head->localRotation(), Quaternion::Euler(270, 90, 0)), 0, 1e-2f);
    EXPECT_EQ(chest->gameObject().name, "fx_buff_d");
    EXPECT_NEAR(Quaternion::Angle(chest->localRotation(), BuffFxPlayer::RotationHead()), 0, 1e-2f);
    EXPECT_EQ(Showing(unit.LeftHand()), Names{"fx_buff_hand"});
    EXPECT_EQ(Showing(unit.RightHand()), Names{"fx_buff_hand"});

    player.Stop(20);
    // If the right hand is checked before the left one in a frame, it still sees the left playing
    // and ends one frame later, hence two steps.
    Step(2); // the right hand ends at its first check after the left one
    EXPECT_TRUE(Showing(unit.LeftHand()).empty());
    EXPECT_TRUE(Showing(unit.RightHand()).empty());
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_a"});
}

TEST_F(BuffFxPlayerTest, AfterStopAllEveryEffectEndsAtItsNextCheck)
{
    BuffFxPlayer player(&unit);
    BuffFxPlayer other(&MakeUnit("other"));
    player.Play(40);
    player.Play(10);
    player.Play(20);
    other.Play(40);
    // Both players draw run ids from one counter, so the later run has the higher id even on
    // another unit.
    EXPECT_GT(other.playList(BuffFxPlayer::POS_HEAD).routineId, player.playList(BuffFxPlayer::POS_HEAD).routineId);
    // One instance each for head and chest, two for the hands and one for the other unit: 1 + 1 +
    // 2 + 1 = 5.
    EXPECT_EQ(fx->cache().size(), 5u);
    player.StopAll();
    for (int32_t pos = 0; pos < BuffFxPlayer::POS_CNT; ++pos)
    {
        EXPECT_EQ(player.playList(pos).activeCnt, 0);
        EXPECT_EQ(player.playList(pos).routineId, -1);
    }
    Step(2);
    EXPECT_EQ(fx->cache().size(), 1u); // the other unit's buff goes on
    player.Play(40);                   // its flag stayed set: it shows without counting again
    Step(1);
    EXPECT_EQ(Showing(unit.Top()), Names{"fx_buff_a"});
}
} // namespace
} // namespace zev
