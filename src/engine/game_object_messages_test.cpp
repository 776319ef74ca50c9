/*
 * Checks message delivery with a probe behaviour that records what it hears in a shared list. Each
 * test builds a small tree through the fixture, sends a message and compares both the returned
 * count and the recorded order.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class MessageProbe : public Behaviour
{
public:
    // Shared by all probes, so the order across objects is visible; SetUp empties it, or one test
    // would see another's entries.
    inline static std::vector<std::string> heard;
    void OnPing(const Variant& v) { heard.push_back(name() + (v.IsNull() ? ":-" : ":" + v.AsString())); }
    /// Destroys the object named "victim" the first time it hears.
    void OnCull()
    {
        heard.push_back(name());
        for (Transform* child : transform().children())
            if (child->gameObject().name == "victim")
            {
                gameObject().world().DestroyImmediate(child->gameObject());
                // Leaves at once, because the destruction may change the child list being walked.
                break;
            }
    }
};
} // namespace
ZEV_REGISTER_TYPE_AS(MessageProbe, "test.MessageProbe")
    .Handler("OnPing", &MessageProbe::OnPing)
    .Handler("OnCull", &MessageProbe::OnCull);

namespace
{
class GameObjectMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override { MessageProbe::heard.clear(); }

    GameObject& Probe(const std::string& name, GameObject* parent)
    {
        GameObject& object = engine.CreateObject(name);
        if (parent)
            object.transform().SetParent(&parent->transform());
        object.AddComponent<MessageProbe>();
        return object;
    }

    Engine engine;
};

TEST_F(GameObjectMessagesTest, BroadcastWalksTheActiveSubtreeInPreOrderDisabledBehavioursIncluded)
{
    GameObject& root = Probe("root", nullptr);
    GameObject& a = Probe("a", &root);
    Probe("a1", &a);
    Probe("b", &root).SetActive(false);
    Probe("c", &root).GetComponent<MessageProbe>()->SetEnabled(false);
    // Five probes exist but four hear it: b is inactive and drops out, while c is active with only
    // its behaviour disabled.
    EXPECT_EQ(root.BroadcastMessage("OnPing", std::string("x")), 4);
    EXPECT_EQ(MessageProbe::heard, (std::vector<std::string>{"root:x", "a:x", "a1:x", "c:x"}));
}

TEST_F(GameObjectMessagesTest, SendMessageReachesOnlyTheObjectAndANullArgumentPassesNone)
{
    GameObject& root = Probe("root", nullptr);
    Probe("child", &root);
    EXPECT_EQ(root.SendMessage("OnPing"), 1);
    // The dash marks a null argument: the handler is still called when the message carries none.
    EXPECT_EQ(MessageProbe::heard, std::vector<std::string>{"root:-"});
}

TEST_F(GameObjectMessagesTest, NamesMatchExactlyAndARequiredMessageWithoutReceiverIsAnError)
{
    GameObject& root = Probe("root", nullptr);
    // Captures the log so the test can tell the quiet miss from the required one.
    LogCapture log;
    // Differs from the handler's name only in case, and without require the miss logs nothing.
    EXPECT_EQ(root.BroadcastMessage("onping", {}, false), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(root.BroadcastMessage("OnNothing", {}, true), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "OnNothing"));
}

TEST_F(GameObjectMessagesTest, AReceiverDestroyedByAnEarlierOneIsSkipped)
{
    GameObject& root = Probe("root", nullptr);
    Probe("victim", &root);
    // Both probes are collected, but root's handler destroys the victim before its turn, so one
    // delivery counts.
    EXPECT_EQ(root.BroadcastMessage("OnCull"), 1);
    EXPECT_EQ(MessageProbe::heard, std::vector<std::string>{"root"});
}
} // namespace
} // namespace zev
