#pragma once

// Test-only helpers: table roots built in code and a container bound to them.

#include "engine/platform/fs.h"
#include "gamedata/tables/localization_helper.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
/// Failure messages show a Text as its characters.
inline void PrintTo(const Text& text, std::ostream* os)
{
    *os << (text.IsNull() ? std::string("<null>") : "\"" + text.str() + "\"");
}
} // namespace zev

namespace zev::testing
{
/// The root the build made from res/tables, read from its file; null when it is missing or unreadable.
inline Ref<ResTableContainer::ResRoot> ReadSampleTableFile(std::string_view, bool decode)
{
    const auto bytes = Fs::ReadAllBytes(ZEV_SAMPLE_TABLE_ROOT);
    if (!bytes)
        return nullptr;
    auto root = ResTableContainer::ReadRoot(*bytes, decode);
    return root ? std::move(root.value()) : nullptr;
}

/// The container reads that root straight from its file (every table reloads at once).
inline void UseSampleTableFile()
{
    ResTableContainer::SetRootLoader(&ReadSampleTableFile);
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
}

/// The tables part: binds the container to a root built in code (or to the data-file layer when none) and, on
/// Stop in TearDown, leaves every class-wide state of the tables as a fresh process has it.
struct TablesPart
{
    void UseRoot(const Ref<ResTableContainer::ResRoot>& root)
    {
        UseTableRoot(root);
        FirstLoadOfThisTest();
    }
    void UseTables(const std::vector<TableDef>& tables) { UseRoot(MakeRoot(tables)); }
    /// The root the build made from res/tables, read through the data-file layer.
    void UseSampleRoot()
    {
        MyPBFileHelper::SetAssetSource(
            [](std::string_view name) -> std::optional<std::vector<uint8_t>>
            {
                if (name != ResTableContainer::resRootName)
                    return std::nullopt;
                return Fs::ReadAllBytes(ZEV_SAMPLE_TABLE_ROOT);
            });
        ResTableContainer::SetRootLoader({});
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        FirstLoadOfThisTest();
    }
    /// The localization helper keeps the binding of the process's first load, and without an
    /// Engine it outlives the test: the first load of each test binds it as in a fresh process.
    void FirstLoadOfThisTest()
    {
        if (loadedInThisTest)
            return;
        loadedInThisTest = true;
        LocalizationHelper::instance()->loadTbl();
    }
    void Stop()
    {
        ResTableContainer::SetRootLoader({});
        MyPBFileHelper::SetAssetSource({});
        ResTableContainer::UnloadAll();
        LocalizationHelper::resetLanguage(Text("zh-hans"));
    }

    bool loadedInThisTest = false;
};

/// The tables part under the names that table tests use.
class TablesTest : public ::testing::Test
{
protected:
    void UseRoot(Ref<ResTableContainer::ResRoot> root) { tableRoot.UseRoot(root); }
    void UseTables(const std::vector<TableDef>& tables) { tableRoot.UseTables(tables); }
    void UseSampleRoot() { tableRoot.UseSampleRoot(); }
    void FirstLoadOfThisTest() { tableRoot.FirstLoadOfThisTest(); }
    void TearDown() override { tableRoot.Stop(); }

    TablesPart tableRoot;
};
} // namespace zev::testing
