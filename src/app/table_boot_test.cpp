/*
 * Exercises the table root loader from both ends: one test runs the whole program over a streaming
 * folder filled with the shipped packs, the other binds the loader alone over an empty one. Both
 * share process-wide paths, settings and tables, which the fixture puts back after each test.
 */
#include "app/app.h"
#include "app/app_arguments.h"
#include "app/captured_output_testing.h"
#include "app/shipped_packs_testing.h"
#include "app/table_boot.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "testing/scoped_data_root.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
using testing::ReadAll;

class TableBootTest : public ::testing::Test
{
protected:
    // Runs before dataRoot is destroyed, so the shared state is reset while the temporary root
    // still exists.
    void TearDown() override
    {
        testing::DropTables();
        Paths::ResetRoots();
        Settings::Reload();
    }
    ScopedDataRoot dataRoot{"zev-tables"};
};

TEST_F(TableBootTest, TheProgramReachesTheMainCityWithEveryTableItAsksFor)
{
    // As an install keeps them: the packs and the table root in the streaming folder.
    testing::PlaceShippedPacks();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const RunOutcome outcome = RunProgram(AppArguments{}, out, err);
    const std::string shown = ReadAll(out);
    const std::string failures = ReadAll(err);
    EXPECT_EQ(outcome.exitCode, 0) << failures;
    EXPECT_NE(shown.find("home window \"ui_win_main\""), std::string::npos) << shown;
    EXPECT_EQ(failures.find("no table named by"), std::string::npos) << failures;
    // The loader starts its message with these words when neither a pack nor the streaming folder
    // has the root; a root that fails to read is logged under its name or path instead.
    EXPECT_EQ(failures.find("table root"), std::string::npos) << failures;
}

TEST_F(TableBootTest, WithoutAShippedRootTheLoadSaysWhereItLooked)
{
    InstallTableRoot(); // the streaming folder of this test is empty
    // Must exist before the load, which is when the loader logs its error.
    LogCapture log;
    ResTableContainer::LoadTables();
    EXPECT_FALSE(ResTableContainer::resRoot());
    EXPECT_TRUE(log.Contains(LogType::Error, "table root: no pack carries \"resRoot\" and there is no " +
                                                 (Paths::Streaming() / "resRoot").string()));
    EXPECT_FALSE(ResTableContainer::GetTable(Text("actor")));
}
} // namespace
} // namespace zev
