/*
 * Checks how the log words each kind of ending, from an accepted reply to an adapter dropped
 * unfinished. For each case a stub adapter with a fixed outcome is put behind the global post
 * hook, the log wraps the hook, and one request is posted, polled and dropped. The failure text is
 * then compared through two queries.
 */
#include "app/request_log.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/www_adapter.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// An exchange that has ended as a test says.
class EndedAdapter final : public AbstractWWWAdapter
{
public:
    EndedAdapter(bool done, Text error, std::vector<uint8_t> bytes)
        : done(done), errorValue(std::move(error)), body(std::move(bytes))
    {
    }
    void Dispose() override {}
    [[nodiscard]] bool isDone() const override { return done; }
    [[nodiscard]] float progress() const override { return done ? 1.0f : 0.0f; }
    [[nodiscard]] const std::vector<uint8_t>& bytes() const override { return body; }
    [[nodiscard]] Text error() const override { return errorValue; }

private:
    bool done;
    Text errorValue;
    std::vector<uint8_t> body;
};

TEST(RequestLogTest, EachRequestsFailureReadsAsTheTransportReadsIt)
{
    struct Case
    {
        const char* what;
        bool done;
        Text error;
        std::vector<uint8_t> bytes;
        std::string failure;
    };
    // Status byte 32 reads as 32 + 899 = 931 and 5 as 904, while an error text that holds no
    // status reads as 800. The control byte 0x1b must come out escaped.
    const Case cases[] = {
        {"a reply", true, Text(), {0, 1, 2}, ""},
        {"a status byte with the server's text",
         true,
         Text(),
         {32, 'b', 0x1b, 'd'},
         "\"req\": 931 (the name is taken): b\\x1bd"},
        {"a status byte alone", true, Text(), {5}, "\"req\": 904 (no such zone)"},
        {"an empty reply", true, Text(), {}, "\"req\": 811 (the reply was empty or could not be read)"},
        {"an HTTP status",
         true,
         Text("500 Internal Server Error"),
         {},
         "\"req\": 500 (HTTP 500 Internal Server Error)"},
        {"no connection",
         true,
         Text("couldn't connect"),
         {},
         "\"req\": 800 (no answer in time, or the server could not be reached)"},
        {"dropped unfinished",
         false,
         Text(),
         {},
         "\"req\": 800 (no answer in time, or the server could not be reached)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        HttpHooks::wwwPost = [&c](const std::string&, std::span<const uint8_t>, const HttpHeaders&)
        { return std::make_shared<EndedAdapter>(c.done, c.error, c.bytes); };
        RequestLog log;
        log.Watch();
        log.Watch(); // once only: a second wrapping would log each post twice
        const std::size_t mark = log.Mark();
        {
            // Held in a block of its own, so that the adapter is destroyed before the checks: in
            // the unfinished case it is the destructor that records 800.
            const Ref<AbstractWWWAdapter> adapter = HttpHooks::wwwPost("http://h/", {}, {{"URL", "req"}});
            ASSERT_TRUE(adapter);
            // This poll is what makes the log read a finished exchange.
            EXPECT_EQ(adapter->isDone(), c.done);
        }
        EXPECT_EQ(log.Mark(), mark + 1);
        EXPECT_EQ(log.FailureSince(mark, {"req"}), c.failure);
        EXPECT_EQ(log.FailureOf("req"), c.failure);
        EXPECT_EQ(log.FailureSince(mark, {"other"}), "");
        // The hook outlives the test while its lambda refers to the case, so it is cleared.
        HttpHooks::wwwPost = {};
    }
}
} // namespace
} // namespace zev
