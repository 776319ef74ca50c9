/*
 * Runs the whole program on session scripts with one battle step and checks the start request it
 * sends or the failure it reports. The first test puts a development server behind the run, with a
 * handler that copies the request and then refuses it, and compares the copy with the generals the
 * server was given. The second asks for a locked stage and expects the step to fail at the chapter
 * map.
 */
#include "app/app.h"
#include "app/app_arguments.h"
#include "app/captured_output_testing.h"
#include "app/shipped_packs_testing.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/player_store.h"
#include "engine/platform/fs.h"
#include "protocol/messages/battle.h"
#include "testing/scoped_data_root.h"
#include "testing/scoped_temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// What the server read of a campaign start request.
struct SentStart
{
    int32_t daguanID = 0;
    int32_t xiaoguanID = 0;
    std::vector<std::string> wuJiangs;
    std::vector<std::string> wiseSkillIds;
    std::optional<std::string> bossID; // absent: not on the wire
};

// A null list gives an empty result, so a null field and an empty list compare equal here.
std::vector<std::string> Names(const List<Text>& list)
{
    std::vector<std::string> names;
    if (!list.IsNull())
        for (const Text& name : list)
            names.push_back(name.str());
    return names;
}

class SessionBattleTest : public testing::ShippedPacksTest
{
protected:
    ScopedDataRoot dataRoot{"zev-session-battle"};
    ScopedTempDir scripts{"zev-session-battle-scripts"};
};

TEST_F(SessionBattleTest, TheBattleStepSendsTheStageWithTheMainFormationInPositionOrder)
{
    UseSourceSettings();
    auto options = devserver::DevServerOptions::FromSettings();
    ASSERT_TRUE(options) << options.error().message;
    // Not in the sample's own order: the team is the generals in the order gained.
    auto generals = devserver::SampleStarterGenerals();
    std::reverse(generals.begin(), generals.end());
    // Copied, not moved: the reversed list is also the expected team below. The options must be
    // complete before the server takes them over.
    options->features.Of<devserver::PlayerStart>().starterGenerals = generals;
    devserver::DevServer server(std::move(*options));
    ASSERT_TRUE(server.Start());
    // Guards sent, which the handler writes and the test reads after the run.
    std::mutex lock;
    std::optional<SentStart> sent;
    server.ReplaceTyped<ZevStartPVEPB>(
        "PVEBattle",
        [&](ZevStartPVEPB& request, devserver::RequestContext&)
        {
            const std::lock_guard hold(lock);
            // A null bossID becomes nullopt, which keeps an absent field apart from an empty one
            // that was sent.
            sent = SentStart{request.daguanID, request.xiaoguanID, Names(request.wuJiangs), Names(request.wiseSkillIds),
                             request.bossID.IsNull() ? std::nullopt : std::optional(request.bossID.str())};
            // Refused once read: the request is what this test is about.
            return devserver::HandlerReply::Error(devserver::ServerCode::unkownError, "held by the test");
        });
    const auto script = scripts.path() / "battle.json";
    ASSERT_TRUE(Fs::WriteAllText(script, R"({"steps": [{"battle": {"daguan": 1, "xiaoguan": 1}, "within": 900}]})"));
    AppArguments arguments;
    arguments.server = server.Url();
    arguments.session = script;
    const testing::CapturedRun run = testing::RunCaptured(arguments);
    EXPECT_EQ(run.outcome.exitCode, 1) << "the refused start ends the step: " << run.err;

    const std::lock_guard hold(lock);
    ASSERT_TRUE(sent) << run.out << run.err;
    EXPECT_EQ(sent->daguanID, 1);
    EXPECT_EQ(sent->xiaoguanID, 1);
    // Built from the reversed list, so the check depends on order as well as on names.
    std::vector<std::string> team;
    for (const auto& general : generals)
        team.push_back(general.name);
    EXPECT_EQ(sent->wuJiangs, team);
    EXPECT_EQ(sent->wiseSkillIds, std::vector<std::string>{});
    // The sample team takes no boss along: an empty one, sent.
    EXPECT_EQ(sent->bossID, std::optional<std::string>(""));
}

TEST_F(SessionBattleTest, ABattleStepOnAStageTheMapKeepsLockedFailsAtTheMapNamingTheStage)
{
    const auto script = scripts.path() / "locked.json";
    ASSERT_TRUE(Fs::WriteAllText(script, R"({"steps": [{"battle": {"daguan": 3, "xiaoguan": 10}, "within": 900}]})"));
    AppArguments arguments;
    arguments.session = script;
    const testing::CapturedRun run = testing::RunCaptured(arguments);
    EXPECT_EQ(run.outcome.exitCode, 1) << run.out;
    // The step is quoted as compact JSON, without the script's spaces, and counted from 1. The
    // battle step gives this message when the stage's detail is not the current window after its
    // wait.
    EXPECT_NE(
        run.err.find("zev: session: step 1 ({\"battle\":{\"daguan\":3,\"xiaoguan\":10},\"within\":900}) failed: the "
                    "chapter map did not show the detail of stage 3-10 (current window \"ui_win_pve\")"),
        std::string::npos)
        << run.err;
    // The log prints a request by its quoted name, so no printed line may mention a battle start.
    EXPECT_EQ(run.out.find("\"PVEBattle\""), std::string::npos) << run.out;
}
} // namespace
} // namespace zev
