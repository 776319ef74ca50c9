/*
 * Runs the client in-process against a development server with the prologue switched on, and
 * checks the road a new role takes to the main data. The evidence is the captured output: the
 * expected fragments have to appear in one fixed order, and the run has to exit with 0 without
 * reporting an early stop.
 */
#include "app/app.h"
#include "app/app_arguments.h"
#include "app/captured_output_testing.h"
#include "app/shipped_packs_testing.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
class PrologueRoadTest : public testing::ShippedPacksTest
{
protected:
    ScopedDataRoot dataRoot{"zev-prologue-road"};
};

TEST_F(PrologueRoadTest, ANewRoleMeetsThePrologueThenTheNamingWindowBeforeTheMainData)
{
    UseSourceSettings();
    auto options = devserver::DevServerOptions::FromSettings();
    ASSERT_TRUE(options) << options.error().message;
    // The options are moved into the server below, so every change to them has to come before
    // that.
    options->features.Of<devserver::PlayerStart>().starterGenerals = devserver::SampleStarterGenerals();
    options->switches.hasPrologue = true;
    devserver::DevServer server(std::move(*options));
    ASSERT_TRUE(server.Start());
    AppArguments arguments;
    // The address is read after Start has succeeded, and the run is pointed at this server by it.
    arguments.server = server.Url();
    const testing::CapturedRun run = testing::RunCaptured(arguments);
    EXPECT_EQ(run.outcome.exitCode, 0) << run.err;
    // In this order: the zone login opens the prologue, the prologue leads to the naming window, the named role's
    // main city asks for the main data.
    std::size_t at = 0;
    for (const char* line :
         {"prologue on", "next window \"ui_win_prologue\"", "zev: prologue: skipped; naming window",
          "zev: naming window: confirming the name", "zev: role \"", "zev: main city: panel: ", "zev: main data: "})
    {
        SCOPED_TRACE(line);
        // Each search begins where the last match was found, so a fragment printed only before its
        // predecessor counts as missing.
        const std::size_t found = run.out.find(line, at);
        ASSERT_NE(found, std::string::npos) << run.out << run.err;
        at = found;
    }
    EXPECT_EQ(run.out.find("the road stops before"), std::string::npos) << run.out;
}
} // namespace
} // namespace zev
