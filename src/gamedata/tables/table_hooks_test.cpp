#include "core/hook_listing_testing.h"
#include "core/hook_registry.h"
#include "core/util/my_str_helper.h"
#include "core/util/text_asset_hooks.h"
#include "engine/engine.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_hooks.h"
#include "testing/bytes_of.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
namespace
{
std::string ThisFileLine(int line)
{
    return "src/gamedata/tables/table_hooks_test.cpp:" + std::to_string(line);
}

// The setters stay the fixtures' door; each binds its registry's hook under the caller's line, the forwarding
// MyPBFileHelper::SetAssetSource too, so the listing names the binder and not the setter.
TEST(TableHooksTest, TheSettersBindListedHooksUnderTheCallersLineAndTheHooksOutliveTheirEngine)
{
    const std::pair<std::string_view, std::string_view> hooks[] = {
        {"TableHooks", "rootLoader"}, {"TableHooks", "dropTitle"}, {"TextAssetHooks", "textAssetSource"}};
    for (const auto& [registry, name] : hooks)
    {
        SCOPED_TRACE(name);
        const auto hook = FindListedHook(registry, name);
        ASSERT_TRUE(hook) << "listed";
        EXPECT_TRUE(hook->empty);
        EXPECT_TRUE(hook->binder.empty());
    }
    {
        const ScopedDataRoot data{"zev-table-hooks"};
        Engine engine;
        ZevExploreEventTbl::SetDropTitle([](const Text& wuJiang) { return Text("[" + wuJiang.str() + "]"); });
        EXPECT_EQ(FindListedHook("TableHooks", "dropTitle")->binder, ThisFileLine(__LINE__ - 1));
        MyPBFileHelper::SetAssetSource([](std::string_view name)
                                       { return name == "a" ? std::optional(BytesOf("bytes")) : std::nullopt; });
        EXPECT_EQ(FindListedHook("TextAssetHooks", "textAssetSource")->binder, ThisFileLine(__LINE__ - 2));
        ResTableContainer::SetRootLoader([](std::string_view, bool) { return Ref<ResTableContainer::ResRoot>(); });
        EXPECT_EQ(FindListedHook("TableHooks", "rootLoader")->binder, ThisFileLine(__LINE__ - 1));

        EXPECT_EQ(TableHooks::dropTitle(Text("x")), Text("[x]"));
        EXPECT_EQ(MyStrHelper::FindTextAsset("a"), BytesOf("bytes"));
        EXPECT_EQ(MyStrHelper::FindTextAsset("b"), std::nullopt);
    }
    // As before they were listed, they stay bound after their Engine: the fixtures that bind them clear them.
    for (const auto& [registry, name] : hooks)
        EXPECT_FALSE(FindListedHook(registry, name)->empty) << name;
    ZevExploreEventTbl::SetDropTitle({});
    MyPBFileHelper::SetAssetSource({});
    ResTableContainer::SetRootLoader({});
    for (const auto& [registry, name] : hooks)
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(FindListedHook(registry, name)->empty);
        EXPECT_TRUE(FindListedHook(registry, name)->binder.empty());
    }
    // Unbound, an asset is missing and the hook is not called (no empty-hook warning).
    EXPECT_EQ(MyStrHelper::FindTextAsset("a"), std::nullopt);
}
} // namespace
} // namespace zev
