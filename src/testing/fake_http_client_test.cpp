/*
 * Checks the scripted client together with the request handling that it inherits: latency, error
 * texts, aborts, refusals and size limits. A test sets a handler or calls Answer, starts requests,
 * and then calls Poll, which is what moves time on. Assertions between polls pin down the exact
 * poll at which a request finishes. The server names are placeholders, since nothing reaches a
 * network.
 */
#include "testing/bytes_of.h"
#include "testing/fake_http_client.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
TEST(FakeHttpClientTest, RecordsRequestsAndAnswersAfterTheirLatency)
{
    FakeHttpClient client;
    client.SetHandler(
        [](const HttpOutgoing& exchange) -> std::optional<FakeHttpReply>
        {
            // The reply echoes the body and the address, so the checks below also prove that the
            // handler saw what was sent.
            FakeHttpReply reply;
            reply.body = exchange.body;
            reply.headers = {{"X-Echo", exchange.url}};
            reply.latencyFrames = 2;
            return reply;
        });
    const HttpHeaders headers = {{"URL", "login"}, {"Retry", "False"}};
    auto request = client.Post("http://server.test/", BytesOf("body"), headers);

    ASSERT_EQ(client.sent().size(), 1u);
    EXPECT_EQ(client.sent()[0].method, HttpMethod::Post);
    EXPECT_EQ(client.sent()[0].headers, headers);
    EXPECT_EQ(client.sent()[0].body, BytesOf("body"));
    std::vector<bool> doneAfterPoll;
    for (int i = 0; i < 4; ++i)
    {
        client.Poll();
        doneAfterPoll.push_back(request->IsDone());
    }
    // Latency 2 uses up the first two polls, the third delivers, and the fourth shows that a
    // finished request stays finished.
    EXPECT_EQ(doneAfterPoll, (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(request->IsSucceeded());
    EXPECT_EQ(request->Text(), "body");
    // The name differs in case from the "X-Echo" that was set, so the lookup has to ignore case.
    EXPECT_EQ(request->ResponseHeader("x-echo"), "http://server.test/");
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
}

TEST(FakeHttpClientTest, ScriptedOutcomesGiveTheRealClientsErrorTexts)
{
    struct Case
    {
        FakeHttpReply reply;
        std::string wantError;
        int32_t wantStatus;
    };
    // The reply fields are status, reason, headers, body, failure and latency. An empty reason
    // gives the standard phrase, or "HTTP error" for 599, which has none. A transport failure and
    // an oversized body both leave the status at 0, although the script says 200.
    const Case cases[] = {
        {{200, "", {}, BytesOf("ok"), "", 0}, "", 200},
        {{500, "", {}, {}, "", 0}, "500 Internal Server Error", 500},
        {{503, "Busy Now", {}, {}, "", 0}, "503 Busy Now", 503},
        {{599, "", {}, {}, "", 0}, "599 HTTP error", 599},
        {{200, "", {}, {}, "couldn't connect: refused", 0}, "couldn't connect: refused", 0},
        {{200, "", {}, std::vector<uint8_t>(17), "", 0}, std::string(HttpFailure::ReplyTooLarge), 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.wantError);
        FakeHttpClient client;
        // The limit of 16 bytes is one less than the 17-byte body of the last case.
        client.SetLimits(HttpLimits{60.0, 16});
        client.SetHandler([&](const HttpOutgoing&) { return std::optional<FakeHttpReply>(c.reply); });
        auto request = client.Get("http://server.test/");
        client.Poll();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), c.wantError);
        EXPECT_EQ(request->StatusCode(), c.wantStatus);
    }
}

TEST(FakeHttpClientTest, UnansweredRequestWaitsUntilAnsweredOrAborted)
{
    FakeHttpClient client;
    auto first = client.Get("http://server.test/a");
    auto second = client.Get("http://server.test/b");
    // With no handler set, polling alone must not finish either request.
    for (int i = 0; i < 5; ++i)
        client.Poll();
    EXPECT_FALSE(first->IsDone());
    EXPECT_TRUE(client.IsWaiting(0));

    // Latency 1 means that the next poll counts down and the one after it delivers, hence the two
    // checks around the second Poll.
    client.Answer(0, FakeHttpReply{204, "", {}, {}, "", 1});
    second->Abort();
    client.Poll();
    EXPECT_FALSE(first->IsDone());
    client.Poll();
    EXPECT_TRUE(first->IsSucceeded());
    EXPECT_EQ(first->StatusCode(), 204);
    EXPECT_EQ(second->Error(), "aborted");
    // The first request is finished and the second aborted, so nothing is left to poll for.
    EXPECT_FALSE(client.HasPending());

    // A late answer to an aborted request changes nothing.
    client.Answer(1, FakeHttpReply{});
    client.Poll();
    EXPECT_EQ(second->Error(), "aborted");
}

TEST(FakeHttpClientTest, DroppedRequestIsAbandonedAtTheNextPoll)
{
    FakeHttpClient client;
    auto request = client.Get("http://server.test/");
    EXPECT_TRUE(client.HasPending());
    // This leaves the client's own reference as the last one, which Advance takes as a sign that
    // the request was abandoned.
    request.reset();
    client.Poll();
    EXPECT_FALSE(client.HasPending());
    EXPECT_FALSE(client.IsWaiting(0));
}

TEST(FakeHttpClientTest, DestroyingTheClientAbortsWhatWaitsOrWasRefused)
{
    std::shared_ptr<HttpRequest> waiting;
    std::shared_ptr<HttpRequest> refused;
    {
        FakeHttpClient client;
        waiting = client.Get("http://server.test/");
        // The scheme is refused, so this request never reaches Start. Without a poll its refusal
        // is not reported yet, and destroying the client has to end it as well.
        refused = client.Get("gopher://server.test/");
    }
    EXPECT_EQ(waiting->Error(), "aborted");
    EXPECT_EQ(refused->Error(), "aborted");
}

TEST(HttpClientTest, RefusesBadAddressesAndHeadersBeforeSendingAndFinishesThemWhenPolled)
{
    struct Case
    {
        std::string url;
        HttpHeaders headers;
        std::string_view wantError;
    };
    // The first four cases have a bad address: a wrong scheme, no host or a space. The other four
    // have a bad header: a line break in the value, or a name that is empty or holds a space or a
    // colon.
    const Case cases[] = {
        {"ftp://server.test/file", {}, HttpFailure::UnsupportedAddress},
        {"file:///etc/passwd", {}, HttpFailure::UnsupportedAddress},
        {"http://", {}, HttpFailure::UnsupportedAddress},
        {"http://server.test/a b", {}, HttpFailure::UnsupportedAddress},
        {"http://server.test/", {{"Session", "x\r\nInjected: yes"}}, HttpFailure::InvalidHeader},
        {"http://server.test/", {{"Bad Name", "x"}}, HttpFailure::InvalidHeader},
        {"http://server.test/", {{"", "x"}}, HttpFailure::InvalidHeader},
        {"http://server.test/", {{"Name:", "x"}}, HttpFailure::InvalidHeader},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        FakeHttpClient client;
        auto request = client.Post(c.url, BytesOf("x"), c.headers);
        // The refusal is held back until Poll, so a caller sees a bad request finish at the same
        // point as any other and not inside Post.
        EXPECT_TRUE(client.sent().empty());
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(client.HasPending());
        client.Poll();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), c.wantError);
    }
}

TEST(HttpClientTest, AcceptsHttpAndHttpsInAnyCaseWithEmptyHeaderValues)
{
    FakeHttpClient client;
    client.SetHandler([](const HttpOutgoing&) { return std::optional<FakeHttpReply>(FakeHttpReply{}); });
    // The second address has an upper-case scheme, a port and a query. The headers cover an empty
    // value and a tab, which is the control character a value may hold.
    for (const char* url : {"http://server.test/", "HTTPS://server.test:8443/x?y=1"})
    {
        auto request = client.Get(url, {{"zoneTag", ""}, {"Tabbed", "a\tb"}});
        client.Poll();
        EXPECT_TRUE(request->IsSucceeded()) << url << ": " << request->Error();
    }
    EXPECT_EQ(client.sent().size(), 2u);
}

TEST(HttpClientTest, DisposeAbortsAndReleasesTheReply)
{
    FakeHttpClient client;
    client.SetHandler(
        [](const HttpOutgoing&) {
            return std::optional<FakeHttpReply>(FakeHttpReply{200, "", {{"A", "b"}}, BytesOf("kept"), "", 0});
        });
    auto finished = client.Get("http://server.test/");
    client.Poll();
    // Disposing after the finish keeps the outcome, so the request still counts as succeeded, but
    // frees the body and the headers.
    finished->Dispose();
    EXPECT_TRUE(finished->IsSucceeded());
    EXPECT_TRUE(finished->Bytes().empty());
    EXPECT_TRUE(finished->ResponseHeaders().empty());
}
} // namespace zev

namespace zev
{
TEST(FakeHttpClientTest, AGetUnderItsOwnLimitsTakesAReplyPastTheClientWideLimit)
{
    FakeHttpClient client;
    // The 10-byte reply is over this limit of 4 and exactly at the limit of 10 that the second
    // request brings along.
    client.SetLimits(HttpLimits{60.0, 4});
    client.SetHandler(
        [](const HttpOutgoing&) -> std::optional<FakeHttpReply>
        {
            FakeHttpReply reply;
            reply.body = std::vector<uint8_t>(10, 7);
            return reply;
        });
    auto plain = client.Get("http://server.test/pack.zip");
    auto bounded = client.Get("http://server.test/pack.zip", HttpLimits{300.0, 10});
    client.Poll();
    EXPECT_EQ(plain->Error(), HttpFailure::ReplyTooLarge);
    EXPECT_TRUE(bounded->IsSucceeded());
    EXPECT_EQ(bounded->Bytes().size(), 10u);
    ASSERT_EQ(client.sent().size(), 2u);
    // Each logged exchange carries the limits that it was started with.
    EXPECT_EQ(client.sent()[1].limits.timeoutSeconds, 300.0);
    EXPECT_EQ(client.limits().maxReplyBytes, 4); // the client-wide bounds stay
}
} // namespace zev
