/*
 * Tests the guards that tie a callback to an object's lifetime. Each test creates an Engine and
 * components, wraps a method or lambda, and calls the wrapper while the object lives, after its
 * destruction, or both. The wrappers outlive the component on purpose, so after DestroyImmediate
 * the tests read only locals and results and leave the component reference alone.
 */
#include "engine/base/weak.h"
#include "engine/engine.h"
#include "engine/world.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
class Counter final : public Behaviour
{
public:
    int total = 0;
    std::string last;
    void Add(int v, std::string note)
    {
        total += v;
        last = std::move(note);
    }
    // Gives a nonzero result for 21, so a real call (42) can be told from the default answer (0).
    int Twice(int v) { return 2 * v; }
    [[nodiscard]] std::string Named() const { return "counter " + std::to_string(total); }
    // Taking the unique_ptr by value makes the call compile only if the wrapper forwards its
    // argument instead of copying it.
    void Take(std::unique_ptr<int> v) { total += *v; }
};

class TickingBase : public Behaviour
{
public:
    int ticks = 0;
    void Tick() { ++ticks; }
};
// Adds nothing of its own, so Tick is reached with a target type that differs from the class that
// declares the method.
class LoudTicker final : public TickingBase
{
};
} // namespace

TEST(WeakTest, ForwardsArgumentsAndResultsWhileItsObjectLives)
{
    Engine engine;
    Counter& counter = engine.CreateObject("c").AddComponent<Counter>();
    const std::function<void(int, std::string)> add = Weak(counter, &Counter::Add);
    add(3, "three");
    EXPECT_EQ(counter.total, 3);
    EXPECT_EQ(counter.last, "three");
    EXPECT_EQ(Weak(counter, &Counter::Twice)(21), 42);
    // A const target with a const method uses the Weak overload that keeps a Handle<const T>.
    EXPECT_EQ(Weak(static_cast<const Counter&>(counter), &Counter::Named)(), "counter 3");
    Weak(counter, &Counter::Take)(std::make_unique<int>(4)); // a move-only argument passes through
    EXPECT_EQ(counter.total, 7);
    LoudTicker& ticker = engine.CreateObject("t").AddComponent<LoudTicker>();
    Weak(ticker, &TickingBase::Tick)(); // a method of a base class
    EXPECT_EQ(ticker.ticks, 1);

    int seen = 0;
    // The wrapper is const and still callable, because its operator() is const and the stored
    // function is mutable.
    const auto guarded = WhileAlive(counter,
                                    [&seen](int a, int b)
                                    {
                                        seen = a + b;
                                        return seen;
                                    });
    EXPECT_EQ(guarded(2, 5), 7);
    EXPECT_EQ(seen, 7);
}

TEST(WeakTest, DoesNothingAndAnswersTheDefaultOnceItsObjectIsDestroyed)
{
    Engine engine;
    Counter& counter = engine.CreateObject("c").AddComponent<Counter>();
    // The wrappers must be made while counter lives, since each builds its handle from the
    // reference.
    const auto add = Weak(counter, &Counter::Add);
    const auto twice = Weak(counter, &Counter::Twice);
    const auto named = Weak(static_cast<const Counter&>(counter), &Counter::Named);
    int runs = 0;
    const std::function<void()> later = WhileAlive(counter, [&runs] { ++runs; });
    const auto answer = WhileAlive(counter, [] { return std::string("alive"); });
    // Destroying the game object takes its component along, which leaves the reference counter
    // dangling from here on.
    engine.world().DestroyImmediate(counter.gameObject());

    add(1, "gone"); // no call, no crash
    later();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(twice(21), 0);
    // A live counter would answer "counter 0", so the empty string shows that Named did not run.
    EXPECT_EQ(named(), "");
    EXPECT_EQ(answer(), "");
}

TEST(WeakTest, WhileAliveOrRunsTheOtherFunctionOnceItsObjectIsGone)
{
    Engine engine;
    Counter& counter = engine.CreateObject("c").AddComponent<Counter>();
    std::string gone;
    // Capturing counter by reference is fine in the first function, which runs only while counter
    // lives. The second must do without it and return the same type, here int.
    const auto add = WhileAliveOr(
        counter, [&counter](int v) { return counter.total += v; },
        [&gone](int v)
        {
            gone += std::to_string(v);
            return -1;
        });
    EXPECT_EQ(add(4), 4);
    EXPECT_EQ(gone, "");
    engine.world().DestroyImmediate(counter.gameObject());
    EXPECT_EQ(add(5), -1); // the other function, with the same arguments
    EXPECT_EQ(gone, "5");
}

TEST(WeakTest, AMutableFunctionKeepsItsStateBetweenCalls)
{
    Engine engine;
    Counter& counter = engine.CreateObject("c").AddComponent<Counter>();
    const auto next = WhileAlive(counter, [n = 0]() mutable { return ++n; });
    EXPECT_EQ(next(), 1);
    EXPECT_EQ(next(), 2);
    // Copying the wrapper copies the lambda with n at 2, so the copy answers 3. The two count
    // separately afterwards, and next still holds 2.
    const std::function<int()> copy = next; // a copy goes on from where the original was
    EXPECT_EQ(copy(), 3);
}

TEST(WeakTest, StillAliveAfterTellsWhetherTheCallDestroyedItsObject)
{
    Engine engine;
    Counter& kept = engine.CreateObject("kept").AddComponent<Counter>();
    Counter& closed = engine.CreateObject("closed").AddComponent<Counter>();
    int runs = 0;
    EXPECT_TRUE(StillAliveAfter(kept, [&runs] { ++runs; }));
    // A std::function can be tested as a bool, so StillAliveAfter checks it before the call;
    // invoking an empty one would throw std::bad_function_call.
    EXPECT_TRUE(StillAliveAfter(kept, std::function<void()>())); // an empty finish is skipped, not thrown
    EXPECT_FALSE(StillAliveAfter(closed,
                                 [&]
                                 {
                                     ++runs;
                                     // The object dies inside the call, and the handle taken
                                     // beforehand reports it without touching closed again.
                                     engine.world().DestroyImmediate(closed.gameObject());
                                 }));
    // One run came from kept and one from closed; the empty function added none.
    EXPECT_EQ(runs, 2);
}
} // namespace zev
