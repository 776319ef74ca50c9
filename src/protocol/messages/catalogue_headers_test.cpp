// Every message header in one unit: a class or request name defined twice does not compile.
#include "protocol/message_info.h"
#include "protocol/messages/account.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chat_bus.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/login.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/nation_war.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/record_helpers.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/social.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/wise_skills.h"
#include "protocol/messages/wujiang.h"
#include "protocol/messages/zone.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zev
{
namespace
{
// Checks registered names in two ways: a set exposes a repeated string, and a lookup by name has
// to lead back to the same description. The compiler catches clashing C++ identifiers through the
// includes above, but the registered names are plain strings that it cannot compare.
TEST(MessageCatalogueTest, NoTwoRegisteredClassesShareAName)
{
    std::set<std::string> names;
    // RegisteredMessages yields functions, not descriptions, hence the call through infoOf to
    // reach the name.
    for (auto infoOf : RegisteredMessages())
    {
        const std::string name(infoOf().name);
        // insert reports false when the name is already in the set. EXPECT rather than ASSERT lets
        // the loop go on, so one run lists further duplicates too.
        EXPECT_TRUE(names.insert(name).second) << name << " is registered twice";
        // Compares addresses, not contents. If two classes used one name, FindMessage could lead
        // to just one of their descriptions, and the other would fail here.
        EXPECT_EQ(FindMessage(name), &infoOf());
    }
}
} // namespace
} // namespace zev
