#include "engine/base/log.h"
#include "engine/engine.h"
#include "generals/equipment/horse_page_parts.h"
#include "generals/equipment/horse_talent_rules.h"
#include "generals/skills/wise_skill_slots.h"
#include "protocol/messages/horses.h"

#include <functional>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
// A request or reply that needs the facade, run in a program that never made one: it must not run on,
// and it must say where it stopped, once however often it is met.
TEST(MissingFacadeTest, ARequestWithoutTheFacadeStopsAndLogsWhereOnce)
{
    struct Case
    {
        const char* name;
        const char* where;
        std::function<void(bool& ran)> run;
    };
    const Case cases[] = {
        {"horse page's first request", "generals/equipment/horse_page_parts.cpp",
         [](bool& ran) { horseparts::RequestInitHorse([&ran](const Ref<ZevInitHorseResp>&) { ran = true; }); }},
        {"strategist data load", "generals/skills/wise_skill_slots.cpp",
         [](bool& ran) { WiseSkillSlots::WhenLoaded([&ran] { ran = true; }); }},
        {"talent refresh reply", "generals/equipment/horse_talent_rules.cpp",
         [](bool&)
         {
             const ZevHorseTalentRefreshResp reply;
             TakeRefreshReply(reply);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Engine engine;
        const LogCapture log;
        bool ran = false;
        c.run(ran);
        c.run(ran);
        EXPECT_FALSE(ran);
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(LogType::Error, c.where));
        EXPECT_TRUE(log.Contains(LogType::Error, "facade is missing"));
    }
}
} // namespace
} // namespace zev
