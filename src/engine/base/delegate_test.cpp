/*
 * Checks what makes two delegates equal and what a call does after the target is gone. Component
 * targets need a running engine and die through its world, while shared targets die when their
 * last shared_ptr is reset.
 */
#include "engine/base/delegate.h"
#include "engine/engine.h"
#include "engine/world.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class Listener final : public Behaviour
{
public:
    int calls = 0;
    void OnEvent(int v) { calls += v; }
    void OnOther(int v) { calls -= v; }
};

struct Cache
{
    int calls = 0;
    void OnEvent(int v) { calls += v; }
};

int freeCalls = 0;
void FreeListener(int v)
{
    freeCalls += v;
}
} // namespace

TEST(DelegateTest, ComparesByTargetAndMethod)
{
    Engine engine;
    Listener& a = engine.CreateObject("a").AddComponent<Listener>();
    Listener& b = engine.CreateObject("b").AddComponent<Listener>();
    using D = Delegate<void(int)>;
    // The reference constructor wraps its argument in a Handle, so both forms store the same
    // target pointer and method bytes.
    EXPECT_EQ(D(a, &Listener::OnEvent), D(Handle<Listener>(a), &Listener::OnEvent));
    EXPECT_FALSE(D(a, &Listener::OnEvent) == D(b, &Listener::OnEvent));
    EXPECT_FALSE(D(a, &Listener::OnEvent) == D(a, &Listener::OnOther));
    EXPECT_EQ(D(&FreeListener), D(&FreeListener));
    const D lambda = D::FromFunction([](int) {});
    const D copy = lambda;
    // A copy shares the identity block whose address serves as target; a second FromFunction call
    // allocates another block.
    EXPECT_EQ(copy, lambda);
    EXPECT_FALSE(lambda == D::FromFunction([](int) {}));
    int key = 0;
    // The two lambdas have different types, but equality looks at the owner and the address of
    // key, not at the stored function.
    EXPECT_EQ(D::Bind(Handle<Listener>(a), &key, [](int) {}), D::Bind(Handle<Listener>(a), &key, [](int) {}));
}

TEST(DelegateTest, HoldsItsTargetWeaklyAndDoesNothingOnceItIsGone)
{
    Engine engine;
    Listener& listener = engine.CreateObject("l").AddComponent<Listener>();
    Delegate<void(int)> onComponent(listener, &Listener::OnEvent);
    onComponent(2);
    EXPECT_EQ(listener.calls, 2);
    engine.world().DestroyImmediate(listener.gameObject());
    EXPECT_FALSE(onComponent.IsAlive());
    onComponent(5); // no call, no crash

    auto cache = std::make_shared<Cache>();
    Delegate<void(int)> onShared(cache, &Cache::OnEvent);
    EXPECT_EQ(cache.use_count(), 1); // weak
    onShared(3);
    EXPECT_EQ(cache->calls, 3);
    cache.reset();
    EXPECT_FALSE(onShared.IsAlive());
    onShared(1);

    // A lambda without captures converts to a function pointer, so this uses the free-function
    // constructor.
    Delegate<int(int)> returning([](int v) { return v * 2; });
    EXPECT_EQ(returning(4), 8);
    freeCalls = 0;
    Delegate<void(int)> free(&FreeListener);
    free(7);
    EXPECT_EQ(freeCalls, 7);
}
} // namespace zev
