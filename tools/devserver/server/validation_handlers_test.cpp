/*
 * Sends "validation" requests through the fixture's session and compares the answers with what the
 * shared log store holds afterwards.
 */
#include "devserver/server/handler_testing.h"
#include "devserver/server/validation_handlers.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/requests.h"

namespace zev::devserver
{
namespace
{
class ValidationHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // The handler gets the same store that the tests read, so what it keeps shows in `logs`.
        Open("player");
        RegisterValidationHandlers(table, logs);
    }
    std::shared_ptr<ValidationLogs> logs = std::make_shared<ValidationLogs>();
};

TEST_F(ValidationHandlersTest, KeepsTheLastLogsBytesAndAcceptsIt)
{
    ZevValidationPB request;
    request.battledID = Text("1");
    request.passID = Text("3");
    request.difficulty = Text("1");
    request.bytes = std::vector<uint8_t>{0x02, 0x7B, 0x05};
    (void)Ask<ServerAccept>("validation", request);
    // Shorter than the first log, so that a store which appended to the old bytes would fail the
    // comparison.
    request.bytes = std::vector<uint8_t>{0x12, 0x07};
    const auto reply = Ask<ServerAccept>("validation", request);
    EXPECT_EQ(reply.accStr.str(), "");
    EXPECT_EQ(logs->Last(), (std::vector<uint8_t>{0x12, 0x07}));
}

TEST_F(ValidationHandlersTest, AnUnreadableLogIsRefusedAndTheLastOneKept)
{
    ZevValidationPB request;
    request.bytes = std::vector<uint8_t>{1};
    (void)Ask<ServerAccept>("validation", request);
    // These bytes cannot be parsed as the request, so the handler's body never runs and `logs`
    // keeps the earlier byte.
    const HandlerReply answer = Answer("validation", {0xFF, 0xFF});
    EXPECT_EQ(answer.code, 908);
    EXPECT_EQ(logs->Last(), (std::vector<uint8_t>{1}));
}
} // namespace
} // namespace zev::devserver
