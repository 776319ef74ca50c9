/*
 * Tests a set of game records in two ways: their field tables against a compact catalogue, and
 * their behaviour through the codec and their CopyFrom methods. The wire tests fill a message,
 * serialize it, parse it and compare, choosing values that would expose narrowing, lost defaults
 * or dropped zeros. The CopyFrom tests are mostly about identity: which parts a cached record
 * keeps and fills in place, which it shares with the source, and which fields it leaves alone.
 * Code that holds on to a part of a cached record depends on those distinctions.
 */
#include "protocol/codec.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/strategist.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// Each entry reads as tag, then kind, with a record's own name standing as its kind. A star marks
// a list, and "new" marks a record that the constructor makes. So in WarriorData "4 WeaponData
// new" is usable at once and "7 SkillData*" is a list, while SkillData's "12 ParamBoxData" has
// neither mark and starts out null.
constexpr testing::ExpectedTable CompletedRecordsTables[] = {
    {"ParamBoxData", "1 i32, 2 f32*"},
    {"WeaponData", "1 text"},
    {"FightData",
     "1 i64, 2 i32, 3 i32, 4 i32, 5 i32, 6 i32, 7 i32, 8 i32, 9 f32, 10 i64, 11 i32, 12 i32, 13 f32, 14 f32,"
     " 15 f32, 16 f32, 17 f32, 18 f32, 19 f32, 20 f32, 21 f32, 22 f32, 23 f32, 24 f32, 25 f32, 26 i32,"
     " 27 i32, 28 i32, 29 i32, 30 i32, 31 i32, 32 i32, 33 i32, 34 f32, 35 f32, 36 i32"},
    {"SkillData", "1 text, 2 i32, 3 i32, 4 f32, 5 f32, 6 f32, 7 i32, 8 f32, 9 f32, 10 i32*, 11 i32*, 12 ParamBoxData,"
                  " 13 f32, 14 bool, 15 f32, 16 f32*, 17 f32, 18 i32, 19 text, 20 text, 21 f32, 22 f32, 23 f32, 24 i32,"
                  " 25 i32"},
    {"WarriorData", "1 text, 2 bool, 3 bool, 4 WeaponData new, 5 WeaponData new, 6 FightData new, 7 SkillData*, 8 i32,"
                    " 9 f32, 10 f32, 11 f32, 12 f32, 13 f32, 14 f32, 15 f32, 16 f32, 17 i32, 18 f32, 19 f32, 20 i32,"
                    " 21 i32"},
    {"FlockData", "1 f32, 2 f32, 3 f32, 4 f32, 5 i32, 6 i32*, 7 i32, 8 i32, 9 i32, 10 f32"},
    {"WiseSkillInfo", "1 SkillData*, 2 FightData new"},
    {"AttributeItems", "1 text, 2 f32"},
    {"Mentor", "1 i32, 2 i32, 3 i32, 4 i32, 5 Descendant*, 6 Descendant*, 7 AttributeItems*, 8 AttributeItems*"},
    {"WuJiangBase", "1 text, 2 i32, 3 i32, 4 bool, 5 i32, 6 i32, 7 i32, 8 i32, 9 text, 10 text, 11 f32, 12 i32, 13 i32,"
                    " 14 i32, 15 i32, 16 i32, 17 i32, 18 i32, 19 i32, 20 i32, 21 i32, 22 i32, 23 i32, 24 i32, 25 i32,"
                    " 26 i32, 27 i32, 28 i32, 29 i32, 30 i32, 31 i32, 32 i32*, 33 i32, 34 i32, 35 i32, 36 i32, 37 i32,"
                    " 38 i32, 39 i32, 40 i32, 41 i32, 42 i32, 43 i32, 44 i32, 45 bool, 46 bool, 47 Mentor new"},
    {"ZevWuJiangAttrDetail", "1 i32, 2 i32, 3 i32, 4 i32, 5 i32, 6 i32, 7 i32, 8 i32, 9 i32, 10 i32"},
    {"ZevWujiangAwakeAttribute", "1 f32, 2 f32, 3 f32, 4 f32, 5 f32, 6 f32, 7 f32, 8 f32"},
    {"FactionSkillAttr", "1 f32, 2 f32, 3 i32, 4 f32"},
    {"FactionSkillInfo", "1 text, 2 i32, 3 i32, 4 bool, 5 bool, 6 text, 7 text, 8 text, 9 FactionSkillAttr new"},
    {"FightSoul", "1 i32, 2 FightSoulItem new, 3 i32, 4 i32"},
    {"ZevWuJiang",
     "1 text, 2 i32, 3 f32, 4 i32, 5 i32, 6 i32, 7 i32, 8 i32, 9 ZevWuJiangAttrDetail new, 10 ZevWuJiangAttrDetail new,"
     " 11 ZevEquipment new, 12 ZevUseMaterial new, 13 ZevUseMaterial new, 14 ZevEquipAttrDetail new,"
     " 15 ZevEquipAttrDetail new, 16 ZevEquipment new, 17 ZevUseMaterial new, 18 ZevUseMaterial new,"
     " 19 ZevEquipAttrDetail new, 20 ZevEquipAttrDetail new, 21 ZevEquipment new, 22 ZevUseMaterial new,"
     " 23 ZevUseMaterial new, 24 ZevEquipAttrDetail new, 25 ZevEquipAttrDetail new, 26 ZevSkill new,"
     " 27 ZevUseMaterial new, 28 ZevSkillAttr new, 29 ZevSkill new, 30 ZevUseMaterial new, 31 ZevSkillAttr new,"
     " 32 ZevSkill new, 33 ZevUseMaterial new, 34 ZevSkillAttr new, 35 FightSoul*, 36 ZevKillDetail*, 37 i32, 38 i32,"
     " 39 i32, 40 i32, 41 i32, 42 i32, 43 i32, 44 i32, 45 ZevHorseDetailPB new, 46 ZevBookTech*, 47 i32,"
     " 48 ZevWujiangAwakeAttribute new, 49 ZevWuJiangAwakeInfo new, 50 ZevFavorInfo new, 51 GradeInfo*,"
     " 52 FactionSkillInfo new, 53 f32, 54 Mentor new, 55 AttributeTeamAdd*"},
    {"SavedFileInfo", "1 text, 2 text, 3 i64"},
    {"UrlInfo", "1 text, 2 i64"},
    {"CountryWarTime", "1 text, 2 text, 3 i64, 4 i64, 5 i64, 6 i64"},
    {"CountryWarLog", "1 text, 2 text"},
    {"CountryWarRank", "1 i32, 2 CountryWarRankPlayer"},
    {"CountryWarReport", "1 i32, 2 i32, 3 i32, 4 i32, 5 i32, 6 i32, 7 i32*, 8 i32*, 9 bool"},
    {"ZevWangZheOpp", "1 text, 2 text, 3 i32, 4 i32, 5 text, 6 ZevFormation*, 7 WuJiangBase*, 8 i32, 9 text"},
    {"ZevWangZheRankPlayerInfo", "1 text, 2 text, 3 i32, 4 text, 5 i32, 6 i32, 7 ZevFormation*, 8 WuJiangBase*"},
    {"ZevWangZheHositility", "1 ZevWangZheOpp, 2 text"},
    {"XianRenResp", "1 bool, 2 i64, 3 i64, 4 i64, 5 bool, 6 i32, 7 i32, 8 i32, 9 ZevFormation new, 10 i32, 11 f64,"
                    " 12 i32, 13 i32, 14 i32, 15 i32, 16 i32, 17 i32, 18 text, 19 text, 20 i32, 21 i32, 22 i32*"},
    {"LeftSingledata", "1 text, 2 text, 3 text, 4 text, 5 text, 6 i64, 7 i32, 8 i32, 9 text, 10 bool, 11 text, 12 i32,"
                       " 13 bool"},
    {"FirstSingleActivity", "1 text, 2 i32, 3 i32, 4 i32, 5 i32, 6 ZevRewardItem*"},
    {"FirstActivity", "1 i32, 2 FirstSingleActivity*"},
    {"SecondSingleActivity", "1 i32, 2 text, 3 ZevRewardItem*, 4 text, 5 ZevPlayerBaseInfo"},
    {"SecondActivity", "1 i32, 2 text, 3 SecondSingleActivity*, 4 i64"},
    {"ThirdSingleActivity", "1 text, 2 ZevRewardItem*, 3 bool, 4 i32"},
    {"ThirdActivity", "1 i32, 2 ThirdSingleActivity*"},
    {"FourthSingleActivity", "1 text, 2 text, 3 text, 4 text, 5 i32, 6 i32, 7 bool, 8 ZevRewardItem*"},
    {"FourthActivity", "1 i32, 2 FourthSingleActivity*"},
    {"FifthSingleActivity", "1 text, 2 i32, 3 i32, 4 i32, 5 i32, 6 i32, 7 ZevRewardItem*"},
    {"FifthActivity", "1 i32, 2 FifthSingleActivity*"},
    {"ExclusiveAttributeItem", "1 text, 2 f32, 3 f32"},
    {"ForgeMaterialItemInfo", "1 text, 2 i32"},
    {"ZevHorseTalentRefreshSureReq", "1 i32, 2 text"},
    {"ZevHorseTalentRefreshSureResp", "1 bool, 2 ZevWuJiang"},
};

TEST(CompletedRecordsTest, FieldTablesMatchTheCatalogue)
{
    // The tables are compared as text, so a changed tag, kind, star or "new" in a record needs the
    // same change in its string above.
    testing::ExpectFieldTables(CompletedRecordsTables);
}

TEST(CompletedRecordsTest, ABattleReadFromTheWireKeepsItsUnits)
{
    LevelInfo level;
    auto warrior = MakeRef<WarriorData>();
    warrior->warriorName = "wujiang_yuji";
    warrior->hasRightHandWeapon = true;
    // No weapon is made first: the warrior's constructor supplies both weapons and the fight data,
    // as the "new" marks in its table say.
    warrior->rightHandWeapon->weaponName = "weapon_staff";
    // Larger than 32 bits can hold, which proves that life keeps its full 64-bit width.
    warrior->data->life = 5000000000LL;
    // This fraction has no exact binary form. The exact comparison below still holds, because the
    // same float is computed on both sides and its bits should cross unchanged.
    warrior->data->CRIT_FACTOR = 1.0f / 1500;
    warrior->data->antiCritRate = 12;
    auto skill = MakeRef<SkillData>();
    skill->name = "skill_fire";
    skill->debuffs.Add(28);
    skill->flyInfo.Add(0.2f);
    skill->flyInfo.Add(10);
    // Unlike the weapons, this record has to be made by hand, since a new skill has none.
    skill->paramBoxData = MakeRef<LocalUtils::AdditionalMath::ParamBoxData>();
    skill->paramBoxData->type = LocalUtils::AdditionalMath::ParamBoxData::TYPE_SECTOR;
    skill->paramBoxData->param.Add(90);
    skill->releaseType = 1;
    warrior->skill.Add(skill);
    // Zero is a real index here and differs from the -1 of a new warrior. If the codec dropped
    // zeros, the parsed warrior would come back with -1, meaning no main skill.
    warrior->mainSkillId = 0;
    warrior->flag = 1048576;
    warrior->country = 4;
    level.playerWarrior.Add(warrior);
    auto flock = MakeRef<FlockData>();
    flock->posY = 12.5f;
    // A negative number followed by zero tests list elements that a careless encoding could widen
    // wrongly or leave out.
    flock->warriorId.Add(-34);
    flock->warriorId.Add(0);
    flock->supplementDt = 1.5f;
    level.playerFlockData.Add(flock);
    // An untouched skill must still arrive as one list entry, even though nothing in it was set.
    level.enemyWiseSkill->skill.Add(MakeRef<SkillData>());
    level.enemyWiseSkill->data->totalLife = 7;

    const auto read = Parse<LevelInfo>(Serialize(level));
    // On failure the parser's own message is printed, and the assertion keeps the lines below from
    // dereferencing an empty result.
    ASSERT_TRUE(read) << read.error().message;
    ASSERT_EQ((*read)->playerWarrior.Count(), 1u);
    const auto& w = (*read)->playerWarrior[0];
    EXPECT_EQ(w->warriorName, "wujiang_yuji");
    EXPECT_EQ(w->rightHandWeapon->weaponName, "weapon_staff");
    EXPECT_EQ(w->data->life, 5000000000LL);
    EXPECT_EQ(w->data->CRIT_FACTOR, 1.0f / 1500);
    EXPECT_EQ(w->data->antiCritRate, 12);
    ASSERT_EQ(w->skill.Count(), 1u);
    EXPECT_EQ(w->skill[0]->name, "skill_fire");
    EXPECT_EQ(w->skill[0]->debuffs.Count(), 1u);
    EXPECT_EQ(w->skill[0]->flyInfo.Count(), 2u);
    ASSERT_TRUE(w->skill[0]->paramBoxData != nullptr);
    EXPECT_EQ(w->skill[0]->paramBoxData->type, 2);
    // Never assigned above, so 1.0 is the skill's starting value; a parsed record has to keep such
    // non-zero defaults. The flock's createCnt of 8 is checked below for the same reason.
    EXPECT_EQ(w->skill[0]->prepareSec, 1.0f);
    EXPECT_EQ(w->skill[0]->releaseType, 1);
    EXPECT_EQ(w->mainSkillId, 0);
    EXPECT_EQ(w->flag, 1048576);
    EXPECT_EQ(w->country, 4);
    ASSERT_EQ((*read)->playerFlockData.Count(), 1u);
    EXPECT_EQ((*read)->playerFlockData[0]->posY, 12.5f);
    EXPECT_EQ((*read)->playerFlockData[0]->warriorId[0], -34);
    EXPECT_EQ((*read)->playerFlockData[0]->createCnt, 8);
    EXPECT_EQ((*read)->playerFlockData[0]->supplementDt, 1.5f);
    EXPECT_EQ((*read)->enemyWiseSkill->skill.Count(), 1u);
    EXPECT_EQ((*read)->enemyWiseSkill->data->totalLife, 7);
}

TEST(CompletedRecordsTest, ANewSkillHasNoAreaAndANewWarriorNoMainSkill)
{
    // Null means that the skill has no area, so code reading paramBoxData has to test it first.
    EXPECT_TRUE(SkillData{}.paramBoxData == nullptr);
    EXPECT_EQ(WarriorData{}.mainSkillId, -1);
    EXPECT_EQ(FlockData{}.supplementCnt, 6);
}

TEST(CompletedRecordsTest, TheResourceCheckSendsItsFiles)
{
    CheckResourceReq request;
    auto file = MakeRef<SavedFileInfo>();
    file->filePath = "res/ui.pack";
    file->md5 = "0123456789abcdef0123456789abcdef";
    // Above 2147483647, the signed 32-bit limit, so a size narrowed on the way would come back
    // changed.
    file->size = 3000000000LL;
    // Putting a list in place first means the Add does not depend on what the constructor left in
    // fileInfos.
    request.fileInfos = List<Ref<SavedFileInfo>>::New();
    request.fileInfos.Add(file);
    const auto read = Parse<CheckResourceReq>(Serialize(request));
    ASSERT_TRUE(read) << read.error().message;
    ASSERT_EQ((*read)->fileInfos.Count(), 1u);
    EXPECT_EQ((*read)->fileInfos[0]->filePath, "res/ui.pack");
    EXPECT_EQ((*read)->fileInfos[0]->md5, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ((*read)->fileInfos[0]->size, 3000000000LL);
}

// Builds a general whose fight souls have predictable values: soul i gets position i, type i + 1
// and needed experience 10 * (i + 1). With two souls the types are 1 and 2 and the experience 10
// and 20, figures the tests below rely on.
Ref<ZevWuJiang> DetailWithSouls(int souls)
{
    auto detail = MakeRef<ZevWuJiang>();
    detail->name = "wujiang_yuji";
    for (int i = 0; i < souls; ++i)
    {
        auto soul = MakeRef<FightSoul>();
        soul->pos = i;
        soul->soulItem->type = i + 1;
        soul->needExp = 10 * (i + 1);
        detail->fightSouls.Add(soul);
    }
    return detail;
}

TEST(ZevWuJiangTest, CopyFromKeepsItsOwnPartsAndFightSoulsWhenTheCountsAgree)
{
    auto cached = DetailWithSouls(2);
    // These references are taken before the copy, so the later comparisons can tell a part filled
    // in place from one that was replaced.
    const auto ownDetail = cached->detail;
    const auto ownWeapon = cached->weapon;
    const auto ownSoul = cached->fightSouls[1];
    const auto ownSoulItem = ownSoul->soulItem;

    // The same number of souls as the cached record, which is the condition for reusing them. The
    // values set next differ from the helper's, so an unchanged cached record would fail.
    auto later = DetailWithSouls(2);
    later->detail->fight = 4200;
    later->weapon->detail->breakLevel = 3;
    later->fightSouls[1]->soulItem->type = 5;
    later->killNum = 77;
    cached->CopyFrom(later);

    // Same object, new contents: anyone already holding this detail sees the new fight value
    // without fetching it again.
    EXPECT_EQ(cached->detail, ownDetail);
    EXPECT_EQ(cached->detail->fight, 4200);
    EXPECT_EQ(cached->weapon, ownWeapon);
    EXPECT_EQ(cached->weapon->detail->breakLevel, 3);
    EXPECT_EQ(cached->fightSouls[1], ownSoul);
    EXPECT_EQ(cached->fightSouls[1]->soulItem, ownSoulItem);
    EXPECT_EQ(cached->fightSouls[1]->soulItem->type, 5);
    EXPECT_EQ(cached->killNum, 77);
    // These two are not copied in place but shared with the source, so a later change to the
    // mentor through either record shows in both.
    EXPECT_EQ(cached->mentor, later->mentor);
    EXPECT_EQ(cached->wujiangAwakeInfo, later->wujiangAwakeInfo);
}

// One soul against three forces a rebuild. The new entries must be copies and not the source's own
// souls, or editing the cached general would also alter the record it was copied from.
TEST(ZevWuJiangTest, CopyFromRebuildsTheFightSoulsWithNewCopiesWhenTheCountsDiffer)
{
    auto cached = DetailWithSouls(1);
    auto later = DetailWithSouls(3);
    cached->CopyFrom(later);
    ASSERT_EQ(cached->fightSouls.Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_NE(cached->fightSouls[i], later->fightSouls[i]);
        // The nested item is checked as well, because a new soul pointing at the source's item
        // would still tie the two records together.
        EXPECT_NE(cached->fightSouls[i]->soulItem, later->fightSouls[i]->soulItem);
        EXPECT_EQ(cached->fightSouls[i]->soulItem->type, later->fightSouls[i]->soulItem->type);
        EXPECT_EQ(cached->fightSouls[i]->needExp, later->fightSouls[i]->needExp);
    }
}

TEST(ZevWuJiangTest, TheBreakLevelIsTheLowestOfTheThreePieces)
{
    ZevWuJiang detail;
    detail.weapon->detail->breakLevel = 4;
    detail.cloth->detail->breakLevel = 2;
    // The lowest level, 2, sits on the middle piece, so a method that returned only the first or
    // the last piece's level would give 4 or 3 and fail.
    detail.accessory->detail->breakLevel = 3;
    EXPECT_EQ(detail.CurBreakLevel(), 2);
}

TEST(WuJiangBaseTest, CopyFromSharesTheSoulTypesAndMentorAndKeepsTheRates)
{
    auto source = MakeRef<WuJiangBase>();
    source->name = "wujiang_yuji";
    source->fight = 1234;
    source->isLocked = true;
    source->equipedSoulTypes.Add(3);
    source->countryFightRate = 9;
    WuJiangBase cached;
    // The two rates are given values of their own first, and the source's countryFightRate
    // differs, so the checks can show that this copy leaves both alone.
    cached.countryFightRate = 2;
    cached.FactionSkillFightRate = 1;
    cached.CopyFrom(source);
    EXPECT_EQ(cached.fight, 1234);
    EXPECT_TRUE(cached.isLocked);
    // SameAs asks whether both are one list, not whether their elements match. Adding a soul type
    // through either record therefore changes both.
    EXPECT_TRUE(cached.equipedSoulTypes.SameAs(source->equipedSoulTypes));
    EXPECT_EQ(cached.mentor, source->mentor);
    EXPECT_EQ(cached.countryFightRate, 2);
    EXPECT_EQ(cached.FactionSkillFightRate, 1);
}

TEST(WuJiangBaseTest, CopyFromADetailMarksTheGeneralOwnedAndKeepsItsSoulsAndLock)
{
    auto detail = DetailWithSouls(2);
    detail->detail->star = 4;
    detail->detail->fight = 900;
    detail->weapon->extra = 2;
    detail->weapon->detail->modelName = "weapon_bow";
    // The pieces have levels 3, 1 and 2. The summary keeps the weapon's own 3 and also the overall
    // break level, which is the lowest, 1.
    detail->weapon->detail->breakLevel = 3;
    detail->cloth->detail->breakLevel = 1;
    detail->accessory->detail->breakLevel = 2;
    detail->accessory->nextLevelMoney = 650;
    detail->autoSkill2->detail->level = 8;
    detail->autoSkill1Cost = 70;
    detail->factionSkill->factionSkillTotalAdd->fightRate = 1.5f;
    WuJiangBase summary;
    // Both are set before the copy because this CopyFrom must leave them as they are; a summary
    // refreshed from a detail keeps its soul count and lock.
    summary.soulCount = 33;
    summary.isLocked = true;
    summary.CopyFrom(detail);
    EXPECT_EQ(summary.name, "wujiang_yuji");
    EXPECT_TRUE(summary.isWuJiang);
    EXPECT_EQ(summary.star, 4);
    EXPECT_EQ(summary.fight, 900);
    // The hand type comes from the weapon's extra value, and the model name becomes the summary's
    // weapon.
    EXPECT_EQ(summary.weaponHandType, 2);
    EXPECT_EQ(summary.weapon, "weapon_bow");
    EXPECT_EQ(summary.breakLevel, 1);
    EXPECT_EQ(summary.weaponBreakLevel, 3);
    EXPECT_EQ(summary.accNextMoney, 650);
    EXPECT_EQ(summary.skill2Level, 8);
    EXPECT_EQ(summary.skill1Money, 70);
    ASSERT_EQ(summary.equipedSoulTypes.Count(), 2u);
    EXPECT_EQ(summary.equipedSoulTypes[1], 2);
    // The sum over both souls: 10 + 20.
    EXPECT_EQ(summary.fightSoulNeedTotalExp, 30);
    EXPECT_FALSE(summary.isAwake);
    EXPECT_EQ(summary.FactionSkillFightRate, 1.5f);
    EXPECT_EQ(summary.mentor, detail->mentor);
    EXPECT_EQ(summary.soulCount, 33);
    EXPECT_TRUE(summary.isLocked);
}

TEST(CountryWarSituationRecordTest, OccupationCountCountsTheCitiesACountryHolds)
{
    CountryWarSituation situation;
    // Country 1 appears three times, out of sequence, so the count has to go through the whole
    // list.
    for (const int32_t owner : {1, 2, 1, 3, 1})
    {
        auto city = MakeRef<CountryWarCitySituation>();
        city->belongToCountry = owner;
        situation.citySituations.Add(city);
    }
    EXPECT_EQ(situation.OccupationCount(1), 3);
    EXPECT_EQ(situation.OccupationCount(3), 1);
    // A country that holds no city gives zero.
    EXPECT_EQ(situation.OccupationCount(4), 0);
}

TEST(XianRenRespTest, CopyFromFillsItsOwnFormationAndSharesTheStageLevels)
{
    auto source = MakeRef<XianRenResp>();
    source->leaveCount = 2;
    source->endTime = 3600000;
    source->buffValue = 0.25;
    source->formation->wuJiangs.Add("wujiang_yuji");
    source->unlockLevels.Add(30);
    XianRenResp cached;
    // Kept to show that the copy fills the existing formation instead of taking over the source's,
    // while the unlock levels below become one shared list.
    const auto ownFormation = cached.formation;
    cached.CopyFrom(source);
    EXPECT_EQ(cached.leaveCount, 2);
    EXPECT_EQ(cached.endTime, 3600000);
    EXPECT_EQ(cached.buffValue, 0.25);
    EXPECT_EQ(cached.formation, ownFormation);
    ASSERT_EQ(cached.formation->wuJiangs.Count(), 1u);
    EXPECT_TRUE(cached.unlockLevels.SameAs(source->unlockLevels));
}

TEST(ThirdActivityTest, CopyFromFillsItsRowsInPlaceWhenTheCountsAgree)
{
    auto source = MakeRef<ThirdActivity>();
    source->activityID = 11;
    auto row = MakeRef<ThirdSingleActivity>();
    row->giftID = 4;
    row->isCan = true;
    source->thirdsinglelist.Add(row);
    ThirdActivity cached;
    // One row on each side makes the counts agree, so this row should be refilled and not
    // replaced. The const covers the reference only; the row behind it can still change.
    const auto ownRow = MakeRef<ThirdSingleActivity>();
    cached.thirdsinglelist.Add(ownRow);
    cached.CopyFrom(source);
    EXPECT_EQ(cached.activityID, 11);
    ASSERT_EQ(cached.thirdsinglelist.Count(), 1u);
    EXPECT_EQ(cached.thirdsinglelist[0], ownRow);
    EXPECT_EQ(ownRow->giftID, 4);
    EXPECT_TRUE(ownRow->isCan);
    // In-place copying stops at the row itself: its reward list is the source's list, so the two
    // rows share it from here on.
    EXPECT_TRUE(ownRow->rewardItemList.SameAs(row->rewardItemList));
}
} // namespace
} // namespace zev
