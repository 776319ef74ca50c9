/*
 * Checks the field layout of the challenge messages and the behaviour of their methods. One test
 * hands a constant table of expected fields to the catalogue helper; the others build messages in
 * memory and call lookups, text readers and CopyFrom. The CopyFrom tests look at object identity
 * as well as values, because the messages differ in what they keep, clone, share or leave alone.
 * Comparing two Refs here asks whether they point to the same object, so a clone with equal
 * content counts as different. Each test builds its own messages, so their order does not matter.
 */
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/challenge.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// Each row pairs a message name with its fields, written as number and type. A star marks a list.
// The word "new" marks a member that exists as soon as its owner is built: ZevHengSaoDaGuanInfo
// starts with a formation, while ZevQunXiongDaGuanInfo, whose row lacks the word, starts without
// one. Long rows are adjacent literals that the compiler joins, so the blank opening a
// continuation is part of the text.
constexpr testing::ExpectedTable ChallengeTables[] = {
    {"ZevHengSaoInitPB", "1 ZevHengSaoDaGuanAll new, 2 ZevHengSaoDaGuanAll new"},
    {"ZevHengSaoDaGuanAll", "1 ZevHengSaoDaGuanInfo new, 2 ZevHengSaoXiaoGuanInfo*"},
    {"ZevHengSaoDaGuanInfo", "1 i32, 2 bool, 3 i32, 4 i32, 5 ZevFormation new"},
    {"ZevHengSaoXiaoGuanInfo", "1 i32, 2 i32, 3 i32, 4 text*, 5 i32, 6 bool"},
    {"ZevHengSaoEndPB", "1 i32, 2 i32, 3 i32, 4 KillWuJiangItem*"},
    {"ZevHengSaoBattleEnd", "1 i32, 2 ZevBattleEndWuJiang*, 3 BattleDropItem*, 4 i32"},
    {"ZevHengSaoBattleEndResp",
     "1 ZevPlayerInfo, 2 ZevHengSaoDaGuanInfo, 3 ZevHengSaoXiaoGuanInfo, 4 ZevPackageItemInfo*,"
     " 5 ZevWuJiang*, 6 ZevHengSaoBattleEnd new"},
    {"ZevHengSaoSaoDangReq", "1 i32, 2 i32, 3 i32"},
    {"ZevHengSaoSaoDangResp", "1 ZevHengSaoDaGuanInfo, 2 ZevHengSaoXiaoGuanInfo, 3 ZevBattleEndRespExt"},
    {"ZevHengSaoRankReq", "1 i32, 2 i32, 3 i32"},
    {"ZevQunXiongInitPB", "1 ZevQunXiongDaGuanAll*"},
    {"ZevQunXiongDaGuanAll", "1 ZevQunXiongDaGuanInfo new, 2 ZevQunXiongXiaoGuanInfo*"},
    {"ZevQunXiongDaGuanInfo", "1 i32, 2 bool, 3 i32, 4 i32, 5 i32, 6 ZevFormation"},
    {"ZevQunXiongXiaoGuanInfo", "1 i32, 2 i32, 3 i32, 4 text*, 5 i32, 6 i32"},
    {"ZevQunXiongEndPB", "1 i32, 2 i32, 3 bool, 4 i32, 5 KillWuJiangItem*, 6 i32"},
    {"ZevQunXiongBattleEndResp", "1 ZevBattleEndRespExt, 2 ZevQunXiongDaGuanInfo, 3 ZevQunXiongXiaoGuanInfo"},
    {"ZevQunXiongSaoDangReq", "1 i32, 2 i32, 3 i32"},
    {"ZevGuoGuanInitInfo", "1 ZevGuoGuanInfo, 2 ZevGuoGuanInfo, 3 i32, 4 bool, 5 ZevRewardItem*, 6 bool,"
                           " 7 ZevPveChapterRewardResp*"},
    {"ZevGuoGuanInfo", "1 i32, 2 text*, 3 ZevGuoGuanGuanQiaInfo*"},
    {"ZevGuoGuanGuanQiaInfo",
     "1 i32, 2 ZevGuoGuanEnemy*, 3 ZevRewardItem*, 4 GuoGuanPlayerInfo, 5 GuoGuanPlayerInfo, 6 i32, 7 f64,"
     " 8 text"},
    {"ZevGuoGuanEnemy", "1 text, 2 i64, 3 i64, 4 bool, 5 i32, 6 i32, 7 i32, 8 i32"},
    {"GuoGuanPlayerInfo", "1 text, 2 i32"},
    {"ZevGuoGuanBattleEndReq", "1 bool, 2 text*, 3 ZevGuoGuanEnemy*, 4 i32, 5 text*, 6 text*"},
    {"ZevGuoGuanBattleEndResp", "1 bool, 2 ZevGuoGuanInfo, 3 ZevRewardItem*, 4 ZevPlayerInfo, 5 ZevPackageItemInfo*,"
                                " 6 ZevPveChapterRewardResp*, 7 ZevRewardItem*"},
    {"ResetGuoGuanGuanQiaReq", "1 i32"},
    {"ZevRewardGuoGuanResp", "1 i32, 2 ZevRewardItem*, 3 ZevPlayerInfo, 4 ZevPackageItemInfo*"},
    {"ZevBaZhenTuReq", "1 text"},
    {"ZevBaZhenTuResp", "1 bool, 2 ZevBaZhenTuLayer*, 3 i32, 4 i32, 5 i32, 6 ZevFormation, 7 i32"},
    {"ZevBaZhenTuLayer", "1 ZevBaZhenTuArray*, 2 i32, 3 i32, 4 ZevRewardItem*, 5 bool"},
    {"ZevBaZhenTuArray",
     "1 text, 2 i32, 3 ZevWiseSkillData*, 4 BaZhenTuOppWuJiang*, 5 i32, 6 BuffOrDebuffEffect*, 7 bool,"
     " 8 i32, 9 text, 10 text, 11 text"},
    {"BaZhenTuOppWuJiang", "1 text, 2 i32, 3 i32, 4 i32, 5 bool"},
    {"BuffOrDebuffEffect", "1 i32, 2 text"},
    {"ZevBaZhenTuBattleEndReq", "1 i32, 2 i32, 3 bool, 4 KillWuJiangItem* null"},
    {"ZevBaZhenTuSaoDangReq", "1 i32, 2 i32"},
    {"ZevBaZhenTuRewardResp",
     "1 ZevRewardItem* null, 2 ZevPlayerInfo, 3 ZevPackageItemInfo* null, 4 WuJiangBase* null, 5 bool"},
    {"ZevChangeGateLimitInfoResp", "1 ZevBaZhenTuLayer, 2 ZevPlayerInfo, 3 bool, 4 i32"},
    {"ZevBaGuaYinYangInitResp", "1 ZevBaGuaItem*, 2 ZevBaGuaYaoShui*, 3 i32, 4 i32"},
    {"ZevBaGuaItem", "1 i32, 2 i32, 3 i32, 4 i32, 5 i32, 6 f64, 7 f64"},
    {"ZevBaGuaYaoShui", "1 i32, 2 i32, 3 text, 4 i32"},
    {"ZevBaGuaLevelUpReq", "1 i32, 2 text, 3 i32"},
    {"ZevBaGuaLevelUpResp", "1 i32, 2 ZevPackageItemInfo* null, 3 ZevBaGuaYinYangInitResp"},
    {"ShouChengEnterSceneReq", "1 text*"},
    {"ShouChengwujiangInfo", "1 text, 2 i32, 3 i32, 4 i32, 5 i32, 6 i32, 7 i32"},
    {"ShouChengPlayersInfo", "1 i32, 2 text, 3 i32, 4 text"},
    {"ShouChengEnterSceneRes", "1 i32, 2 ShouChengPlayersInfo*, 3 i32, 4 i32, 5 i32, 6 ShouChengwujiangInfo*"},
    {"ShouchengBattleEndReq", "1 bool, 2 i32, 3 i32, 4 i32"},
    {"ShouchengBattleEndResp", "1 ShouChengwujiangInfo*, 2 i32, 3 i32, 4 i32, 5 i32, 6 bool"},
    {"XiehcengReq", "1 bool"},
    {"XiehcengResp", "1 i32"},
    {"ShouchengLevelData", "1 i32, 2 text"},
    {"ShouchengPlayerData", "1 ShouChengwujiangInfo*, 2 i32, 3 i32, 4 text"},
    {"XianRenReq", "1 text"},
    {"XianRenBattleEndReq", "1 bool, 2 i64"},
    {"XianRenBattleEndResp", "1 bool, 2 i64, 3 XianRenResp, 4 ZevPlayerInfo, 5 i32"},
    {"XianRenBuffReq", "1 i32"},
    {"XianRenBuffResp", "1 bool, 2 XianRenResp, 3 ZevPlayerInfo"},
    {"XianRenSaoDangReq", "1 i32"},
};

// The table states by hand what the messages describe about themselves, so a deliberate change to
// a field number or type has to be made in both places.
TEST(ChallengeMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::ExpectFieldTables(ChallengeTables);
}

// The limit is checked from both sides: 999 is the last normal pass and 1000 the first hard one.
// checkGuoGuanInfo takes the pass as an argument while IsNormal reads the series' own current, and
// the two must draw the line at the same place.
TEST(ZevGuoGuanInitInfoTest, PassesAbove999BelongToTheHardSeries)
{
    ZevGuoGuanInitInfo init;
    // Two separate objects are needed to tell which series came back; if both were null, the
    // comparisons below would hold whichever was chosen.
    init.normal = MakeRef<ZevGuoGuanInfo>();
    init.hard = MakeRef<ZevGuoGuanInfo>();
    EXPECT_EQ(init.checkGuoGuanInfo(999), init.normal);
    EXPECT_EQ(init.checkGuoGuanInfo(1000), init.hard);
    EXPECT_EQ(init.checkGuoGuanInfo(0), init.normal);

    ZevGuoGuanInfo series;
    series.current = 999;
    EXPECT_TRUE(series.IsNormal());
    series.current = 1000;
    EXPECT_FALSE(series.IsNormal());
}

TEST(ZevGuoGuanInfoTest, FindsTheCurrentPassAndTheDead)
{
    ZevGuoGuanInfo series;
    series.current = 7;
    // With no passes in the list the lookup gives null.
    EXPECT_EQ(series.CurretGuanQianInfo(), nullptr);
    // Pass 7 occurs twice, at indexes 1 and 2, so expecting guanQias[1] below fixes that the first
    // match in list order wins.
    for (int32_t pass : {6, 7, 7})
    {
        auto g = MakeRef<ZevGuoGuanGuanQiaInfo>();
        g->GuanQia = pass;
        series.guanQias.Add(g);
    }
    EXPECT_EQ(series.CurretGuanQianInfo(), series.guanQias[1]);
    // No pass has the number 8, and the lookup must not fall back to a neighbour such as 7.
    series.current = 8;
    EXPECT_EQ(series.CurretGuanQianInfo(), nullptr);

    series.deadWuJs = List<Text>{Text("guanyu")};
    EXPECT_TRUE(series.isDead("guanyu"));
    EXPECT_FALSE(series.isDead("zhangfei"));
}

// The copy goes several levels deep: the receiver starts without a normal series and gets a new
// one, with new passes and enemies below it. Two things break the pattern and must stay so:
// hardIsOpen is not copied, and a pass's fastestPlayer is the source's own object.
TEST(ZevGuoGuanInitInfoTest, CopyFromKeepsHardIsOpenAndClonesTheRest)
{
    auto source = MakeRef<ZevGuoGuanInitInfo>();
    source->minWuJiangLevel = 30;
    // The flag must differ from the receiver's, which is set to true below, or a kept value could
    // not be told from a copied one.
    source->hardIsOpen = false;
    source->normal = MakeRef<ZevGuoGuanInfo>();
    source->normal->current = 12;
    auto pass = MakeRef<ZevGuoGuanGuanQiaInfo>();
    pass->fastestPlayer = MakeRef<GuoGuanPlayerInfo>();
    pass->enemies.Add(MakeRef<ZevGuoGuanEnemy>());
    // 2^33 is 8589934592, whose low 32 bits are all zero, so a copy squeezed through 32 bits would
    // show up as 0. The shift starts from an int64_t because shifting a 32-bit 1 by 33 places is
    // undefined.
    pass->enemies[0]->totalBlood = int64_t{1} << 33;
    source->normal->guanQias.Add(pass);
    source->rewards.Add(MakeRef<ZevRewardItem>());

    ZevGuoGuanInitInfo receiver;
    receiver.hardIsOpen = true;
    receiver.CopyFrom(source);
    EXPECT_TRUE(receiver.hardIsOpen);
    EXPECT_EQ(receiver.minWuJiangLevel, 30);
    // The ASSERT forms leave the test at once on failure, so the lines after them do not
    // dereference a null series or index an empty list.
    ASSERT_NE(receiver.normal, nullptr);
    EXPECT_NE(receiver.normal, source->normal);
    EXPECT_EQ(receiver.normal->current, 12);
    ASSERT_EQ(receiver.normal->guanQias.Count(), 1u);
    const auto& copied = receiver.normal->guanQias[0];
    EXPECT_NE(copied, pass);
    // Shared, not cloned: a later change to this player record through the source shows in the
    // receiver too.
    EXPECT_EQ(copied->fastestPlayer, pass->fastestPlayer);
    ASSERT_EQ(copied->enemies.Count(), 1u);
    EXPECT_NE(copied->enemies[0], pass->enemies[0]);
    EXPECT_EQ(copied->enemies[0]->totalBlood, int64_t{1} << 33);
    // A series that neither side has stays null; the copy does not create an empty one.
    EXPECT_EQ(receiver.hard, nullptr);
    ASSERT_EQ(receiver.rewards.Count(), 1u);
    EXPECT_NE(receiver.rewards[0], source->rewards[0]);
}

// Builds chapters numbered from 1, each with one stage whose id is ten times the chapter's:
// QunXiong(2) gives chapters 1 and 2 with stages 10 and 20, and QunXiong(0) leaves the list empty.
// A chapter's info already exists when the chapter is made, but its formation is left unset.
Ref<ZevQunXiongInitPB> QunXiong(int chapters)
{
    auto pb = MakeRef<ZevQunXiongInitPB>();
    for (int i = 0; i < chapters; ++i)
    {
        auto all = MakeRef<ZevQunXiongDaGuanAll>();
        all->info->id = i + 1;
        auto stage = MakeRef<ZevQunXiongXiaoGuanInfo>();
        stage->id = 10 * (i + 1);
        all->xiaoguans.Add(stage);
        pb->daGuans.Add(all);
    }
    return pb;
}

// The receiver's own chapter count decides what happens. With none it takes over the source's
// list, with 4 against 4 it fills its existing chapters, and with 3 against 4 it stays as it was,
// old values included.
TEST(ZevQunXiongInitPBTest, CopyFromTakesTheListWhenEmptyFillsEqualCountsAndOtherwiseWaits)
{
    const auto four = QunXiong(4);
    // Chapters from the helper have power 0, so finding 0 or 77 in a receiver tells whether the
    // copy reached it.
    four->daGuans[0]->info->power = 77;

    auto three = QunXiong(3);
    const auto firstOfThree = three->daGuans[0];
    three->CopyFrom(four);
    EXPECT_EQ(three->daGuans.Count(), 3u);
    EXPECT_EQ(three->daGuans[0], firstOfThree);
    EXPECT_EQ(firstOfThree->info->power, 0);

    auto none = QunXiong(0);
    none->CopyFrom(four);
    // SameAs asks for the same list, not for equal content. Receiver and source share their
    // chapters from here on, so a change made through one is seen through the other.
    EXPECT_TRUE(none->daGuans.SameAs(four->daGuans));

    auto same = QunXiong(4);
    const auto firstOfSame = same->daGuans[0];
    // Taken before the copy, to show that code holding a chapter or its info across an update
    // still sees the current values.
    const auto ownInfo = firstOfSame->info;
    same->CopyFrom(four);
    EXPECT_EQ(same->daGuans[0], firstOfSame);
    EXPECT_EQ(firstOfSame->info, ownInfo);
    EXPECT_EQ(ownInfo->power, 77);
    // Even when chapters are filled in place, the receiver must not end up holding the source's
    // stage objects.
    EXPECT_NE(firstOfSame->xiaoguans[0], four->daGuans[0]->xiaoguans[0]);
}

TEST(ZevQunXiongInitPBTest, FindsChaptersStagesAndFormations)
{
    auto pb = QunXiong(2);
    // Only chapter 2 gets a formation, which leaves chapter 1 to stand for a chapter without one.
    pb->daGuans[1]->info->formation = MakeRef<ZevFormation>();
    EXPECT_EQ(pb->FindDaGuanAll(2), pb->daGuans[1]);
    EXPECT_EQ(pb->FindDaGuanAll(3), nullptr);
    EXPECT_EQ(pb->FindXiaoGuan(2, 20), pb->daGuans[1]->xiaoguans[0]);
    // Stage 10 does exist, but in chapter 1; the search stays inside the chapter asked for.
    EXPECT_EQ(pb->FindXiaoGuan(2, 10), nullptr);
    EXPECT_EQ(pb->FindXiaoGuan(5, 10), nullptr);
    EXPECT_EQ(pb->FindFormation(2), pb->daGuans[1]->info->formation);
    EXPECT_EQ(pb->FindFormation(1), nullptr); // its formation starts absent
    // An unknown chapter gives the same null as a chapter without a formation, so the result alone
    // does not tell the two apart.
    EXPECT_EQ(pb->FindFormation(9), nullptr);
}

// Both receivers start with a null formation, so CopyFrom must create one before filling it, and
// may not simply adopt the source's.
TEST(ChallengeMessagesTest, ReceiversLackingTheirFormationGetOneOnCopy)
{
    auto qunSource = MakeRef<ZevQunXiongDaGuanInfo>();
    qunSource->formation = MakeRef<ZevFormation>();
    qunSource->formation->name = "qun";
    ZevQunXiongDaGuanInfo qun;
    qun.CopyFrom(qunSource);
    ASSERT_NE(qun.formation, nullptr);
    EXPECT_NE(qun.formation, qunSource->formation);
    EXPECT_EQ(qun.formation->name, "qun");

    auto baSource = MakeRef<ZevBaZhenTuResp>();
    baSource->formation = MakeRef<ZevFormation>();
    baSource->formation->name = "ba";
    baSource->curPassedStorey = 4;
    ZevBaZhenTuResp ba;
    ba.CopyFrom(baSource);
    ASSERT_NE(ba.formation, nullptr);
    EXPECT_NE(ba.formation, baSource->formation);
    EXPECT_EQ(ba.formation->name, "ba");
    EXPECT_EQ(ba.curPassedStorey, 4);

    // A source without a formation leaves the receiver's as it was.
    const auto own = ba.formation;
    baSource->formation = nullptr;
    ba.CopyFrom(baSource);
    // Since own refers to the same formation object, the two checks cover both ways of losing it:
    // being replaced, and being cleared in place.
    EXPECT_EQ(ba.formation, own);
    EXPECT_EQ(own->name, "ba");
}

TEST(ZevBaZhenTuArrayTest, CopyFromReplacesItsListsWithNewCopies)
{
    auto source = MakeRef<ZevBaZhenTuArray>();
    source->oppName = "opp";
    source->bossID = "boss";
    auto skill = MakeRef<ZevWiseSkillData>();
    skill->skillId = "s1";
    source->wiseSkillDatas.Add(skill);
    auto effect = MakeRef<BuffOrDebuffEffect>();
    effect->type = 3;
    effect->attributes = "0.2";
    source->buffOrDebuffEffects.Add(effect);

    ZevBaZhenTuArray receiver;
    // This entry has no counterpart in the source, so it must be gone afterwards: the copy
    // replaces and does not merge, and an empty source list empties the receiver's.
    receiver.formationWuJiangs.Add(MakeRef<BaZhenTuOppWuJiang>());
    // Refers to the receiver's list itself, so that SameAs can tell a list that was refilled from
    // one that was exchanged.
    const auto ownSkills = receiver.wiseSkillDatas;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.oppName, "opp");
    EXPECT_EQ(receiver.bossID, "boss");
    EXPECT_EQ(receiver.formationWuJiangs.Count(), 0u);
    EXPECT_TRUE(receiver.wiseSkillDatas.SameAs(ownSkills));
    ASSERT_EQ(receiver.wiseSkillDatas.Count(), 1u);
    EXPECT_NE(receiver.wiseSkillDatas[0], skill);
    EXPECT_EQ(receiver.wiseSkillDatas[0]->skillId, "s1");
    ASSERT_EQ(receiver.buffOrDebuffEffects.Count(), 1u);
    EXPECT_NE(receiver.buffOrDebuffEffects[0], effect);
    EXPECT_EQ(receiver.buffOrDebuffEffects[0]->attributes, "0.2");
}

// The type decides how the attributes text is read. The reader that does not fit the type yields
// nothing: no ids for an attribute type, no fraction for a type that names generals.
TEST(BuffOrDebuffEffectTest, ReadsAFractionForAttributeTypesAndGeneralsForTheOthers)
{
    BuffOrDebuffEffect lowering;
    lowering.type = static_cast<int32_t>(ZevBaZhenTuBuffType::MAGIC_DEFENCE);
    lowering.attributes = "-0.15";
    // Checked first because dereferencing an empty optional is undefined.
    ASSERT_TRUE(lowering.Fraction().has_value());
    EXPECT_DOUBLE_EQ(*lowering.Fraction(), -0.15);
    EXPECT_TRUE(lowering.WuJiangIds().empty());

    BuffOrDebuffEffect named;
    named.type = static_cast<int32_t>(ZevBaZhenTuBuffType::WUJIANG_INTENSIFY);
    named.attributes = "wujiang_guanyu,wujiang_zhangfei";
    // The outer parentheses are needed: the preprocessor does not group by braces, so the comma
    // between the names would split the macro's argument.
    EXPECT_EQ(named.WuJiangIds(), (std::vector<Text>{"wujiang_guanyu", "wujiang_zhangfei"}));
    EXPECT_FALSE(named.Fraction().has_value());

    BuffOrDebuffEffect garbled;
    garbled.type = 0;
    // The whole text has to be a number; the trailing letter makes the result empty instead of
    // 0.1.
    garbled.attributes = "0.1x";
    EXPECT_FALSE(garbled.Fraction().has_value());
    garbled.attributes = Text();
    EXPECT_FALSE(garbled.Fraction().has_value());
}

TEST(ZevHengSaoInitPBTest, CopyFromFillsBothOwnChaptersInPlace)
{
    auto source = MakeRef<ZevHengSaoInitPB>();
    source->changbanpo->info->leaveCount = 2;
    source->changbanpo->info->formation->name = "cbp";
    auto stage = MakeRef<ZevHengSaoXiaoGuanInfo>();
    stage->dropItems = List<Text>{Text("x")};
    stage->canSaoDang = true;
    source->qixingguan->xiaoguans.Add(stage);

    ZevHengSaoInitPB receiver;
    // One Ref for each level, taken before the copy, so that an object exchanged at any of the
    // three levels is noticed.
    const auto cbp = receiver.changbanpo;
    const auto cbpInfo = cbp->info;
    const auto cbpFormation = cbpInfo->formation;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.changbanpo, cbp);
    EXPECT_EQ(cbp->info, cbpInfo);
    EXPECT_EQ(cbpInfo->formation, cbpFormation);
    EXPECT_EQ(cbpInfo->leaveCount, 2);
    EXPECT_EQ(cbpFormation->name, "cbp");
    ASSERT_EQ(receiver.qixingguan->xiaoguans.Count(), 1u);
    // The receiver has no stages of its own to fill, so this one is made during the copy, apart
    // from the source's.
    EXPECT_NE(receiver.qixingguan->xiaoguans[0], stage);
    EXPECT_TRUE(receiver.qixingguan->xiaoguans[0]->canSaoDang);
}
} // namespace
} // namespace zev
