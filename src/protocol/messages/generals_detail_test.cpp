/*
 * Checks the messages about generals in three ways. One table lists the field numbers and types
 * expected of each message and is handed to a shared helper. The destiny tests run CanlevelUp
 * against GeneralsStandIn, a small map of generals filled by hand, so no real cache is needed. The
 * copy tests pin down which records share their parts with the source and which fill parts of
 * their own. The last test sends replies through Serialize and Parse to see when a list comes back
 * null.
 */
#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/generals_detail.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace zev
{
namespace
{
// Each row gives a message name and its fields as number and type. A star marks a list, "null" a
// list that stays null when no entries arrive, and "new" a nested record that exists as soon as
// its owner is built. ZevSkill field 4 is "new", for example, which is why a fresh ZevSkill can
// have its detail written to at once.
constexpr testing::ExpectedTable GeneralDetailTables[] = {
    {"AttributeTeamAdd", "1 text, 2 f32"},
    {"ZevWuJiangTeamAttribute",
     "1 i32, 2 text, 3 i32, 4 i32, 5 i32, 6 i32, 7 i32, 8 i32, 9 i32, 10 i32, 11 i32, 12 i32, 13 i32,"
     " 14 i32, 15 i32, 16 i32, 17 i32, 18 i32, 19 i32, 20 i32, 21 i32"},
    {"ZevYaoShuiItem", "1 i32, 2 i32, 3 text"},
    {"ZevWuJiangReq", "1 text"},
    {"ZevWuJiangInitResp", "1 ZevWuJiang, 2 WuJiangBase*, 3 ZevYaoShuiItem*"},
    {"WuJiangMaxResp", "1 ZevPlayerInfo, 2 WuJiangBase*"},
    {"ZevWuJiangLevelupReq", "1 text, 2 i32, 3 i32"},
    {"ZevWuJiangLevelupResp", "1 i32, 2 ZevWuJiang, 3 ZevPackageItemInfo"},
    {"ZevWuJiangAutoLevelupReq", "1 text"},
    {"ZevWuJiangAutoLevelupResp", "1 i32, 2 ZevWuJiang, 3 ZevPackageItemInfo* null"},
    {"ZevWuJiangBreakupReq", "1 text, 2 i32"},
    {"ZevWuJiangBreakupResp", "1 i32, 2 ZevWuJiang, 3 WuJiangBase"},
    {"AddWuJiangMatResp", "1 WuJiangBase, 2 ZevPackageItemInfo*"},
    {"TestWuJiangReq", "1 text"},
    {"ZevLockWuJiangResp", "1 WuJiangBase, 2 bool"},
    {"ZevRewardWuJiangInitResp", "1 i32, 2 text, 3 i32, 4 i32, 5 i32"},
    {"ZevRewardWuJiangResp", "1 bool, 2 i32, 3 WuJiangBase"},
    {"WuJiangDetailAddAttribute",
     "1 ZevZlzyAttribute, 2 YybgAddAtrributte, 3 PrestigeInfo, 4 WiseSkillPassiveAdd, 5 SwornTeamAddValue,"
     " 6 AttributeTeamAdd*, 7 FactionWeaponAttr*, 8 AttributeTeamAdd*, 9 AttributeTeamAdd*"},
    {"FactionWeaponAttr", "1 i32, 2 AttributeTeamAdd*"},
    {"YybgAddAtrributte", "1 f64, 2 f64, 3 f64, 4 f64, 5 f64, 6 f64, 7 f64, 8 f64, 9 f64"},
    {"SwornTeamAddValue", "1 f32, 2 f32"},
    {"SwornResp", "1 ZevWuJiang, 2 SwornTeamAddValue"},
    {"ZevFavorInfo", "1 i32, 2 i32, 3 i32, 4 bool, 5 AfterSwornInfo new, 6 i32, 7 i32"},
    {"GradeFightDicInfo", "1 text, 2 f32, 3 f32"},
    {"ZevAwakeItemMat", "1 i32, 2 f32, 3 bool"},
    {"ZevWuJiangAwakeInfo", "1 i32, 2 i32, 3 ZevAwakeItemMat*, 4 ZevUseMaterial"},
    {"ZevTongTianWuJiangItem", "1 text, 2 bool"},
    {"ZevSkillAttr", "1 text, 2 i32, 3 i32"},
    {"ZevSkill", "1 text, 2 i32, 3 text, 4 ZevSkillAttr new"},
    {"ZevSkillLevelupReq", "1 text, 2 i32, 3 i32, 4 bool"},
    {"ZevSkillLevelupResp", "1 i32, 2 ZevWuJiang, 3 ZevPlayerInfo"},
    {"ZevSkillBreakupReq", "1 text, 2 i32, 3 i32"},
    {"ZevSkillBreakupResp", "1 i32, 2 ZevWuJiang, 3 ZevPackageItemInfo"},
    {"ZevResetSkillNumResp", "1 bool, 2 ZevPlayerInfo"},
    {"ZevSkillDebuff", "1 i32, 2 i32, 3 i32"},
    {"ZevSkillEnBuff", "1 i32, 2 i32, 3 i32, 4 i32"},
    {"WuJiangTalentLevelUpReq", "1 text"},
    {"WuJiangTalentLevelUpResp", "1 i32, 2 ZevPlayerInfo, 3 ZevWuJiang* null"},
    {"ZevKillDetail", "1 i32, 2 i32, 3 i32, 4 i32, 5 i32, 6 i32, 7 i32, 8 i32, 9 i32"},
    {"ZevUpgradeWuJiangKillReq", "1 text"},
    {"ZevUpgradeWuJiangKillResp",
     "1 bool, 2 ZevWuJiang, 3 i32, 4 i32, 5 i32, 6 i32, 7 i32, 8 i32, 9 i32, 10 ZevPackageItemInfo* null"},
    {"ZevUseWuJiangKillItemReq", "1 text, 2 i32"},
    {"ZevUseWuJiangKillItemResp", "1 i32, 2 ZevWuJiang, 3 ZevPackageItemInfo"},
    {"ZevDestinyLvItem", "1 i32, 2 i32, 3 i32, 4 i32, 5 i32, 6 i32, 7 text"},
    {"ZevDestiny", "1 i32, 2 ZevDestinyLvItem, 3 ZevDestinyLvItem, 4 text*, 5 text"},
    {"ZevDestinyUpReq", "1 i32"},
    {"ZevDestinyUpResp", "1 i32, 2 ZevDestiny"},
    {"WuJiangInheritReq", "1 text, 2 text"},
    {"WuJiangInheritResp", "1 ZevWuJiang, 2 ZevWuJiang, 3 bool, 4 ZevPackageItemInfo, 5 ExclusiveWeapon*"},
    {"ZevChangeFormationReq", "1 text, 2 text*, 3 text*, 4 text"},
    {"ZevOptimizeFormation", "1 text*"},
    {"ZevOptimizeFormationReq", "1 ZevOptimizeFormation*"},
    {"ZevOptimizeFormationResp", "1 ZevWuJiang*, 2 bool, 3 FightSoulItem*"},
    {"ZevStartExploreReq", "1 text*, 2 i32"},
    {"ZevStartExploreResp", "1 bool, 2 ZevExploreResp"},
};

// Covers the whole table in one call, so another message needs a further row and not a further
// test.
TEST(GeneralMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::ExpectFieldTables(GeneralDetailTables);
}

// Stands in for the facade's rule record and general cache.
class GeneralsStandIn final : public DestinyCheckSource
{
public:
    int32_t destinyMaxLevel() const override { return maxLevel; }
    // Gives a null reference for an unknown name, which is how the "zhaoyun" case below presents a
    // general missing from the cache.
    Ref<WuJiangBase> ZevGetWuJiang(std::string_view name) const override
    {
        // The map is keyed by std::string with the default ordering, which cannot search by
        // string_view, so a key string is built first.
        const auto it = generals.find(std::string(name));
        return it == generals.end() ? nullptr : it->second;
    }

    // Adding the same name twice replaces the earlier general, because the entry is assigned
    // through operator[].
    void Add(std::string name, int32_t star, bool isWuJiang)
    {
        auto general = MakeRef<WuJiangBase>();
        // Copied rather than moved, since name is needed again as the map key.
        general->name = name;
        general->star = star;
        general->isWuJiang = isWuJiang;
        generals[name] = general;
    }

    // The level that counts as the top; the first case of the table below starts at 5 to meet it.
    int32_t maxLevel = 5;
    std::map<std::string, Ref<WuJiangBase>> generals;
};

// Builds a destiny with both level records present. A default ZevDestiny does not have them, and
// that state has its own test.
ZevDestiny Destiny(int32_t current, int32_t next, List<Text> wuJiangs)
{
    ZevDestiny d;
    d.currentdestinyLv = MakeRef<ZevDestinyLvItem>();
    d.currentdestinyLv->lv = current;
    d.nextdestinyLv = MakeRef<ZevDestinyLvItem>();
    d.nextdestinyLv->lv = next;
    d.wuJiangs = std::move(wuJiangs);
    return d;
}

// Each false case fails for a single reason, so a broken condition in CanlevelUp shows up in its
// own row.
TEST(ZevDestinyTest, CanlevelUpBelowTheTopWhenEveryBoundGeneralIsOwnedWithEnoughStars)
{
    GeneralsStandIn cache;
    cache.Add("guanyu", 4, true);
    cache.Add("zhangfei", 3, true);
    // Five stars are more than the four asked for, so only the isWuJiang flag can make the
    // "liubei" case false.
    cache.Add("liubei", 5, false);
    struct Case
    {
        int32_t current;
        List<Text> wuJiangs;
        bool want;
    };
    // In the first row guanyu has the 4 stars that level 4 takes, so the false result comes from
    // current level 5 having reached maxLevel 5.
    const Case cases[] = {
        {5, List<Text>{Text("guanyu")}, false},                   // at the top level
        {4, List<Text>{}, true},                                  // nobody to check
        {3, List<Text>{Text("guanyu")}, true},                    // star 4 for level 4
        {3, List<Text>{Text("guanyu"), Text("zhangfei")}, false}, // one star short
        {3, List<Text>{Text("guanyu"), Text("zhaoyun")}, false},  // not in the cache
        {3, List<Text>{Text("liubei")}, false},                   // only soul fragments
    };
    for (const auto& c : cases)
    {
        // Adds the current level to the message of a failed expectation inside the loop.
        SCOPED_TRACE(c.current);
        const ZevDestiny d = Destiny(c.current, 4, c.wuJiangs);
        EXPECT_EQ(d.CanlevelUp(cache), c.want);
    }
}

// The check has to answer false on null level records instead of reading through them.
TEST(ZevDestinyTest, CanlevelUpIsFalseWithoutItsLevelRecords)
{
    GeneralsStandIn cache;
    ZevDestiny d;
    EXPECT_FALSE(d.CanlevelUp(cache));
}

// The level records and the list are the same objects after the copy, so a later change made
// through the source is seen by the receiver too. ZevSkill and ZevFavorInfo behave differently
// below.
TEST(ZevDestinyTest, CopyFromSharesTheLevelRecordsAndTheList)
{
    auto source = MakeRef<ZevDestiny>(Destiny(1, 2, List<Text>{Text("a")}));
    source->id = 9;
    ZevDestiny receiver;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.id, 9);
    EXPECT_EQ(receiver.currentdestinyLv, source->currentdestinyLv);
    EXPECT_EQ(receiver.nextdestinyLv, source->nextdestinyLv);
    EXPECT_TRUE(receiver.wuJiangs.SameAs(source->wuJiangs));
}

TEST(ZevSkillTest, CopyFromFillsItsOwnDetail)
{
    auto source = MakeRef<ZevSkill>();
    source->name = "skill_fire";
    source->detail->resName = "fx_fire";
    source->detail->level = 7;
    ZevSkill receiver;
    // Taken before the copy, so that the test can tell filling the existing record from replacing
    // it.
    const auto own = receiver.detail;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.name, "skill_fire");
    EXPECT_EQ(receiver.detail, own);
    EXPECT_EQ(own->resName, "fx_fire");
    EXPECT_EQ(own->level, 7);
}

// The copy goes deeper than for ZevDestiny: the receiver keeps its swornInfo object, and the
// property inside becomes a new object with equal values.
TEST(ZevFavorInfoTest, CopyFromClonesTheSwornStateIntoItsOwnRecord)
{
    auto source = MakeRef<ZevFavorInfo>();
    source->isSworn = true;
    source->curGiftCount = 2;
    auto property = MakeRef<AddProperty>();
    property->type = 5;
    source->swornInfo->addProperties.Add(property);

    ZevFavorInfo receiver;
    const auto own = receiver.swornInfo;
    receiver.CopyFrom(source);
    EXPECT_TRUE(receiver.isSworn);
    EXPECT_EQ(receiver.curGiftCount, 2);
    EXPECT_EQ(receiver.swornInfo, own);
    ASSERT_EQ(own->addProperties.Count(), 1u);
    EXPECT_NE(own->addProperties[0], property);
    EXPECT_EQ(own->addProperties[0]->type, 5);

    // A source without a sworn state leaves the receiver's own one in place.
    source->swornInfo = nullptr;
    LogCapture log;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.swornInfo, own);
    // Still one entry: a null sworn state in the source neither clears what was copied before nor
    // adds to it.
    EXPECT_EQ(own->addProperties.Count(), 1u);
}

// Null and empty are different states for these lists, and a round trip must not turn the first
// into the second.
TEST(GeneralMessagesTest, RepliesWithoutEntriesLeaveTheirAbsentListsNull)
{
    ZevWuJiangAutoLevelupResp reply;
    reply.status = 1;
    const auto autoLevel = Parse<ZevWuJiangAutoLevelupResp>(Serialize(reply));
    // ASSERT stops the test here on a failed parse, because the next line dereferences the result.
    ASSERT_TRUE(autoLevel);
    EXPECT_TRUE((*autoLevel)->items.IsNull());
    const auto talent = Parse<WuJiangTalentLevelUpResp>(Serialize(WuJiangTalentLevelUpResp{}));
    ASSERT_TRUE(talent);
    EXPECT_TRUE((*talent)->wuJiangDetails.IsNull());
    const auto kill = Parse<ZevUpgradeWuJiangKillResp>(Serialize(ZevUpgradeWuJiangKillResp{}));
    ASSERT_TRUE(kill);
    EXPECT_TRUE((*kill)->items.IsNull());

    // The same reply with one default item now yields a list of one, so an entry counts even when
    // none of its fields were set.
    reply.items = List<Ref<ZevPackageItemInfo>>{MakeRef<ZevPackageItemInfo>()};
    const auto withItems = Parse<ZevWuJiangAutoLevelupResp>(Serialize(reply));
    ASSERT_TRUE(withItems);
    EXPECT_EQ((*withItems)->items.Count(), 1u);
}
} // namespace
} // namespace zev
