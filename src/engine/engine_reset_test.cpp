#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zev
{
TEST(EngineResetTest, AResetThatRegistersAnotherRunsBothNewestFirst)
{
    std::vector<std::string> order;
    {
        Engine engine;
        engine.AddStaticReset([&] { order.push_back("first"); });
        engine.AddStaticReset([&] {
            order.push_back("second");
            Engine::RegisterStaticReset([&] { order.push_back("late"); });
        });
    }
    EXPECT_EQ(order, (std::vector<std::string>{"second", "late", "first"}));
}
} // namespace zev
