// The developer's validation run against the development server: made-up attacks are packed into the compact log
// and sent once as "validation", and the server keeps exactly the bytes the client packed.
#include "battle/level/validation_log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "loopback_testing.h"
#include "protocol/messages/battle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class ValidationOverTheWireTest : public testing::LoopbackTest
{
protected:
    void SetUp() override { StartLoopback("validation-device"); }
};

TEST_F(ValidationOverTheWireTest, TheTestRunSendsItsPackedAttacksOnceAndTheServerKeepsThoseBytes)
{
    ASSERT_TRUE(ConnectAndLogin("validator"));
    EXPECT_TRUE(server->LastValidationBytes().empty());
    ZevValidation& validation = engine.CreateObject("Validation").AddComponent<ZevValidation>();
    validation.Test();
    // Twenty attacks, each after up to 0.3 s and up to ten frames of hits, then the request's round trip.
    ASSERT_TRUE(RunUntil([&] { return !server->LastValidationBytes().empty(); }, 3000));
    const std::vector<ZevValidationItem>& items = validation.data.Validations();
    ASSERT_FALSE(items.empty());
    std::vector<uint8_t> packed;
    for (const ZevValidationItem& item : items)
        PackValidationItem(item, packed);
    EXPECT_EQ(server->LastValidationBytes(), packed);
    // Every attack's first item carries its time (three bytes), every further hit continues it (two).
    std::size_t firsts = 0;
    for (const ZevValidationItem& item : items)
        firsts += item.hasPre ? 0 : 1;
    EXPECT_EQ(packed.size(), firsts * 3 + (items.size() - firsts) * 2);
    EXPECT_EQ(firsts, 20u);

    // Nothing more is sent: the developer's run is one request.
    const std::vector<uint8_t> kept = server->LastValidationBytes();
    for (int32_t i = 0; i < 60; ++i)
        engine.Step(Engine::DefaultStep);
    EXPECT_EQ(server->LastValidationBytes(), kept);
}
} // namespace
} // namespace zev
