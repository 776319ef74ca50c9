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
/// Binds the container to a root built in code (or to the data-file layer when none) and leaves
/// every class-wide state of the tables as a fresh process has it.
class TablesTest : public ::testing::Test
{
protected:
    void UseRoot(Ref<ResTableContainer::ResRoot> root)
    {
        ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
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
    void TearDown() override
    {
        ResTableContainer::SetRootLoader({});
        MyPBFileHelper::SetAssetSource({});
        ResTableContainer::UnloadAll();
        LocalizationHelper::resetLanguage(Text("zh-hans"));
    }

    bool loadedInThisTest = false;
};
} // namespace zev::testing
