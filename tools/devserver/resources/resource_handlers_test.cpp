/*
 * Runs a real server on the loopback address and fetches one 16-byte pack from it over HTTP, once
 * for each fault the store can be switched to. The tests change the store directly while the
 * client talks to the server, and read the store's GET counter to learn which requests reached it.
 */
#include "devserver/resources/resource_handlers.h"
#include "devserver/server/dev_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <string>
#include <thread>

namespace zev::devserver
{
namespace
{
class PackServingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DevServerOptions options;
        options.constants.keyPrefix = "T#k1";
        options.constants.ivPrefix = "T#i1";
        options.constants.certificateSalt = "salt#77";
        options.constants.defaultKeyWord = "Zhaoyunx";
        options.constants.passwordSalt = "p#s#1";
        server = std::make_unique<DevServer>(std::move(options));
        auto port = server->Start();
        // A port that cannot be opened stops the test here, before the client is built from it.
        ASSERT_TRUE(port) << port.error().message;
        client = std::make_unique<httplib::Client>("127.0.0.1", *port);
        client->set_read_timeout(std::chrono::seconds(5));
        server->Service<ResourceStore>()->ServePack("1.0.1-1.zip", std::vector<uint8_t>(body.begin(), body.end()));
    }

    // Sixteen bytes, so the half that the truncated and partial replies carry is "01234567".
    const std::string body = "0123456789abcdef";
    std::unique_ptr<DevServer> server;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(PackServingTest, PacksAreServedByGetWithSwitchableFaults)
{
    auto whole = client->Get("/packs/1.0.1-1.zip");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_EQ(whole->body, body);
    EXPECT_EQ(client->Get("/packs/none.zip")->status, 404);

    // Two 404s, then the pack again without the fault being cleared.
    server->Service<ResourceStore>()->SetFault("1.0.1-1.zip", PackFault{2});
    EXPECT_EQ(client->Get("/packs/1.0.1-1.zip")->status, 404);
    EXPECT_EQ(client->Get("/packs/1.0.1-1.zip")->status, 404);
    EXPECT_EQ(client->Get("/packs/1.0.1-1.zip")->status, 200);

    server->Service<ResourceStore>()->SetFault("1.0.1-1.zip", PackFault{0, true});
    auto truncated = client->Get("/packs/1.0.1-1.zip");
    EXPECT_EQ(truncated->status, 200);
    EXPECT_EQ(truncated->body, body.substr(0, 8));

    server->Service<ResourceStore>()->SetFault("1.0.1-1.zip", PackFault{0, false, true});
    auto partial = client->Get("/packs/1.0.1-1.zip");
    EXPECT_EQ(partial->status, 206);
    EXPECT_EQ(partial->body, body.substr(0, 8));
    EXPECT_EQ(partial->get_header_value("Content-Range"), "bytes 0-7/16");
    // One whole reply, three GETs around the 404 fault, one truncated and one partial make six;
    // the GET of "none.zip" counts under its own name.
    EXPECT_EQ(server->Service<ResourceStore>()->Gets("1.0.1-1.zip"), 6);
}

TEST_F(PackServingTest, AStalledPackNeverCompletesUntilReleased)
{
    server->Service<ResourceStore>()->SetFault("1.0.1-1.zip", PackFault{0, false, false, true});
    std::thread release(
        [this]
        {
            // Holds the release back until the store has counted the GET.
            while (server->Service<ResourceStore>()->Gets("1.0.1-1.zip") == 0)
                std::this_thread::yield();
            server->Service<ResourceStore>()->ReleaseStalls();
        });
    auto stalled = client->Get("/packs/1.0.1-1.zip");
    release.join();
    // Holds for a failed request as well as for a short body, since either may come of a
    // connection closed early.
    EXPECT_FALSE(stalled && stalled->body == body); // the connection closed short
}

TEST_F(PackServingTest, OnlySafePackNamesAreRouted)
{
    EXPECT_EQ(client->Get("/packs/..%2Fdevserver.sqlite")->status, 404);
    EXPECT_EQ(client->Get("/packs/a/b.zip")->status, 404);
    // The store counts unknown names too, so zero shows that the request never got as far as the
    // store.
    EXPECT_EQ(server->Service<ResourceStore>()->Gets("a/b.zip"), 0);
}
} // namespace
} // namespace zev::devserver
