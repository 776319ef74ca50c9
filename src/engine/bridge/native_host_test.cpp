/*
 * Walks a registration through its whole life: missing, bound, called through in both directions,
 * unregistered, and ended with its Engine. The fake host wraps the receiver it is given, so one
 * call on the returned channel exercises both sides.
 */
#include "engine/bridge/native_host.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(NativeHostTest, BindsARegisteredEntryAndNamesWhatIsMissing)
{
    Engine engine;
    EXPECT_NE(NativeHost::Bind("InterOp", "InitForHost").error().message.find("InterOp"), std::string::npos);

    NativeHost::Register("InterOp", "InitForHost",
                         [](NativeMessageOp receiver) -> NativeMessageOp
                         {
                             // Captures the receiver by value, since the channel outlives the call
                             // that made it; an empty receiver yields no answer.
                             return [receiver](int32_t id, const std::string& text) -> std::optional<std::string>
                             { return receiver ? receiver(id, "host:" + text) : std::nullopt; };
                         });
    const auto missing = NativeHost::Bind("InterOp", "Other");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("'Other'"), std::string::npos);

    auto bound = NativeHost::Bind("InterOp", "InitForHost");
    ASSERT_TRUE(bound);
    const NativeMessageOp channel = (*bound)([](int32_t id, const std::string& text) -> std::optional<std::string>
                                             { return std::to_string(id) + text; });
    ASSERT_TRUE(channel);
    // The host turns "p1" into "host:p1", then the game's receiver puts the id 3 in front.
    EXPECT_EQ(channel(3, "p1"), std::optional<std::string>("3host:p1"));

    NativeHost::Unregister("InterOp", "InitForHost");
    EXPECT_FALSE(NativeHost::Bind("InterOp", "InitForHost"));
}

TEST(NativeHostTest, ARegistrationEndsWithItsEngine)
{
    {
        Engine engine;
        // Offers no channel, yet Bind succeeds because the entry itself is callable.
        NativeHost::Register("InterOp", "InitForHost", [](NativeMessageOp) { return NativeMessageOp(); });
        EXPECT_TRUE(NativeHost::Bind("InterOp", "InitForHost"));
    }
    Engine next;
    EXPECT_FALSE(NativeHost::Bind("InterOp", "InitForHost"));
}
} // namespace zev
