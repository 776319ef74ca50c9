/*
 * Exercises hooks through two small registries that enter the real process-wide table during
 * static initialisation. The tests start Engines, call or bind the probe hooks, and then read the
 * captured log, the listing or the hooks themselves. Hooks are static and shared by the tests, so
 * each test relies on its Engine putting them back to empty at the end. A binding made with no
 * Engine alive would carry over into the next test.
 */
#include "core/hook_registry.h"
#include "core/text.h"
#include "engine/base/log.h"
#include "engine/engine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
// Three result kinds, a number, a Text and void, cover the value-initialised answers of an empty
// hook; the plain integer shows how a registry treats a member that is not a hook.
struct ProbeRegistry
{
    inline static Hook<int32_t(int32_t)> twice;
    inline static Hook<Text()> name;
    inline static Hook<void()> ping;
    inline static int32_t notAHook = 7;

    static auto Members() { return ZEV_HOOKS(twice, name, ping, notAHook); }
    inline static const bool resetWithEngine = ResetWithEngine<ProbeRegistry>("ProbeRegistry");
};

struct ProbeOwner
{
    inline static Hook<bool()> ready;
};

// Its member is written with an owner in front, so the listing has to cut ProbeOwner::ready down
// to ready. The registered name, not the struct's, is what appears in warnings.
struct QualifiedRegistry
{
    static auto Members() { return ZEV_HOOKS(ProbeOwner::ready); }
    inline static const bool resetWithEngine = ResetWithEngine<QualifiedRegistry>("ProbeOwner");
};

// Keeps the tests independent of other registries linked into the same program. Order is
// preserved, so twice is at index 0, which later checks rely on.
std::vector<HookInfo> ProbeHooks()
{
    std::vector<HookInfo> probes;
    for (HookInfo& hook : ListHooks())
        if (hook.registry == "ProbeRegistry" || hook.registry == "ProbeOwner")
            probes.push_back(std::move(hook));
    return probes;
}

// Matches the whole line, so a hook reported under a wrong name or with the general text counts as
// 0.
int CountLines(const LogCapture& log, std::string_view line)
{
    return static_cast<int>(std::count_if(log.entries.begin(), log.entries.end(),
                                          [&](const auto& entry)
                                          { return entry.first == LogType::Warning && entry.second == line; }));
}
} // namespace

TEST(HookRegistryTest, AnEmptyHookWarnsOnceByNameAndAnswersTheDefault)
{
    Engine engine;
    LogCapture log;
    EXPECT_EQ(ProbeRegistry::twice(21), 0);
    EXPECT_EQ(ProbeRegistry::twice(4), 0);
    EXPECT_TRUE(ProbeRegistry::name().IsNull());
    ProbeRegistry::ping();
    ProbeOwner::ready();
    EXPECT_EQ(CountLines(log, "empty hook ProbeRegistry.twice"), 1);
    EXPECT_EQ(CountLines(log, "empty hook ProbeRegistry.name"), 1);
    EXPECT_EQ(CountLines(log, "empty hook ProbeRegistry.ping"), 1);
    EXPECT_EQ(CountLines(log, "empty hook ProbeOwner.ready"), 1);

    ProbeRegistry::twice = [](int32_t n) { return 2 * n; };
    EXPECT_EQ(ProbeRegistry::twice(21), 42);
    // Still the four warnings from above: the call to the filled hook added none.
    EXPECT_EQ(log.Count(LogType::Warning), 4);
}

TEST(HookRegistryTest, EachEngineHearsOfAnEmptyHookAgain)
{
    for (int run = 0; run < 2; ++run)
    {
        Engine engine;
        LogCapture log;
        // The first call warns and the second is silent. The second run warns again because the
        // first Engine, on ending, put back the warned set from its start, which lacked this
        // address.
        ProbeRegistry::ping();
        ProbeRegistry::ping();
        EXPECT_EQ(CountLines(log, "empty hook ProbeRegistry.ping"), 1) << "run " << run;
    }
}

TEST(HookRegistryTest, ListsEveryHookByNameWithWhetherItIsFilledAndLeavesValuesOut)
{
    Engine engine;
    ProbeRegistry::name = [] { return Text("x"); };
    const auto hooks = ProbeHooks();
    // Five members are registered, and notAHook is left out, which puts ready at index 3.
    ASSERT_EQ(hooks.size(), 4u);
    struct Want
    {
        const char* registry;
        const char* name;
        bool empty;
    };
    const Want wants[] = {
        {"ProbeRegistry", "twice", true},
        {"ProbeRegistry", "name", false},
        {"ProbeRegistry", "ping", true},
        {"ProbeOwner", "ready", true},
    };
    for (size_t i = 0; i < hooks.size(); ++i)
    {
        SCOPED_TRACE(wants[i].name);
        EXPECT_EQ(hooks[i].registry, wants[i].registry);
        EXPECT_EQ(hooks[i].name, wants[i].name);
        EXPECT_EQ(hooks[i].empty, wants[i].empty);
    }
}

TEST(HookRegistryTest, EveryBindingRecordsTheLineThatBoundIt)
{
    Engine engine;
    const auto binderOf = [](std::string_view name)
    {
        for (const HookInfo& hook : ProbeHooks())
            if (hook.name == name)
                return hook.binder;
        // Differs from the empty string, so a hook missing from the listing cannot pass for one
        // without a binder.
        return std::string("not listed");
    };
    const std::string here = "src/core/hook_registry_test.cpp:";
    EXPECT_EQ(binderOf("twice"), "") << "empty: nobody bound it";

    ProbeRegistry::twice = [](int32_t n) { return 2 * n; };
    // Must stay directly below the assignment, as the expected line is counted back from here.
    const int assigned = __LINE__ - 1;
    EXPECT_EQ(binderOf("twice"), here + std::to_string(assigned));

    ProbeOwner::ready.Bind([] { return true; });
    const int bound = __LINE__ - 1;
    EXPECT_EQ(binderOf("ready"), here + std::to_string(bound));

    // A helper that binds for its caller passes the caller's line on.
    const auto bindFor = [](HookBinder caller) { ProbeRegistry::ping.Bind([] {}, caller); };
    bindFor(HookBinder::Here());
    const int helped = __LINE__ - 1;
    EXPECT_EQ(binderOf("ping"), here + std::to_string(helped));

    // A copy carries its binder along; emptying a hook forgets it.
    const Hook<int32_t(int32_t)> kept = ProbeRegistry::twice;
    EXPECT_EQ(kept.binder().line, static_cast<uint32_t>(assigned));
    // nullptr converts to an empty Hook, whose constructor records no line, and the move then
    // replaces the old binder with that.
    ProbeRegistry::twice = nullptr;
    EXPECT_EQ(binderOf("twice"), "");
    EXPECT_TRUE(ProbeHooks()[0].empty);
    // Assigning a Hook copies its binder instead of converting a callable, so the listed line is
    // the first assignment's and not this one.
    ProbeRegistry::twice = kept;
    EXPECT_EQ(binderOf("twice"), here + std::to_string(assigned));
}

TEST(HookRegistryTest, ABinderEndsWithTheEngineItWasBoundUnder)
{
    {
        Engine engine;
        ProbeRegistry::name = [] { return Text("x"); };
        ASSERT_NE(ProbeRegistry::name.binder().line, 0u);
    }
    // The Engine put back the hook as it was at its start, binder included, so the line returns to
    // 0 together with the callable.
    EXPECT_EQ(ProbeRegistry::name.binder().line, 0u);
    Engine engine;
    for (const HookInfo& hook : ProbeHooks())
        EXPECT_EQ(hook.binder, "") << hook.name;
}

TEST(HookRegistryTest, HooksFilledUnderAnEngineEndWithIt)
{
    {
        Engine engine;
        ProbeRegistry::twice = [](int32_t n) { return 2 * n; };
        // The saved tuple holds every tied member, so a plain value is restored too: 7 at the
        // Engine's start, 9 here, 7 again after it.
        ProbeRegistry::notAHook = 9;
    }
    EXPECT_FALSE(ProbeRegistry::twice);
    EXPECT_EQ(ProbeRegistry::notAHook, 7);
}

TEST(HookRegistryTest, ACopyOutsideEveryRegistryStillWarnsInsteadOfThrowing)
{
    Engine engine;
    LogCapture log;
    // Belongs to no registry, so its address matches no slot and the warning uses the general
    // text.
    const Hook<int32_t()> loose;
    EXPECT_EQ(loose(), 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "empty hook"));
}
} // namespace zev
