/*
 * Checks the level lookup on both sides of its thresholds, and that the rule record decides the
 * levels even after it has been changed.
 */
#include "devserver/shop/vip_rules.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
TEST(VipRulesTest, TheLevelIsTheHighestRowOfTheRuleRecordThatTheRechargeTotalReaches)
{
    // 59 and 60 show that reaching a total exactly is enough. The last case exceeds 32 bits, so
    // `currentMoney` has to stop at INT32_MAX.
    const struct
    {
        int64_t points;
        int32_t level, next;
    } cases[] = {{0, 0, 60},    {59, 0, 60},     {60, 1, 150},    {299, 2, 300},
                 {300, 3, 600}, {1199, 4, 1200}, {1200, 5, 1200}, {1LL << 40, 5, 1200}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.points);
        ZevPlayerInfo record;
        FillVipRecord(record, c.points);
        EXPECT_EQ(record.VipLevel, c.level);
        EXPECT_EQ(record.nextVipNeedMoney, c.next); // at the top, the top's own total
        EXPECT_EQ(record.currentMoney, static_cast<int32_t>(std::min<int64_t>(c.points, INT32_MAX)));
        EXPECT_EQ(VipLevelOf(c.points), c.level);
    }
}

TEST(VipRulesTest, TheRuleRecordListsEveryLevelAndKeepsTheAllowancesOfRowsAlreadyThere)
{
    ZevSysInfo rules;
    auto kept = MakeRef<ZevVIPLevelInfo>();
    kept->vip = 2;
    kept->vipFightSoulNum = 40;
    // `kept` and the list share one row, so the checks below see what AddVipRules wrote into it. A
    // replaced or doubled row would show in them or in the count.
    rules.vipLevelInfos.Add(kept);
    AddVipRules(rules);
    EXPECT_EQ(rules.maxVipLevel, VipRules::MaxLevel);
    ASSERT_EQ(rules.vipLevelInfos.Count(), static_cast<std::size_t>(VipRules::MaxLevel + 1));
    EXPECT_EQ(kept->payMoney, VipRules::PayMoney[2]);
    EXPECT_EQ(kept->vipFightSoulNum, 40);
    ASSERT_EQ(rules.vipLimitShow.Count(), static_cast<std::size_t>(VipRules::MaxLevel + 1));
    EXPECT_EQ(rules.vipLimitShow[1], 0);
    EXPECT_EQ(rules.vipLimitShow[4], 2);

    // A rule record with other totals gives other levels: the list decides, not a fixed step.
    EXPECT_EQ(VipLevelOf(rules, 250), 2);
    // 250 lies between the totals of level 2 (150) and level 3 (300). Lowering level 3 to 250
    // makes the same points reach it.
    for (const auto& row : rules.vipLevelInfos)
        if (row->vip == 3)
            row->payMoney = 250;
    EXPECT_EQ(VipLevelOf(rules, 250), 3);
}
} // namespace
} // namespace zev::devserver
