/*
 * Tests the name map through the static MapName and through Load, with review mode switched by
 * binding the hook. The map is a singleton, so SetUp reloads it before each test, and TearDown
 * unbinds the hook.
 */
#include "boot/audit_hooks.h"
#include "boot/audit_map_helper.h"
#include "engine/base/log.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class AuditMapHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Three members but two entries: the second spelling of ui_win_main lowers to a key
        // already held.
        AuditMapHelper::instance()->Load(
            R"({"ui_win_main": "ui_win_main_audit", "UI_WIN_MAIN": "ui_win_other", "ui_item_hero": "ui_item_hero_audit"})");
    }
    void TearDown() override { AuditHooks::Clear(); }

    // Being a member, the engine exists before SetUp first asks for the singleton.
    Engine engine;
};

TEST_F(AuditMapHelperTest, OutsideReviewModeEveryNamePassesUnchanged)
{
    // Covers both ways of being outside review mode: no hook bound, and a hook answering false.
    for (const bool bound : {false, true})
    {
        SCOPED_TRACE(bound);
        AuditHooks::showAuditWindow = bound ? AuditHooks::BoolGetter([] { return false; }) : nullptr;
        EXPECT_EQ(AuditMapHelper::MapName(Text("ui_win_main")), "ui_win_main");
        EXPECT_EQ(AuditMapHelper::MapName(Text("ui_item_hero")), "ui_item_hero");
    }
}

TEST_F(AuditMapHelperTest, InReviewModeNamesMapWithoutRegardToCaseAndTheFirstOfTwoSpellingsHolds)
{
    AuditHooks::showAuditWindow = [] { return true; };
    struct Case
    {
        const char* name;
        const char* want;
    };
    constexpr Case cases[] = {{"ui_win_main", "ui_win_main_audit"},
                              {"UI_WIN_MAIN", "ui_win_main_audit"},
                              {"Ui_Item_Hero", "ui_item_hero_audit"},
                              {"ui_win_start", "ui_win_start"},
                              {"", ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AuditMapHelper::MapName(Text(c.name)), c.want);
    }
    // A null name must come back null, distinct from the empty name in the table.
    EXPECT_TRUE(AuditMapHelper::MapName(Text()).IsNull());
    EXPECT_EQ(AuditMapHelper::instance()->Count(), 2u);
}

TEST_F(AuditMapHelperTest, ARepeatedNameIsLoggedOnceAndTextThatIsNoObjectLeavesTheMapEmpty)
{
    // Capture starts after SetUp, so the repeat logged there is not counted.
    LogCapture log;
    AuditMapHelper::instance()->Load(R"({"a": "1", "A": "2", "b": "3"})");
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "A"));
    AuditMapHelper::instance()->Load("[1, 2]");
    EXPECT_EQ(AuditMapHelper::instance()->Count(), 0u);
    AuditMapHelper::instance()->Load("{\"a\": ");
    EXPECT_EQ(AuditMapHelper::instance()->Count(), 0u);
    // The count is cumulative: one repeated name, one array, one truncated text.
    EXPECT_EQ(log.Count(LogType::Error), 3);
}
} // namespace
} // namespace zev
