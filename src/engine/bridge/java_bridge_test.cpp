/*
 * Runs the Java bridge and the bridge inbox under real Engines and checks what comes back. Bridge
 * calls must be answered by their handlers, recorded in order and forgotten with their Engine;
 * posted messages must wait for the next Step and reach their handler before Update. Each test
 * builds its Engine before it touches the bridge, because handlers and records belong to the
 * current one.
 */
#include "engine/bridge/bridge_inbox.h"
#include "engine/bridge/java_bridge.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace zev
{
namespace
{
class BridgeProbe : public Behaviour
{
public:
    // Static, so it outlives every Engine; a test that reads it has to clear it first.
    inline static std::vector<std::string> heard;
    void doLogout(const Variant& v) { heard.push_back("doLogout:" + v.AsString()); }
    void Update() override { heard.push_back("Update"); }
};
} // namespace
ZEV_REGISTER_TYPE_AS(BridgeProbe, "test.BridgeProbe").Handler("doLogout", &BridgeProbe::doLogout);

namespace
{
TEST(JavaBridgeTest, AnswersFromRegisteredHandlersAndRecordsEveryCallWithItsArgumentsInOrder)
{
    Engine engine;
    JavaBridge::RegisterActivity("isSelfLogin", [](std::span<const Variant>) { return Variant(int32_t{1}); });
    // Gives back the second argument, so the 7 expected below shows that arguments arrive in the
    // order they were passed.
    JavaBridge::Register("com.host.Tools", "echo", [](std::span<const Variant> args) { return args[1]; });

    EXPECT_EQ(JavaBridge::CurrentActivity().Call("isSelfLogin").AsInt(), 1);
    EXPECT_EQ(JavaBridge::CallStatic("com.host.Tools", "echo", std::string("a"), int32_t{7}, true).AsInt(), 7);
    EXPECT_TRUE(JavaBridge::CurrentActivity().Call("unknownCall", std::string("x")).IsNull());

    // The unanswered call counts too: two answered calls and "unknownCall" make three records.
    const auto& calls = BridgeRecorder::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].className, "com.host.Tools");
    EXPECT_EQ(calls[1].args, (std::vector<Variant>{Variant("a"), Variant(int32_t{7}), Variant(true)}));
    EXPECT_EQ(BridgeRecorder::Methods(), (std::vector<std::string>{"isSelfLogin", "echo", "unknownCall"}));
    EXPECT_EQ(calls[2].className, JavaBridge::ActivityClass);
}

TEST(JavaBridgeTest, HandlersAndRecordsEndWithTheirEngine)
{
    {
        Engine engine;
        JavaBridge::Answer(std::string(JavaBridge::ActivityClass), "channel", Variant("dev"));
        EXPECT_EQ(JavaBridge::CurrentActivity().Call("channel").AsString(), "dev");
    }
    Engine next;
    EXPECT_TRUE(BridgeRecorder::calls().empty());
    EXPECT_TRUE(JavaBridge::CurrentActivity().Call("channel").IsNull());
}

TEST(BridgeInboxTest, APostFromAnotherThreadArrivesInTheInboxPhaseBeforeUpdate)
{
    BridgeProbe::heard.clear();
    Engine engine;
    BridgeInbox::Listen();
    engine.CreateObject("sdk").AddComponent<BridgeProbe>();
    // Lets the probe wake and start; what it hears in this frame is cleared, so the final list
    // holds one frame only.
    engine.Step(Engine::DefaultStep);
    BridgeProbe::heard.clear();

    std::thread host([] { BridgeInbox::Post("sdk", "doLogout", "bye"); });
    // Joining first fixes the order of the posts and makes the count of 3 below exact.
    host.join();
    BridgeInbox::Post("sdk", "notAHandler", "x"); // logged and dropped
    BridgeInbox::Post("nobody", "doLogout", "x");
    EXPECT_EQ(BridgeInbox::Pending(), 3u);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(BridgeProbe::heard, (std::vector<std::string>{"doLogout:bye", "Update"}));
    EXPECT_EQ(BridgeInbox::Pending(), 0u);
}
} // namespace
} // namespace zev
