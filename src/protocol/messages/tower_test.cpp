#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/tower.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// Each row pairs a message name with its fields as number and type. A star marks a list, and "new"
// marks a nested object that is created together with the message, which is why the tests below
// can write through formation at once. Numbers follow declaration order, with inherited fields
// first: in ZevMoWangResp the struct's own six fields take 20 to 25, after those of its base.
// Reordering or retyping a field therefore means changing its row too.
constexpr testing::ExpectedTable TowerTables[] = {
    {"ZevTongTianInitResp", "1 ZevTongTianInfo, 2 ZevTongTianFloorItem*"},
    {"ZevTongTianInfo",
     "1 i32, 2 i32, 3 i32, 4 i32, 5 bool, 6 bool, 7 bool, 8 ZevFormation new, 9 ZevTongTianWuJiangItem*,"
     " 10 bool"},
    {"ZevTongTianFloorItem", "1 i32, 2 text, 3 text, 4 text, 5 i32, 6 ZevZevTongTianGuardWuJiang*, 7 text*, 8 text*,"
                             " 9 ZevWiseSkillData*, 10 text"},
    {"ZevZevTongTianGuardWuJiang", "1 text, 2 i32, 3 i32, 4 i32, 5 bool, 6 bool"},
    {"ZevTongTianBattleEndReq", "1 bool, 2 ZevTongTianResultWuJiang*, 3 ZevTongTianResultWuJiang*"},
    {"ZevTongTianResultWuJiang", "1 text, 2 bool"},
    {"ZevTongTianBattleEndResp", "1 bool, 2 bool, 3 BattleDropItem*"},
    {"TongTianBattleEndRespEx",
     "1 ZevTongTianBattleEndResp, 2 ZevPlayerInfo, 3 ZevTongTianInfo, 4 ZevTongTianFloorItem*,"
     " 5 FightSoulItem*"},
    {"ZevTongTianSaoDangReq", "1 text"},
    {"ZevTongTianSaoDangResp", "1 bool, 2 ZevTongTianInfo, 3 ZevPlayerInfo, 4 FightSoulItem*, 5 BattleDropItem*"},
    {"ZevTongTianChongFengResp", "1 bool, 2 ZevTongTianInfo, 3 ZevPlayerInfo, 4 FightSoulItem*, 5 BattleDropItem*"},
    {"ZevTongTianResetResp", "1 bool, 2 ZevTongTianInfo, 3 ZevPlayerInfo"},
    {"ZevAlwaysAttackInitResp", "1 ZevAlwaysAttackInfo, 2 ZevAlwaysAttackDaGuanItem*"},
    {"ZevAlwaysAttackInfo", "1 i32, 2 i32, 3 bool, 4 i32, 5 i32, 6 i32, 7 text*, 8 ZevWiseSkillData*, 9 i32"},
    {"ZevAlwaysAttackDaGuanItem", "1 i32, 2 i32, 3 BattleDropItem*"},
    {"ZevAlwaysAttackBattleEndReq",
     "1 bool, 2 ZevAlwaysAttackResultWuJiang*, 3 ZevAlwaysAttackResultEnemy*, 4 KillWuJiangItem*"},
    {"ZevAlwaysAttackResultWuJiang", "1 text, 2 bool, 3 i32, 4 f32"},
    {"ZevAlwaysAttackResultEnemy", "1 i32, 2 i32, 3 i32, 4 bool, 5 i32"},
    {"ZevAlwaysAttackBattleEndResp", "1 bool, 2 i32, 3 bool, 4 BattleDropItem*, 5 ZevAlwaysAttackWuJiang*"},
    {"ZevAlwaysAttackWuJiang", "1 text, 2 bool, 3 i32, 4 i32, 5 i32, 6 i32, 7 bool"},
    {"ZevAlwaysAttackBattleEndRespEx",
     "1 ZevAlwaysAttackBattleEndResp, 2 ZevAlwaysAttackInfo, 3 ZevPlayerInfo, 4 WuJiangBase*,"
     " 5 ZevPackageItemInfo*"},
    {"ZevAlwaysAttackSaoDangReq", "1 i32"},
    {"ZevAlwaysAttackSaoDangResp",
     "1 bool, 2 ZevAlwaysAttackInfo, 3 ZevPlayerInfo, 4 WuJiangBase*, 5 ZevPackageItemInfo*,"
     " 6 BattleDropItem*, 7 ZevBattleEndWuJiang*, 8 i32"},
    {"ZevAlwaysAttackRestartResp", "1 bool, 2 ZevAlwaysAttackInfo, 3 ZevPlayerInfo"},
    {"ZevLimitBossResp",
     "1 i64, 2 i64, 3 text, 4 i32, 5 i32, 6 i32, 7 ZevFormation new, 8 text, 9 text, 10 ZevLimitBossTime*,"
     " 11 i32"},
    {"ZevLimitBossTime", "1 i32, 2 i64, 3 i64, 4 text, 5 text"},
    {"ZevLimitBossBattleEndReq", "1 i32"},
    {"ZevLimitBossBattleEndResp",
     "1 bool, 2 i32, 3 ZevLimitBossResp, 4 ZevPlayerInfo, 5 WuJiangBase*, 6 ZevPackageItemInfo*,"
     " 7 ZevRewardItem*"},
    {"ZevMoWangReq", "1 text"},
    {"ZevMoWangResp",
     "1 bool, 2 i64, 3 i64, 4 i64, 5 bool, 6 i32, 7 i32, 8 i32, 9 ZevFormation new, 10 i32, 11 f64, 12 i32,"
     " 13 i32, 14 i32, 15 i32, 16 i32, 17 i32, 18 text, 19 text, 20 i64, 21 i64, 22 text, 23 text, 24 f64,"
     " 25 f64"},
    {"ZevMoWangBuffReq", "1 i32"},
    {"ZevMoWangBuffResp", "1 bool, 2 ZevMoWangResp, 3 ZevPlayerInfo"},
    {"ZevMoWangBattleEndReq", "1 i64"},
    {"ZevMoWangBattleEndResp", "1 bool, 2 i64, 3 ZevMoWangResp"},
    {"ZevTherionBossHintInfo", "1 ZevTherionBossSimple*, 2 i32"},
    {"ZevTherionBossSimple", "1 text, 2 i32, 3 ZevTherionBossActiveTips"},
    {"ZevTherionBossActiveTips", "1 text, 2 ZevUseMaterial, 3 text"},
};

// The whole array goes through one call, so a further message needs only another row.
TEST(TowerMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::ExpectFieldTables(TowerTables);
}

// Stands in for the rule record's entry of the player's VIP level.
class VipStandIn final : public VipCountSource
{
public:
    std::optional<int32_t> tongTianCount() const override { return tongTian; }
    std::optional<int32_t> alwaysAttackCount() const override { return alwaysAttack; }

    // Both counts start empty, which stands for a VIP level without an entry; a test assigns just
    // the one it needs.
    std::optional<int32_t> tongTian;
    std::optional<int32_t> alwaysAttack;
};

TEST(ZevTongTianInfoTest, PredicatesFollowTheAttemptsLeftAndTheRunState)
{
    struct Case
    {
        int32_t vipCount, todayCount;
        bool isStarted, isGameOver, passed;
        bool fight, saoDang, restart;
    };
    // The last three columns are the expected answers. Fighting needs an attempt left, or exactly
    // zero left with a run started. A sweep needs an attempt left, no started run and an earlier
    // pass. A restart needs an attempt left and a started run, whether or not that run is over.
    constexpr Case cases[] = {
        {3, 3, true, false, true, true, false, false},   // no attempt left, a run under way
        {3, 3, false, false, true, false, false, false}, // nothing left at all
        {3, 2, false, false, true, true, true, false},   // one left, passed before
        {3, 2, false, false, false, true, false, false}, // one left, never passed
        {3, 2, true, false, true, true, false, true},    // one left, a run under way
        {3, 2, true, true, false, true, false, true},    // one left, the run is over
        {3, 4, true, true, true, false, false, false},   // more used than granted
    };
    for (const auto& c : cases)
    {
        // Names the row in any failure message, since the expectations below share the same lines
        // for all rows.
        SCOPED_TRACE(::testing::Message() << c.vipCount << "/" << c.todayCount << " " << c.isStarted << c.isGameOver);
        VipStandIn vip;
        vip.tongTian = c.vipCount;
        ZevTongTianInfo info;
        info.todayCount = c.todayCount;
        info.isStarted = c.isStarted;
        info.isGameOver = c.isGameOver;
        info.passed = c.passed;
        // The difference is not clamped at zero: 3 granted and 4 used gives -1, and that negative
        // value is what refuses the fight in the last row even though a run is started.
        EXPECT_EQ(info.LeaveCount(vip), c.vipCount - c.todayCount);
        EXPECT_EQ(info.CanFight(vip), c.fight);
        EXPECT_EQ(info.CanSaoDang(vip), c.saoDang);
        EXPECT_EQ(info.CanRestart(vip), c.restart);
    }
}

TEST(ZevTongTianInfoTest, AVipLevelWithoutAnEntryGrantsNoAttempts)
{
    // Left unassigned on purpose, so tongTianCount() returns no value.
    const VipStandIn vip;
    ZevTongTianInfo info;
    EXPECT_EQ(info.LeaveCount(vip), 0);
    EXPECT_FALSE(info.CanFight(vip));
    // Zero attempts left blocks a new run but not one already started, so only this flag changes
    // the answer.
    info.isStarted = true;
    EXPECT_TRUE(info.CanFight(vip)); // a run under way can still be finished
}

TEST(ZevAlwaysAttackInfoTest, PredicatesFollowTheAttemptsLeftAndTheStatus)
{
    struct Case
    {
        int32_t vipCount, todayCount, status, chongFengCount;
        bool passed;
        bool fight, saoDang, restart, chongFeng;
    };
    // Status 1 lets a run continue with 0 attempts left, but not with -1. Status 2 refuses the
    // fight even with an attempt left, yet still allows a restart, so restart must test for a
    // status other than 0 and not for 1. A sweep and a charge both need an idle state and an
    // attempt left; passed picks between them, and the charge also needs chongFengCount above 0.
    constexpr Case cases[] = {
        {2, 2, 1, 1, false, true, false, false, false},  // 0 left, run under way
        {2, 2, 0, 1, false, false, false, false, false}, // 0 left, idle
        {2, 1, 0, 1, false, true, false, false, true},   // 1 left, idle, not passed
        {2, 1, 0, 1, true, true, true, false, false},    // passed: sweep, no charge
        {2, 1, 0, 0, false, true, false, false, false},  // no charge left
        {2, 1, 1, 1, false, true, false, true, false},   // run under way
        {2, 1, 2, 1, false, false, false, true, false},  // another status
        {2, 3, 1, 1, false, false, false, false, false}, // more used than granted
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.todayCount << " status " << c.status << " passed " << c.passed);
        VipStandIn vip;
        // Only this count is set; a predicate that read tongTianCount() by mistake would find no
        // entry.
        vip.alwaysAttack = c.vipCount;
        ZevAlwaysAttackInfo info;
        info.todayCount = c.todayCount;
        info.status = c.status;
        info.chongFengCount = c.chongFengCount;
        info.passed = c.passed;
        EXPECT_EQ(info.CanFight(vip), c.fight);
        EXPECT_EQ(info.CanSaoDang(vip), c.saoDang);
        EXPECT_EQ(info.CanRestart(vip), c.restart);
        EXPECT_EQ(info.CanChongFeng(vip), c.chongFeng);
    }
}

TEST(ZevAlwaysAttackDaGuanItemTest, ConvertDropItemReplacesOnlyBracketedNames)
{
    struct Case
    {
        Text in;
        Text want;
    };
    // The bracket decides whether a name is replaced, and it may stand anywhere, as in "box[3]".
    // Which item replaces it depends on the rest of the name: the bracketed name with "wujiang"
    // becomes the random general, the other the common material. "wujiang_guanyu" has no bracket
    // and so stays as it is.
    const Case cases[] = {
        {"[wujiang_random]", "item_suijiwujiang1"},
        {"box[3]", "item_tongyongcailiao1"},
        {"wujiang_guanyu", "wujiang_guanyu"},
        {"item_silver", "item_silver"},
        {"", ""},
        {Text(), Text()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in.IsNull() ? "null" : c.in.str());
        EXPECT_EQ(ZevAlwaysAttackDaGuanItem::ConvertDropItem(c.in), c.want);
    }
}

// Builds a window from times relative to now: a start of 0 or less has begun, and an end of 0 or
// more has not yet passed.
Ref<ZevLimitBossTime> Window(int32_t id, int64_t start, int64_t end)
{
    auto t = MakeRef<ZevLimitBossTime>();
    t->id = id;
    t->startTime = start;
    t->endTime = end;
    return t;
}

TEST(ZevLimitBossRespTest, TimesUpNeedsAnOpenEventAndAnOpenWindow)
{
    struct Case
    {
        int64_t startTime, endTime;
        std::vector<Ref<ZevLimitBossTime>> windows;
        int32_t id;
    };
    // In the first row window 1 is still 10 away, window 2 spans 0 and window 3 meets both bounds
    // exactly, so the first match in list order gives 2. The event's own start of 0 already counts
    // as open. An open window does not help when the event is outside its bounds, as the next two
    // rows show.
    const Case cases[] = {
        {0, 100, {Window(1, 10, 20), Window(2, -5, 50), Window(3, 0, 0)}, 2},
        {1, 100, {Window(2, -5, 50)}, -1},  // not yet started
        {-10, -1, {Window(2, -5, 50)}, -1}, // over
        {-10, 100, {Window(4, 5, 50), Window(5, -60, -1)}, -1},
        {-10, 100, {}, -1},
        {-10, 100, {Window(-1, 0, 0)}, -1}, // an open window whose id is -1
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.startTime << " " << c.endTime << " " << c.windows.size());
        ZevLimitBossResp boss;
        boss.startTime = c.startTime;
        boss.endTime = c.endTime;
        boss.times = List<Ref<ZevLimitBossTime>>(c.windows);
        EXPECT_EQ(boss.ZevTimesUpId(), c.id);
        // Computed from the windows and not from the expected id, because an open window may
        // itself have the id -1. ZevTimesUp() must then be true although ZevTimesUpId() returns
        // -1, so neither can be derived from the other.
        const bool anyOpen = c.startTime <= 0 && c.endTime >= 0 &&
                             std::any_of(c.windows.begin(), c.windows.end(), [](auto& w) { return w->TimesUp(); });
        EXPECT_EQ(boss.ZevTimesUp(), anyOpen);
    }
}

TEST(ZevLimitBossTimeTest, TimesUpComparesAs64BitValues)
{
    EXPECT_TRUE(Window(1, -(int64_t{1} << 40), int64_t{1} << 40)->TimesUp());
    // The low 32 bits of both values are zero, so a comparison cut to 32 bits would see a window
    // from 0 to 0 and call it open.
    EXPECT_FALSE(Window(1, int64_t{1} << 40, int64_t{1} << 41)->TimesUp());
}

TEST(ZevTongTianFloorItemTest, CopyFromKeepsTheReceiversStrategistSkills)
{
    auto source = MakeRef<ZevTongTianFloorItem>();
    source->floorId = 12;
    source->bossID = "boss_1";
    source->wiseSkillIds = List<Text>{Text("s1")};
    source->wiseskillDatas.Add(MakeRef<ZevWiseSkillData>());
    auto guard = MakeRef<ZevZevTongTianGuardWuJiang>();
    guard->wuJiangName = "lvbu";
    guard->isAwake = true;
    source->wuJiangs.Add(guard);
    source->dropItems = List<Text>{Text("item_a")};

    ZevTongTianFloorItem receiver;
    receiver.wiseSkillIds = List<Text>{Text("mine")};
    // Copying a List shares the underlying list, so this handle can later show whether the
    // receiver still holds the same one.
    const auto ownSkills = receiver.wiseskillDatas;
    const auto ownDrops = receiver.dropItems;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.floorId, 12);
    EXPECT_EQ(receiver.bossID, "boss_1");
    EXPECT_EQ(*receiver.wiseSkillIds, (std::vector<Text>{"mine"}));
    EXPECT_TRUE(receiver.wiseskillDatas.SameAs(ownSkills));
    // Identity alone would not notice entries appended to the kept list, so the count is checked
    // as well.
    EXPECT_EQ(receiver.wiseskillDatas.Count(), 0u);
    // ASSERT stops the test here if the list is empty, before the indexing below.
    ASSERT_EQ(receiver.wuJiangs.Count(), 1u);
    // The guard must be a clone; sharing it would let a later change to one floor item show up in
    // the other.
    EXPECT_NE(receiver.wuJiangs[0], guard);
    EXPECT_EQ(receiver.wuJiangs[0]->wuJiangName, "lvbu");
    EXPECT_TRUE(receiver.wuJiangs[0]->isAwake);
    // Drops are handled unlike the skills: the receiver keeps its list object, but the contents
    // are replaced by the source's.
    EXPECT_TRUE(receiver.dropItems.SameAs(ownDrops));
    EXPECT_EQ(*receiver.dropItems, *source->dropItems);
}

TEST(ZevTongTianInfoTest, CopyFromClonesFormationAndGeneralsAndFindsTheDead)
{
    auto source = MakeRef<ZevTongTianInfo>();
    source->currentFloor = 8;
    source->canChongFeng = true;
    source->formation->name = "tower";
    source->formation->wuJiangs = List<Text>{Text("a")};
    // The name "a" appears twice, first dead and then alive, to fix how isDead treats duplicates.
    for (auto [name, dead] : {std::pair{"a", true}, std::pair{"b", false}, std::pair{"a", false}})
    {
        auto w = MakeRef<ZevTongTianWuJiangItem>();
        w->name = name;
        w->isDead = dead;
        source->wuJiangs.Add(w);
    }
    ZevTongTianInfo receiver;
    const auto ownFormation = receiver.formation;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.currentFloor, 8);
    EXPECT_TRUE(receiver.canChongFeng);
    // An existing formation is filled in place, so code already holding a reference to it sees the
    // new values.
    EXPECT_EQ(receiver.formation, ownFormation);
    EXPECT_EQ(ownFormation->name, "tower");
    ASSERT_EQ(receiver.wuJiangs.Count(), 3u);
    EXPECT_NE(receiver.wuJiangs[0], source->wuJiangs[0]);
    // The later living "a" does not cancel the dead one, and a name that is not in the list counts
    // as not dead.
    EXPECT_TRUE(receiver.isDead("a"));
    EXPECT_FALSE(receiver.isDead("b"));
    EXPECT_FALSE(receiver.isDead("c"));

    ZevTongTianInfo lacking;
    // With no formation to fill, CopyFrom has to create one, and it must be a separate object from
    // the source's.
    lacking.formation = nullptr;
    lacking.CopyFrom(source);
    ASSERT_NE(lacking.formation, nullptr);
    EXPECT_NE(lacking.formation, source->formation);
    EXPECT_EQ(lacking.formation->name, "tower");
}

TEST(ZevMoWangRespTest, CopyFromFillsItsOwnFormationAndTakesEveryValue)
{
    auto source = MakeRef<ZevMoWangResp>();
    // This value needs more than 32 bits; cut to 32 it would become 0 and the comparison would
    // fail.
    source->secondEndTime = int64_t{1} << 35;
    // 0.125 is a power of two and exact in binary, so comparing with plain equality is sound.
    source->buffValueAttack = 0.125;
    source->formation->bossID = "boss_mowang";
    ZevMoWangResp receiver;
    const auto own = receiver.formation;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.secondEndTime, int64_t{1} << 35);
    EXPECT_EQ(receiver.buffValueAttack, 0.125);
    EXPECT_EQ(receiver.formation, own);
}
} // namespace
} // namespace zev
