// The script facade's own values, the facade state it mirrors, and the names scripts call it by.
#include "api/state_testing.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "core/script_facade_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "scripting/facade_script_testing.h"
#include "scripting/lua_binding.h"
#include "ui/script_values.h"

#include <functional>
#include <map>
#include <string>

namespace zev
{
namespace
{
using testing::FacadeScriptTest;

TEST_F(FacadeScriptTest, MirroredValuesReadAndWriteTheFacadeUnderTheirScriptNames)
{
    struct Case
    {
        const char* name;
        const char* written;                                     // a script value
        std::function<std::string(ZevHttpWrapper&)> facadeValue; // what the facade then holds
    };
    const Case cases[] = {
        {"showGoalTask", "true", [](ZevHttpWrapper& w) { return std::to_string(w.PlayerFields().ZevShowGoalTask); }},
        {"showMainWuJiangName", "'guanyu'",
         [](ZevHttpWrapper& w) { return w.PlayerFields().ZevShowMainWuJiangName.str(); }},
        {"nextHellPassRewardLevelId", "31",
         [](ZevHttpWrapper& w) { return std::to_string(w.ZevNextHellPassRewardLevelId()); }},
        {"serverTime", "1700000000123", [](ZevHttpWrapper& w) { return std::to_string(w.ZevServerTime()); }},
        {"isAnonLogin", "true", [](ZevHttpWrapper& w) { return std::to_string(w.ZevIsAnonLogin()); }},
        {"user", "'player7'", [](ZevHttpWrapper& w) { return w.ZevUser().str(); }},
        {"serverDbName", "'db3'", [](ZevHttpWrapper& w) { return w.ZevServerDbName().str(); }},
        {"serverName", "'Red Cliff'", [](ZevHttpWrapper& w) { return w.ZevServerName().str(); }},
        {"InHostFighting", "true", [](ZevHttpWrapper& w) { return std::to_string(w.PlayerFields().InHostingFight); }},
        {"HostingWinCount", "4", [](ZevHttpWrapper& w) { return std::to_string(w.PlayerFields().HostingWinCount); }},
        {"StopHostingFight", "true",
         [](ZevHttpWrapper& w) { return std::to_string(w.PlayerFields().StopHostingFight); }},
        {"regTime", "'2026-01-02'", [](ZevHttpWrapper& w) { return w.PlayerFields().RegTime.str(); }},
        {"activityPveTitle", "'spring'", [](ZevHttpWrapper& w) { return w.PlayerFields().activityPveTitle.str(); }},
        {"ChatType", "2", [](ZevHttpWrapper& w) { return std::to_string(w.PlayerFields().ChatType); }},
    };
    const std::map<std::string, std::string> expected = {{"true", "1"},
                                                         {"'guanyu'", "guanyu"},
                                                         {"31", "31"},
                                                         {"1700000000123", "1700000000123"},
                                                         {"'player7'", "player7"},
                                                         {"'db3'", "db3"},
                                                         {"'Red Cliff'", "Red Cliff"},
                                                         {"4", "4"},
                                                         {"'2026-01-02'", "2026-01-02"},
                                                         {"'spring'", "spring"},
                                                         {"2", "2"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        ASSERT_EQ(Run("a." + name + " = " + c.written + " return tostring(a." + name + ")"),
                  expected.at(c.written) == "1" ? "true" : expected.at(c.written));
        EXPECT_EQ(c.facadeValue(*facade), expected.at(c.written));
    }
}

TEST_F(FacadeScriptTest, ReadOnlyValuesAnswerTheFacadeAndRefuseWrites)
{
    testing::SetPlayerField(*facade, &FacadePlayerFields::weekActivities, List<bool>::New());
    for (int i = 0; i < 16; ++i)
        testing::AddToPlayerList(*facade, &FacadePlayerFields::weekActivities, i == 12);
    testing::SetPlayerField(*facade, &FacadePlayerFields::nextRobPowerTime, 90000);
    ScriptFacadeHooks::currentSelectDaGuan = [] { return 3; }; // the campaign window's chapter
    struct Case
    {
        const char* name;
        const char* read;
    };
    const Case cases[] = {{"showActivityPveActivity", "true"},
                          {"showSnowman", "false"},
                          {"nextRobPowerTime", "90000"},
                          {"currentSelectDaGuan", "3"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(std::string("return tostring(a.") + c.name + ")"), c.read);
        EXPECT_EQ(Run(std::string("a.") + c.name + " = 1").rfind("error: ", 0), 0u);
    }
}

TEST_F(FacadeScriptTest, NewYearEffectNamesCrossAsNewArraysAndNewLists)
{
    ASSERT_EQ(Run("a.newYearFxsName = {'fx_a', 'fx_b'} return 0"), "0");
    ASSERT_EQ(facade->PlayerFields().ZevNewYearFxsName.Count(), 2u);
    EXPECT_EQ(facade->PlayerFields().ZevNewYearFxsName[1].str(), "fx_b");
    EXPECT_EQ(Run("local x, y = a.newYearFxsName, a.newYearFxsName x[1] = 'changed' "
                  "return tostring(rawequal(x, y)) .. y[1] .. #y"),
              "falsefx_a2");
    EXPECT_EQ(facade->PlayerFields().ZevNewYearFxsName[0].str(), "fx_a"); // a changed array is not the list

    const List<Text> before = facade->PlayerFields().ZevNewYearFxsName;
    ASSERT_EQ(Run("a.newYearFxsName = {} return #a.newYearFxsName"), "0");
    EXPECT_FALSE(facade->PlayerFields().ZevNewYearFxsName.IsNull());
    EXPECT_EQ(facade->PlayerFields().ZevNewYearFxsName.Count(), 0u);
    EXPECT_EQ(before.Count(), 2u); // a new list, not the old one emptied
}

TEST_F(FacadeScriptTest, CurrentVipBuyCountIsTheFirstRowOfThePlayersVipLevel)
{
    zev::testing::ReplacePlayer(*facade);
    testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.VipLevel = 3; });
    EXPECT_EQ(Run("return tostring(a.CurrentVIPBuyCount)"), "nil"); // no rule record yet

    zev::testing::ReplaceRules(*facade);
    testing::TakeRulesReply(*facade,
                            [](ZevSysInfo& rules)
                            {
                                for (auto [vip, silver] : {std::pair{2, 20}, std::pair{3, 31}, std::pair{3, 32}})
                                {
                                    auto row = MakeRef<ZevBuyCount>();
                                    row->vip = vip;
                                    row->silverCount = silver;
                                    rules.buyCountList.Add(row);
                                }
                            });
    EXPECT_EQ(Run("return a.CurrentVIPBuyCount.silverCount"), "31");
    EXPECT_EQ(Run("a.CurrentVIPBuyCount.pvpCount = 9 return 0"), "0");
    EXPECT_EQ(facade->State().sysInfo->buyCountList[1]->pvpCount, 9); // the rule record's own row

    testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.VipLevel = 5; });
    EXPECT_EQ(Run("return tostring(a.CurrentVIPBuyCount)"), "nil");
}

TEST_F(FacadeScriptTest, LookupsAndRedDotsAnswerTheFacadeWithTheScriptsArguments)
{
    testing::SetPlayerField(*facade, &FacadePlayerFields::newActivities, List<bool>::New());
    for (bool flag : {false, true, false})
        testing::AddToPlayerList(*facade, &FacadePlayerFields::newActivities, flag);
    EXPECT_EQ(Run("return tostring(a:isNewActivity(1)) .. tostring(a:isNewActivity(2))"), "truefalse");
    EXPECT_EQ(Run("return tostring(a:showPayGift()) .. tostring(a:showPayDayGift()) .. tostring(a:hasMail())"),
              "falsefalsefalse");
    EXPECT_EQ(Run("return tostring(a:ZevGetXiaoGuan(1, 1))"), "nil");
    EXPECT_EQ(Run("return #a:GetPackageItems()"), "0");
}

TEST_F(FacadeScriptTest, TheScriptFormationReachesTheFormationScreens)
{
    ZevFormation team;
    team.wuJiangs = List<Text>::New();
    team.wuJiangs.Add(Text("zhaoyun"));
    SetRecordBytes("teamBytes", team);
    ASSERT_EQ(Run("a.Formation = HttpAdapter.SerializerData('ZevFormation', teamBytes) return 0"), "0");
    const Ref<ZevFormation> got = ScriptValueHooks::Formation();
    ASSERT_TRUE(got);
    EXPECT_EQ(got, adapter->Formation());
    ASSERT_EQ(got->wuJiangs.Count(), 1u);
    EXPECT_EQ(got->wuJiangs[0].str(), "zhaoyun");
}

TEST_F(FacadeScriptTest, ScriptBattleEndsReachTheScriptsActionAsOneArray)
{
    auto end = std::make_shared<BattleEndInfo>();
    end->isWin = true;
    auto hurt = MakeRef<ZevHurtRecord>();
    hurt->myHurts.Add(MakeRef<ZevHurtRecordItem>());
    const Variant result(
        VariantList{Variant::Shared(end), Variant(int32_t(47)), Variant(VariantList{Variant::Shared(hurt)})});

    BattleScreenHooks::onLuaBattleEnd(result); // no action set: dropped
    ASSERT_EQ(Run("a.BattleEndLuaAction = function(o) ended = tostring(o[1].isWin) .. o[2] .. #o[3][1].myHurts end "
                  "return 0"),
              "0");
    BattleScreenHooks::onLuaBattleEnd(result);
    EXPECT_EQ(Eval("return ended"), "true471");
}

TEST_F(FacadeScriptTest, DestroyingTheScriptFacadeLetsTheBattleAndFormationHooksGo)
{
    ASSERT_TRUE(BattleScreenHooks::onLuaBattleEnd);
    adapter->gameObject().world().DestroyImmediate(*adapter);
    EXPECT_FALSE(BattleScreenHooks::onLuaBattleEnd);
    EXPECT_FALSE(ScriptValueHooks::formation);
}

/// The names scripts call, with their argument counts; a missing, misspelled or reshaped one fails.
TEST_F(FacadeScriptTest, EveryScriptNameIsBoundWithItsArgumentCount)
{
    struct Name
    {
        const char* name;
        int arity;
    };
    const Name methods[] = {
        // Lookups and red dots.
        {"ShowPVEActivity", 1},
        {"showPVEActivity", 1},
        {"isNewActivity", 1},
        {"getDaGuanDetail", 1},
        {"GetPackageItem", 1},
        {"GetPackageItemNum", 1},
        {"GetPackageItemIncludeSoul", 1},
        {"GetAllWuJiangs", 0},
        {"GetWuJiang", 1},
        {"GetWuJiangDetail", 1},
        {"findLieZhuanXiaoGuan", 2},
        {"ZevGetXiaoGuan", 2},
        {"getPveChapterRewardResps", 1},
        {"GetPackageItems", 0},
        {"GetAllWuJiangNames", 0},
        {"findLastActivityPveXiaoGuan", 2},
        {"GetSummonWuJiangs", 0},
        {"hasMail", 0},
        {"hasTask", 0},
        {"hasLoginReward", 0},
        {"hasAlwaysAttack", 0},
        {"hasHengSao", 0},
        {"hasQunXiong", 0},
        {"hasMoWang", 0},
        {"hasXianRen", 0},
        {"hasHuBao", 0},
        {"hasTongTian", 0},
        {"hasWangZhe", 0},
        {"hasExplore", 0},
        {"hasPVP", 0},
        {"hasZhaoXiang", 0},
        {"hasLookFor", 0},
        {"hasHuoDong", 0},
        {"hasJiangCe", 0},
        {"hasBox", 0},
        {"hasJiangLi", 0},
        {"hasPayGift", 0},
        {"hasLookForGift", 0},
        {"hasHuntSoulGift", 0},
        {"hasPayDayGift", 0},
        {"hasDailyPayGift", 0},
        {"hasSpendGoldGift", 0},
        {"hasCaiShen", 0},
        {"hasJuBaoPen", 0},
        {"hasMonthCard", 0},
        {"hasCallOutGift", 0},
        {"hasFirstPayGift", 0},
        {"hasVIPGift", 0},
        {"hasGrowthFund", 0},
        {"hasLevelGift", 0},
        {"showFightReward", 0},
        {"hasFightReward", 0},
        {"hasLoginGift", 0},
        {"showFreePower", 0},
        {"showPayGift", 0},
        {"showLookForGift", 0},
        {"showPayDayGift", 0},
        {"showSpendGoldGift", 0},
        {"showHuntSoulGift", 0},
        {"showCallOutGift", 0},
        {"showDailyPayGift", 0},
        {"showOnlineGift", 0},
        {"showMonthCardGift", 0},
        {"canReceiveMonthCardGift", 0},
        {"showCaiShen", 0},
        {"showJuBaoPen", 0},
        {"showFirstPayGift", 0},
        {"showLeiJiLoginGift", 0},
        {"showVIP", 0},
        {"showLifeTimeCardGift", 0},
        {"canReceiveLifeCardGift", 0},
        // Look-for and hunts, then the first slice of wrappers.
        {"InitLookFor", 2},
        {"DoLookFor", 4},
        {"DoHuntSoul", 3},
        {"DoHuntHorse", 3},
        {"loadMain", 2},
        {"loadInitWuJiangDetail", 3},
        {"loadWuJiangDetail", 3},
        {"initSworn", 3},
        {"wuJiangStarup", 4},
        {"wuJiangAwakeUp", 3},
        {"wuJiangActiveUp", 3},
        {"wuJiangLevelup", 5},
        {"wuJiangLevelupOnce", 3},
        {"wuJiangAutoLevelup", 3},
        {"upgradeWuJiangKillLevel", 3},
        {"useWuJiangKillItem", 4},
        {"equipBreakup", 5},
        {"levelupEquip", 5},
        {"autoLevelupEquip", 5},
        {"autoLevelupAllEquip", 3},
        {"skillBreakup", 5},
        {"skillLevelup", 6},
        {"resetSkillNum", 2},
        {"initPVE", 4},
        {"loadPVEDaGuanDetail", 3},
        {"doPVEBattleEnd", 8},
        {"PVESaoDang", 5},
        {"doConquerBattleEnd", 8},
        {"lieZhuanSaoDang", 5},
        {"ActivityPVESaoDang", 5},
        {"qunXiongSaoDang", 5},
        {"GetPVESaoDangInfo", 4},
        {"GetLieZhuanSaoDangInfo", 4},
        {"GetHengSaoDaGuanInfo", 1},
        {"GetHengSaoXiaoGuanInfo", 2},
        {"GetQunXiongDaGuanInfo", 1},
        {"GetQunXiongXiaoGuanInfo", 2},
        {"buyPVECount", 4},
        {"changeFormation", 3},
        {"changeFormation", 4},
        {"dropGuide", 3},
        {"GetPVPInfo", 2},
        {"initPVPLadder", 3},
        {"initPVPFightRecord", 3},
        {"initCrossPVPFightRecord", 3},
        {"GetWorshipReward", 3},
        {"startLevel", 2},
    };
    const char* properties[] = {
        "TopWindowContent",
        "MainSceneLoader",
        "UI3DHelper",
        "BattleLoading",
        "UIDialog",
        "BattleEndLuaAction",
        "Formation",
        "showGoalTask",
        "showGiftCode",
        "showMainHuoDong",
        "showMainWuJiang",
        "showMainWuJiangType",
        "showMainWuJiangName",
        "nextPassRewardLevelId",
        "nextHardPassRewardLevelId",
        "nextHellPassRewardLevelId",
        "secretStoreMoneyId",
        "secretStoreMoneyIcon",
        "showFBCommunity",
        "serverTime",
        "jiaNianHuaHint",
        "goalTaskHint",
        "baZhenTuFirst",
        "gongGaoDailyFirst",
        "hasLegion",
        "isAnonLogin",
        "user",
        "createRoleGift",
        "secretStoreTimesUp",
        "playerInfo",
        "sysInfo",
        "PVEDaguanCount",
        "freePowerInit",
        "showRouletteActivity",
        "showSnowman",
        "showCaoChuanJieJian",
        "showDaYanSanJun",
        "showLimitWuJiangActivity",
        "showBuyPowerActivity",
        "showXianRenActivity",
        "showHengSaoActivity",
        "showPVEDoubleSoulActivity",
        "showJuBaoPenActivity",
        "showBuyGift",
        "showDiceActivity",
        "showLegionBossActivity",
        "currentDaGuanIndex",
        "currentXiaoGuanIndex",
        "daGuanCount",
        "canSummonWuJiang",
        "serverDbName",
        "serverName",
        "InHostFighting",
        "OppConditionSelected",
        "FightConditionSelected",
        "HostingFightCount",
        "HostingRefreshCount",
        "HostingHadFightCount",
        "HostingWinCount",
        "StopHostingFight",
        "regTime",
        "activityPveTitle",
        "SnowmanHint",
        "CaoChuanJieJianHint",
        "DaYanSanJunHint",
        "ChatType",
        "newYearFxsName",
        "checkLegionTechInfoList",
        "checkLegionTechInfos",
        "buyCountList",
        "buySaodangCountCost",
        "CurrentVIPBuyCount",
        "showActivityPveActivity",
        "currentLevelId",
        "battleFormation",
        "PVPBattleFormation",
        "nextPowerTime",
        "nextRobPowerTime",
        "nextSkillNumTime",
        "formationFight",
        "currentSelectDaGuan",
    };
    const lua::ClassBinding* cls = lua::FindBinding("HttpAdapter");
    ASSERT_TRUE(cls);
    for (const Name& m : methods)
    {
        SCOPED_TRACE(m.name);
        const auto it = cls->methods.find(m.name);
        ASSERT_NE(it, cls->methods.end());
        bool found = false;
        for (const lua::Overload& overload : it->second)
            found = found || overload.arity == m.arity;
        EXPECT_TRUE(found) << "no form with " << m.arity << " arguments";
    }
    for (const char* p : properties)
        EXPECT_TRUE(cls->properties.count(p)) << p;
}
} // namespace
} // namespace zev
