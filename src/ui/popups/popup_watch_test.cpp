/*
 * Checks that a watcher bound while an engine lives receives messages, appears in ListHooks, and
 * is dropped when that engine is destroyed.
 */
#include "core/hook_registry.h"
#include "engine/engine.h"
#include "ui/popups/popup_watch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
TEST(PopupWatchTest, AWatcherBoundUnderAnEngineIsListedWithItsBinderAndEndsWithIt)
{
    // Declared outside the engine's scope, because the watcher holds a reference to it and the
    // last check reads it after the engine is gone.
    std::vector<std::string> told;
    {
        Engine engine;
        PopupWatch::shown = [&told](PopupWatch::Kind, std::string_view text) { told.emplace_back(text); };
        PopupWatch::Tell(PopupWatch::Kind::Toast, "saved");
        EXPECT_EQ(told, std::vector<std::string>{"saved"});

        bool listed = false;
        for (const HookInfo& hook : ListHooks())
            if (hook.registry == "PopupWatch" && hook.name == "shown")
            {
                listed = true;
                EXPECT_FALSE(hook.empty);
                // The search stops at the colon, so the binder's line number may change freely.
                EXPECT_NE(hook.binder.find("src/ui/popups/popup_watch_test.cpp:"), std::string::npos) << hook.binder;
            }
        EXPECT_TRUE(listed);
    }
    EXPECT_FALSE(PopupWatch::shown);
    PopupWatch::Tell(PopupWatch::Kind::Alert, "after the engine"); // nobody is told, nothing is logged
    EXPECT_EQ(told.size(), 1u);
}
} // namespace
} // namespace zev
