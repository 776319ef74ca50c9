#include "api/api_testing.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/level/validation_log.h"
#include "core/sys_delegate.h"
#include "engine/base/log.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/battle.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace zev
{
namespace
{
class LevelRequestsTest : public testing::FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        SysDelegate::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warning = content.str(); };
    }
    void TearDown() override
    {
        SysDelegate::Clear();
        FacadeTest::TearDown();
    }

    LevelBehaviour* level = nullptr;
    std::string warning;
};

TEST_F(LevelRequestsTest, AServerRunStartGoesOutThroughTheFacadeWithItsDescriptorsFlagsAndAFailureReachesTheLevel)
{
    auto start = MakeRef<ZevStartPVEPB>();
    start->daguanID = 3;
    start->xiaoguanID = 4;
    level->StartLevel(Requests::PVEBattle, start);
    ASSERT_TRUE(engine.RunUntil([&] { return server->Open("PVEBattle") != nullptr; }, 60));

    const auto sent = server->Open("PVEBattle");
    EXPECT_EQ(sent->showLoading, Requests::PVEBattle.flags.showLoading);
    EXPECT_EQ(sent->retry, Requests::PVEBattle.flags.retry);
    EXPECT_FALSE(sent->lua);
    const auto* message = static_cast<const ZevStartPVEPB*>(sent->message.get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->daguanID, 3);
    EXPECT_EQ(message->xiaoguanID, 4);
    EXPECT_EQ(server->Count("PVEBattle"), 1);

    server->Fail("PVEBattle", "915");
    EXPECT_EQ(warning, "服务器错误 915");
}

// A level starts only by a descriptor whose record is the request's: a name, or another start's descriptor, does
// not compile.
template <class D, class R>
concept Starts = requires(LevelBehaviour& level, const D& start, Ref<R> request)
{
    level.StartLevel(start, request);
};
static_assert(Starts<std::remove_cvref_t<decltype(Requests::PVEBattle)>, ZevStartPVEPB>);
static_assert(!Starts<Text, ZevStartPVEPB>);
static_assert(!Starts<std::remove_cvref_t<decltype(Requests::TestPVEBattle)>, ZevStartPVEPB>);

TEST_F(LevelRequestsTest, TheValidationRecordGoesOutThroughTheFacadeAsTheBattleIdsIt)
{
    auto& validation = engine.CreateObject("Validation").AddComponent<ZevValidation>();
    validation.Test();
    const std::string name(Requests::Validation.name);
    ASSERT_TRUE(engine.RunUntil([&] { return server->Open(name) != nullptr; }, 30 * 120));

    const auto sent = server->Open(name);
    EXPECT_EQ(sent->showLoading, Requests::Validation.flags.showLoading);
    EXPECT_EQ(sent->retry, Requests::Validation.flags.retry);
    const auto* message = static_cast<const ZevValidationPB*>(sent->message.get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->battledID.str(), "1");
    EXPECT_TRUE(message->bytes.has_value());
    EXPECT_EQ(server->Count(name), 1);
}
} // namespace
} // namespace zev
