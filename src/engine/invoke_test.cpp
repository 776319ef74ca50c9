// Repeated calls of a behaviour's method by name on the virtual clock.
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
// Update counts frames and Tick records the count at each call, so the size of frames is the
// number of calls made.
class Ticker : public Behaviour
{
public:
    std::vector<int32_t> frames; ///< the frame of each call
    int32_t frame = 0;
    void Update() override { ++frame; }
    void Tick() { frames.push_back(frame); }
};
} // namespace
// Ties the string "Tick" to the method, which is how InvokeRepeating can find it by name.
ZEV_REGISTER_TYPE_AS(Ticker, "test.Ticker").Handler("Tick", &Ticker::Tick);

namespace
{
class InvokeTest : public ::testing::Test
{
protected:
    Ticker& Make() { return engine.CreateObject("ticker").AddComponent<Ticker>(); }
    Engine engine;
};

TEST_F(InvokeTest, ANoDelayInvokeCallsAtOnceThenEveryRateOfScaledTime)
{
    Ticker& t = Make();
    t.InvokeRepeating("Tick", 0, 5);
    ASSERT_EQ(t.frames.size(), 1u);
    // At 30 frames a second this is 148 frames, about 4.93 s, just short of the repetition; three
    // more make 151 and pass 5 s.
    engine.RunFrames(30 * 5 - 2);
    EXPECT_EQ(t.frames.size(), 1u); // not before 5 s have passed
    engine.RunFrames(3);
    EXPECT_EQ(t.frames.size(), 2u);
    engine.RunFrames(30 * 10);
    EXPECT_EQ(t.frames.size(), 4u);
}

TEST_F(InvokeTest, ADelayedInvokeWaitsItsDelayFirst)
{
    Ticker& t = Make();
    t.InvokeRepeating("Tick", 1, 2);
    EXPECT_TRUE(t.frames.empty());
    // 32 frames are just over the 1 s delay. With 60 more, 92 frames pass 3 s, when the second
    // call is due.
    engine.RunFrames(32);
    EXPECT_EQ(t.frames.size(), 1u);
    engine.RunFrames(60);
    EXPECT_EQ(t.frames.size(), 2u);
}

TEST_F(InvokeTest, ASecondInvokeOfTheNameReplacesTheFirst)
{
    Ticker& t = Make();
    t.InvokeRepeating("Tick", 0, 5);
    t.InvokeRepeating("Tick", 0, 5);
    engine.RunFrames(30 * 5 + 2);
    EXPECT_EQ(t.frames.size(), 3u); // two at once, then one repetition, not two
}

TEST_F(InvokeTest, CancelAndTheHostsEndStopTheRepetition)
{
    Ticker& a = Make();
    Ticker& b = Make();
    a.InvokeRepeating("Tick", 0, 1);
    b.InvokeRepeating("Tick", 0, 1);
    // Both tickers have had their immediate call by now, so a count of 1 after 100 frames means no
    // repetition ran.
    a.CancelInvoke("Tick");
    b.gameObject().SetActive(false);
    engine.RunFrames(100);
    EXPECT_EQ(a.frames.size(), 1u);
    EXPECT_EQ(b.frames.size(), 1u);
}

TEST_F(InvokeTest, AMethodTheTypeDoesNotRegisterEndsTheInvokeWithAnError)
{
    Ticker& t = Make();
    // Only "Tick" is registered for this type, so "Tock" has no handler to call.
    t.InvokeRepeating("Tock", 0, 1);
    engine.RunFrames(40);
    EXPECT_TRUE(t.frames.empty());
    EXPECT_EQ(t.RunningRoutineCount(), 0);
}
} // namespace
} // namespace zev
