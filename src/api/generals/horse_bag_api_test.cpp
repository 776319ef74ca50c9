/*
 * Checks the horse bag requests against a scripted server that stands in for the network. A test
 * sends through the real facade, runs frames until the request shows up at the server, then
 * inspects it, replies to it or delivers an envelope by hand. The wrapper and the server come from
 * the fixture, and the last test destroys the facade on purpose, so its table order matters.
 */
#include "api/api_testing.h"
#include "api/generals/horse_bag_api.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/requests.h"

#include <functional>
#include <string>

namespace zev::testing
{
namespace
{
class HorseBagApiTest : public FacadeTest
{
protected:
    /// Runs frames until the request is out; its sent record.
    std::shared_ptr<ScriptedServer::Sent> Out(const std::string& url)
    {
        // A request need not reach the server in the frame that sent it, so this waits up to 10
        // frames and stops as soon as the url is open. If it never opens, the result is null and
        // the caller's ASSERT_TRUE reports it.
        for (int i = 0; i < 10 && !server->Open(url); ++i)
            Frame();
        return server->Open(url);
    }
};
} // namespace

TEST_F(HorseBagApiTest, EachRequestGoesOutUnderItsNameWithItsFieldAndTheBusyIndicatorAndRetry)
{
    struct Case
    {
        const char* url;
        std::function<void(ZevHttpWrapper&)> send;
        // Takes an untyped pointer because the message type differs from row to row; the cast
        // inside each lambda must name the request type that the same row sends.
        std::function<std::string(const void*)> field;
        const char* expected;
    };
    const Case cases[] = {
        {"checkHorse", [](ZevHttpWrapper& f) { ZevCheckHorse(f, nullptr); }, [](const void*) { return std::string(); },
         ""},
        {"checkHorseSoul", [](ZevHttpWrapper& f) { ZevCheckHorseSoul(f, nullptr); },
         [](const void*) { return std::string(); }, ""},
        {"horseCompound", [](ZevHttpWrapper& f) { ZevHorseCompound(f, Text("horse_red"), nullptr); },
         [](const void* m) { return static_cast<const ZevHorseCompoundReq*>(m)->horseName.str(); }, "horse_red"},
        {"horseDecomposeReward", [](ZevHttpWrapper& f) { ZevHorseDecomposeReward(f, 7, nullptr); },
         [](const void* m) { return std::to_string(static_cast<const ZevHorseDecomposeReq*>(m)->horseId); }, "7"},
        {"horseDecompose", [](ZevHttpWrapper& f) { ZevHorseDecompose(f, 9, nullptr); },
         [](const void* m) { return std::to_string(static_cast<const ZevHorseDecomposeReq*>(m)->horseId); }, "9"},
    };
    for (const Case& c : cases)
    {
        c.send(*wrapper);
        const auto sent = Out(c.url);
        ASSERT_TRUE(sent) << c.url;
        EXPECT_TRUE(sent->showLoading && sent->retry) << c.url;
        EXPECT_EQ(c.field(sent->message.get()), c.expected) << c.url;
        // The request is dropped and two frames run before the next row, so that each row starts
        // without the previous request pending.
        server->Drop(c.url);
        Frames(2);
    }
}

TEST_F(HorseBagApiTest, TheReplyReachesTheCallerUnchanged)
{
    Ref<ZevHorseCompoundResp> got;
    ZevHorseCompound(*wrapper, Text("horse_red"), [&got](const Ref<ZevHorseCompoundResp>& r) { got = r; });
    ASSERT_TRUE(Out("horseCompound"));
    auto reply = MakeRef<ZevHorseCompoundResp>();
    // A status other than zero serves as the mark: finding 3 again in the caller's object shows
    // that the value came through.
    reply->status = 3;
    server->Reply("horseCompound", reply);
    Frames(2);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 3);
}

TEST_F(HorseBagApiTest, AReplyAfterTheFacadeIsGoneCallsNobodyBack)
{
    // Delivering an envelope needs a sink for its side data. This one ignores everything, since
    // the test only counts callbacks.
    struct NoSideData final : EnvelopeSink
    {
        void MergeTaskContents(const List<Ref<ZevTaskContent>>&) override {}
        void ClearTaskContents() override {}
        void SetCountryTaskHint(bool, int32_t) override {}
        void AddConditionGifts(const List<Ref<ZevConditionGiftResp>>&) override {}
        void SetTeamFightSum(float) override {}
    };
    struct Case
    {
        const char* name;
        bool facadeGone;
        int answered;
    };
    const Case cases[] = {{"facade alive", false, 1}, {"facade gone", true, 0}}; // the facade goes last
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int answered = 0;
        ZevCheckHorse(*wrapper, [&answered](const Ref<ZevCheckHorseResp>&) { ++answered; });
        // The sent record is held by shared pointer, so its deliver function can still be called
        // after the facade and the server are gone.
        const auto sent = Out("checkHorse");
        ASSERT_TRUE(sent && sent->deliver);
        if (c.facadeGone)
        {
            // The frame after Destroy lets the destruction take effect before the reply is
            // delivered. Both pointers are then cleared, which also makes the Drop further down
            // skip the server.
            engine.world().Destroy(wrapper->gameObject());
            Frame();
            wrapper = nullptr;
            server = nullptr;
        }
        auto envelope = MakeRef<ZevObjPackage<ZevCheckHorseResp>>();
        envelope->obj = MakeRef<ZevCheckHorseResp>();
        NoSideData sink;
        sent->deliver(envelope, sink);
        // With the facade alive the counter goes from 0 to 1; with it gone the same delivery
        // leaves it at 0.
        EXPECT_EQ(answered, c.answered);
        if (server)
            server->Drop("checkHorse");
        Frames(2);
    }
}
} // namespace zev::testing
