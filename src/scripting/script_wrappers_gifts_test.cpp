// The gifts and growth slices of the request wrappers: every name under its spelling and form, the messages built
// from script arguments, the answers given inside the call and the getters over the facade's caches.
#include "engine/base/log.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/strategist.h"
#include "scripting/facade_script_testing.h"
#include "scripting/lua_binding.h"

namespace zev
{
namespace
{
// Adds helpers for records and fight souls to the script fixture. The tests share one rhythm: Run
// executes a script call, Frames(1) lets its request reach the server, Sent reads that request,
// server->Reply queues an answer and another Frames(1) delivers it to the script's callback.
// Leaving out a frame would make a check read the state too early.
class GiftsWrapperTest : public testing::FacadeScriptTest
{
protected:
    // Lets a script pass a record built in C++ by naming it, as in sendQuenchingReq('guanyu',
    // material, nil). Setting the same name again replaces the earlier global.
    template <class T> void SetRecord(const char* name, const Ref<T>& record)
    {
        // PushRecord leaves the value on top of the Lua stack and lua_setglobal pops it, so the
        // order of the two calls matters.
        lua::PushRecord(L(), T::Info(), record);
        lua_setglobal(L(), name);
    }

    // After the ID, the parameters follow the order of the script's fightSoulCount arguments:
    // Soul(2, 6, 2, 1) is counted by fightSoulCount(6, 2, 1).
    static Ref<FightSoulItem> Soul(int32_t id, int32_t type, int32_t star, int32_t subType)
    {
        auto soul = MakeRef<FightSoulItem>();
        soul->id = id;
        soul->type = type;
        soul->star = star;
        soul->subType = subType;
        return soul;
    }
};

// The facade parameter is not counted, since the adapter supplies it: GetPvePassReward takes the
// facade, an ID and two callbacks in C++ and is listed with 3. A name with two counts has one row
// for each, as GetOnlineGift has with 0 and 2.
TEST_F(GiftsWrapperTest, EveryNameIsBoundWithItsArgumentCount)
{
    // Arguments after self, callbacks included.
    const std::pair<const char*, int> methods[] = {
        // Fight souls.
        {"checkFightSouls", 0},
        {"fightSoulCount", 0},
        {"fightSoulCount", 3},
        {"ZevZevFightSoulCount", 3},
        {"existCanEquipFightSoul", 1},
        {"equipFightSoul", 5},
        {"unloadFightSoul", 4},
        {"autoEatFightSoulExp", 4},
        {"eatFightSoulExp", 5},
        {"eatFightSoul", 5},
        {"equipFightSoulOne", 3},
        {"unloadFightSoulOne", 3},
        // Escort and exploration.
        {"GetHuBaoResp", 0},
        {"loadHuBao", 2},
        {"GetHuSongItems", 0},
        {"startHuSong", 7},
        {"GetHuBaoReward", 3},
        {"huBaoSearch", 3},
        {"huBaoBattleEnd", 4},
        {"GetRobRecords", 3},
        {"huBaoWuJiangExist", 1},
        {"GetHubaoItemsWiseskillIds", 0},
        {"GetExploreResp", 0},
        {"initExplore", 2},
        {"loadExploreResp", 2},
        {"startExplore", 4},
        {"GetExploreReward", 2},
        {"exploreVisit", 2},
        {"ZevGetYaoShuis", 0},
        // Gifts and rewards.
        {"rewardVIPLevelGift", 3},
        {"GetVIPLevelGiftItems", 0},
        {"GetVIPLevelGiftItem", 1},
        {"initWelfareReward", 2},
        {"GetDaguanReward", 4},
        {"GetPassReward", 3},
        {"GetPvePassReward", 3},
        {"GetRewardWuJiangInit", 0},
        {"rewardWuJiang", 2},
        {"rewardGiftCode", 3},
        {"initGrowthFund", 2},
        {"GetGrowthFundItems", 1},
        {"rewardGrowthFund", 4},
        {"levelGift", 2},
        {"GetLevleGiftItems", 0},
        {"GetLevelGift", 3},
        {"loginGift", 2},
        {"GetLoginGiftItems", 0},
        {"GetLoginGift", 3},
        {"initGoalTask", 2},
        {"GetGoaltaskItems", 1},
        {"rewardGoalTask", 3},
        {"rewardGoalTaskTotal", 2},
        {"initLookForGift", 2},
        {"GetLookForGiftItems", 0},
        {"GetLookForGiftItem", 1},
        {"GetLookForGift", 3},
        {"initCallOutGift", 2},
        {"refreshCallOutGift", 2},
        {"initHuntSoulGift", 2},
        {"refreshHuntSoulGift", 2},
        {"GetHuntSoulGiftItems", 0},
        {"GetHuntSoulGift", 3},
        {"payDayGift", 2},
        {"GetJiaNianHuaGiftItems", 1},
        // Gifts and events.
        {"GetPayDayGift", 4},
        {"dailyPayGift", 2},
        {"GetDailyPayGift", 3},
        {"spendGoldGift", 2},
        {"GetSpendGoldGift", 3},
        {"GetOnlineGift", 0},
        {"GetOnlineGift", 2},
        {"initOnlineGift", 2},
        {"GetCreateRoleGift", 0},
        {"GetCreateRoleGift", 2},
        {"GetCreateRoleInfo", 2},
        {"initCaiShen", 2},
        {"refreshCaiShen", 2},
        {"rewardCaiShen", 2},
        {"GetJuBaoPenResp", 0},
        {"refreshJuBaoPen", 2},
        {"rewardJuBaoPen", 2},
        {"initFightReward", 2},
        {"GetFightReward", 3},
        {"initRoulette", 2},
        {"refreshRoulette", 2},
        {"startRoulette", 3},
        {"rewardRoulette", 3},
        {"checkRankReward", 3},
        {"initLimitWuJiang", 2},
        {"startLimitWuJiang", 3},
        {"rewardLimitWuJiang", 3},
        {"initBigMillionaire", 1},
        {"boxRewardBigMillionaire", 2},
        {"startThrowBigMillionaire", 1},
        {"startThrowTenBigMillionaire", 1},
        {"checkBuyGift", 1},
        {"doBuyGift", 1},
        {"initDayPayLittle", 1},
        {"initHuntHorseResp", 1},
        {"initHuntSoulResp", 1},
        {"initLeiJiLoginGift", 1},
        {"buyConditionGift", 3},
        // Exclusive forge and quenching.
        {"GetExclusiveForgeInfo", 0},
        {"GetForgeTotalTime", 0},
        {"GetQequireQuenchingExp", 0},
        {"GetLimitNum", 0},
        {"GetMaxForgeLevel", 0},
        {"GetExclusiveWeaponList", 0},
        {"GetExclusiveWeapon", 1},
        {"GetQuenchingMaterialItemList", 0},
        {"GetFastForgeCost", 1},
        {"GetForgeMaterialItemInfos", 1},
        {"sendExclusiveForgeReq", 1},
        {"sendQuenchingReq", 3},
        {"sendForgeReq", 2},
        {"sendForgeCompleteReq", 2},
        // Strategist skills and generals.
        {"checkWiseSkillResp", 0},
        {"checkWiseSkillResp", 1},
        {"GetWiseskillData", 1},
        {"GetWiseskillPassiveInfo", 1},
        {"GetWiseskillIds", 1},
        {"GetWiseSkill", 1},
        {"GetWiseSkillIntensifyRequiredExp", 1},
        {"GetWiseSkillActiveItemNum", 1},
        {"GetWiseSkillAdvanceConsume", 1},
        {"ZevGetWiseSkillOpenLevels", 0},
        {"sendActiveWiseSkillReq", 2},
        {"sendIntensifyWiseSkillReq", 4},
        {"sendAdvanceWiseSkillReq", 2},
        {"isWuJiang", 1},
        // Conquest and the tavern.
        {"GetConquerConfigInfo", 1},
        {"GetZlzyAttribute", 1},
        {"GetWujiangTeamInfo", 1},
        {"conquerGoldLookFor", 2},
        {"GetSilverLookForReward", 2},
        {"GetRandomEventQuestionReward", 6},
        {"GetConquerLookForResp", 2},
        {"GetRandomEventReward", 4},
        {"refreshTavern", 3},
        {"initTavernInvite", 2},
        {"tavernTalk", 3},
        {"buyTavernChatCount", 2},
    };
    // Bound as a property, so it is checked apart from the methods and has no argument count.
    const char* const properties[] = {"huBaoFormation"};
    testing::ExpectAdapterBindings(methods, properties);
}
// Covers both ends of the call: how script arguments land in the request, then how a refused and a
// granted reply reach the script.
TEST_F(GiftsWrapperTest, StartHuSongSendsTheArraysInOrderAndLeavesTheBossUnset)
{
    struct Case
    {
        const char* call;
        std::vector<std::string> wuJiangs;
        std::vector<std::string> wiseSkillIds;
    };
    // The numbers 2, 1 and 3 differ so that a swap of pos, type and grade would show. The empty
    // arrays must arrive as lists without elements, because the loops below dereference both
    // fields.
    const Case cases[] = {
        {"a:startHuSong({}, 2, 1, 3, {}, ok, err)", {}, {}},
        {"a:startHuSong({'guanyu', 'zhangfei'}, 2, 1, 3, {'ws_fire'}, ok, err)", {"guanyu", "zhangfei"}, {"ws_fire"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        // Defines the ok and err callbacks and sets got to 'none', the value it keeps until one of
        // them runs.
        Recorders();
        // Reading got in the same script shows that no callback runs inside the call; the outcome
        // waits for the server.
        ASSERT_EQ(Run(std::string(c.call) + " return got"), "none");
        Frames(1);
        auto sent = Sent<ZevStartHuSongReq>("StartHuSong");
        ASSERT_TRUE(sent);
        std::vector<std::string> wuJiangs, ids;
        for (const Text& t : *sent->wuJiangs)
            wuJiangs.push_back(t.str());
        for (const Text& t : *sent->wiseSkillIds)
            ids.push_back(t.str());
        EXPECT_EQ(wuJiangs, c.wuJiangs);
        EXPECT_EQ(ids, c.wiseSkillIds);
        EXPECT_EQ(sent->pos, 2);
        EXPECT_EQ(sent->type, 1);
        EXPECT_EQ(sent->grade, 3);
        // The script call has no argument for the boss, so the field must stay empty whatever the
        // arrays hold.
        EXPECT_TRUE(sent->bossID.IsNullOrEmpty());
        // A refusal reaches neither callback.
        auto refused = MakeRef<ZevEndHuSongResp>();
        refused->success = false;
        server->Reply("StartHuSong", refused);
        Frames(1);
        EXPECT_EQ(Eval("return got"), "none");
    }
    // A new call is needed because the earlier ones have already been answered. This time success
    // is true, and ok receives the flag, recorded as 'ok:true'.
    Recorders();
    ASSERT_EQ(Run("a:startHuSong({'guanyu'}, 1, 0, 0, {}, ok, err) return got"), "none");
    Frames(1);
    auto granted = MakeRef<ZevEndHuSongResp>();
    granted->success = true;
    server->Reply("StartHuSong", granted);
    Frames(1);
    EXPECT_EQ(Eval("return got"), "ok:true");
}

// Passes a record made in C++ through Lua and back into a request, and checks that a field of it
// survives. The nil in the callback's place must not stop the request from being sent.
TEST_F(GiftsWrapperTest, SendQuenchingReqSendsTheGeneralAndTheMaterial)
{
    auto material = MakeRef<ZevPackageItemInfo>();
    material->itemId = Text("whetstone");
    SetRecord("material", material);
    ASSERT_EQ(Run("a:sendQuenchingReq('guanyu', material, nil) return 0"), "0");
    Frames(1);
    auto sent = Sent<QuenchingReq>("Quenching");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->wuJiangName.str(), "guanyu");
    ASSERT_TRUE(sent->item);
    EXPECT_EQ(sent->item->itemId.str(), "whetstone");
}

// Both names must lead to the same request, so the loop runs one set of checks over them: the
// argument 3 becomes levelId, and the reply's success field becomes the callback's value.
TEST_F(GiftsWrapperTest, PvePassRewardSendsThePassRewardRequestAndHandsTheFlag)
{
    for (const char* name : {"GetPassReward", "GetPvePassReward"})
    {
        SCOPED_TRACE(name);
        // The callback records type(v) with the value, so handing over the whole reply record in
        // place of the flag would fail the comparison with 'boolean:true'.
        ASSERT_EQ(Run(std::string("got = 'none' a:") + name +
                      "(3, function(v) got = type(v) .. ':' .. tostring(v) end, nil) return got"),
                  "none");
        Frames(1);
        auto sent = Sent<ZevGetPassRewardReq>("GetPassReward");
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->levelId, 3);
        auto reply = MakeRef<ZevGetPassRewardResp>();
        reply->success = true;
        server->Reply("GetPassReward", reply);
        Frames(1);
        EXPECT_EQ(Eval("return got"), "boolean:true");
    }
}

// These operations answer from state the facade already holds, so ok runs before the call returns.
// Scripts can rely on that here, unlike with startHuSong, where the result comes frames later.
TEST_F(GiftsWrapperTest, CachedAnswersComeInsideTheCallWithoutARequest)
{
    const char* calls[] = {
        "a:levelGift(ok, err)",         "a:loginGift(ok, err)",       "a:dailyPayGift(ok, err)",
        "a:initWelfareReward(ok, err)", "a:payDayGift(ok, err)",      "a:initExplore(ok, err)",
        "a:initDayPayLittle(ok)",       "a:initHuntSoulResp(ok)",     "a:initHuntHorseResp(ok)",
        "a:initLeiJiLoginGift(ok)",     "a:initCaiShen(ok, err)",     "a:initOnlineGift(ok, err)",
        "a:GetCreateRoleInfo(ok, err)", "a:initCallOutGift(ok, err)", "a:initHuntSoulGift(ok, err)",
    };
    for (const char* call : calls)
    {
        SCOPED_TRACE(call);
        // Resets got on every round; otherwise the 'ok:' left by the previous call would make a
        // silent one pass.
        Recorders();
        const std::string got = Run(std::string(call) + " return got");
        // A search from position 0 backwards can only match at the start, so this is a prefix
        // test. The text after 'ok:' varies with the answer's type and is not compared; a got
        // still at 'none' yields npos and fails.
        EXPECT_EQ(got.rfind("ok:", 0), 0u) << got;
    }
    // Gives a request that is still waiting its chance to go out. Without this frame an empty sent
    // list would not show that none was made.
    Frames(1);
    EXPECT_TRUE(server->sent.empty());
}

// Since the cached answer is delivered inside the call, a nil callback would be invoked at once if
// it were not skipped. The script gets to return 'fine' only when the call raises no Lua error.
TEST_F(GiftsWrapperTest, ANilCallbackOnTheCachedEventStatesIsSkipped)
{
    for (const char* name : {"initDayPayLittle", "initHuntHorseResp", "initHuntSoulResp", "initLeiJiLoginGift"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run(std::string("a:") + name + "(nil) return 'fine'"), "fine");
    }
}

TEST_F(GiftsWrapperTest, FightSoulGettersCountAndFindFreeTypes)
{
    struct Case
    {
        const char* expr;
        const char* want;
    };
    // The empty cache first.
    EXPECT_EQ(Run("return a:existCanEquipFightSoul({})"), "false");
    // Fills the facade's cache directly, so the getters have data without a server exchange. Two
    // souls share type, star and subType, to give a count above one.
    facade->State().fightSoulCache->ZevUpdateFightSouls(
        List<Ref<FightSoulItem>>{Soul(1, 1, 3, 0), Soul(2, 6, 2, 1), Soul(3, 6, 2, 1)});
    // The array given to existCanEquipFightSoul lists types that are taken. With 1 to 5 listed the
    // answer is false although two souls of type 6 remain; with 1 left out, the soul of type 1
    // makes it true. The three-argument count matches type, star and subType together, so changing
    // only subType to 0 drops it from 2 to 0. Without arguments the count is 1, while
    // checkFightSouls lists all three.
    const Case cases[] = {
        {"a:fightSoulCount()", "1"},
        {"a:fightSoulCount(6, 2, 1)", "2"},
        {"a:ZevZevFightSoulCount(6, 2, 1)", "2"},
        {"a:fightSoulCount(6, 2, 0)", "0"},
        {"a:existCanEquipFightSoul({1, 2, 3, 4, 5})", "false"},
        {"a:existCanEquipFightSoul({2, 3, 4, 5})", "true"},
        {"#a:checkFightSouls()", "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(std::string("return ") + c.expr), c.want) << c.expr;
}

TEST_F(GiftsWrapperTest, ForgeSkillAndGeneralGettersReadTheCaches)
{
    // A reference into the cache itself, so rows added through it are the ones the getters read.
    ExclusiveForgeResp& forge = *facade->State().wuJCache->exclusiveForgeInfo;
    auto material = [](const char* wuJiang, int32_t level, int32_t gold)
    {
        auto m = MakeRef<ForgeMaterialItem>();
        m->wujiangName = Text(wuJiang);
        m->forgeLevel = level;
        m->goldConsume = gold;
        return m;
    };
    // Two rows share level 2 to show which one decides: the result is 70 from the row added first,
    // not 90 and not the sum 160. Level 5 has no row and gives 0.
    forge.forgeMaterials.Add(material("zhaoyun", 2, 70));
    forge.forgeMaterials.Add(material("liubei", 2, 90));
    auto general = MakeRef<WuJiangBase>();
    general->name = Text("guanyu");
    general->isWuJiang = true;
    testing::FoldGeneralsReply(*facade, List<Ref<WuJiangBase>>{general});
    struct Case
    {
        const char* expr;
        const char* want;
    };
    const Case cases[] = {
        // The first row of the level; none of it.
        {"a:GetFastForgeCost(2)", "70"},
        {"a:GetFastForgeCost(5)", "0"},
        // An exact comparison.
        {"a:isWuJiang('guanyu')", "true"},
        {"a:isWuJiang('Guanyu')", "false"},
        {"a:isWuJiang('nobody')", "false"},
        // Empty lists as empty arrays.
        {"#a:GetWiseskillIds({})", "0"},
        {"#a:GetHubaoItemsWiseskillIds()", "0"},
        {"#a:ZevGetWiseSkillOpenLevels()", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(std::string("return ") + c.expr), c.want) << c.expr;

    // Must exist before the lookup runs in order to catch its message.
    LogCapture log;
    // An unknown skill gives a record with an empty skillId and a log line, not nil. A script that
    // tests only for nil would take it for a real skill. The check accepts an empty ID as either
    // nil or an empty string.
    EXPECT_EQ(Run("local s = a:GetWiseSkill('ws_none') return s ~= nil and (s.skillId == nil or s.skillId == '')"),
              "true");
    EXPECT_TRUE(log.Contains("error wiseskillId : ws_none"));
}

// Checks the returned order and the input order in one script, since a sort that reached the
// caller's array would change both.
TEST_F(GiftsWrapperTest, GoalTasksComeBackSortedAndTheScriptArrayKeepsItsOrder)
{
    // Created in neither ascending nor expected order. Each status also names its global, so
    // status 3 becomes task3.
    for (int32_t status : {3, 0, 1})
    {
        auto task = MakeRef<ZevGoalTaskItem>();
        task->status = status;
        task->taskId = Text("t" + std::to_string(status));
        SetRecord(("task" + std::to_string(status)).c_str(), task);
    }
    // The first three numbers come from the sorted result and the last three from the script's own
    // array. The expected 1, 0, 3 is not a plain numeric sort, so comparing statuses by size alone
    // would fail.
    EXPECT_EQ(Run("local mine = {task3, task0, task1} local sorted = a:GetGoaltaskItems(mine) "
                  "local t = {} for i = 1, #sorted do t[#t + 1] = sorted[i].status end "
                  "for i = 1, #mine do t[#t + 1] = mine[i].status end return table.concat(t, ',')"),
              "1,0,3,3,0,1");
}

// The sender is nil here, which the binding must accept as a null object. The reply then runs the
// callback of CheckRankReward, which returns as soon as it finds no UIController.
TEST_F(GiftsWrapperTest, RankRewardOfAnUncachedTypeSendsItsRequest)
{
    ASSERT_EQ(Run("a:checkRankReward(4, nil, 'ui_win_rankreward') return 0"), "0");
    Frames(1);
    auto sent = Sent<ZevCheckRewardReq>("CheckRankReward");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->rewardType, 4);
    // Without a window manager the answer opens nothing and breaks nothing.
    server->Reply("CheckRankReward", MakeRef<ZevCheckRewardResp>());
    Frames(1);
    // A further script call shows that the Lua state still works after the answer was delivered.
    EXPECT_EQ(Run("return 'alive'"), "alive");
}
// The reply is one record, but the callback receives three separate values: two flags and the
// souls. Only success and the items are set on the reply, so the second flag is expected to be
// false in both cases.
TEST_F(GiftsWrapperTest, AutoEatHandsTheTwoFlagsAndTheSoulsAsAnArray)
{
    struct Case
    {
        std::vector<int32_t> soulIds;
        const char* got;
    };
    // The expected text is both flags, the number of souls and the first soul's ID: souls 7 and 8
    // give 2 and 7. With no souls the script must still get an array, because taking the length of
    // nil would raise an error.
    const Case cases[] = {{{}, "true,false,0"}, {{7, 8}, "true,false,2:7"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.got);
        // Here ok is the callback's own parameter, not the recorder function. The script sets got
        // itself, because the previous round's value outlives the loop step.
        ASSERT_EQ(Run("got = 'none' a:autoEatFightSoulExp('guanyu', 1, function(ok, up, souls) "
                      "got = tostring(ok) .. ',' .. tostring(up) .. ',' .. #souls "
                      ".. (#souls > 0 and (':' .. souls[1].id) or '') end, nil) return got"),
                  "none");
        Frames(1);
        // Makes sure a request is waiting before the reply is sent for it.
        ASSERT_TRUE(server->Open("autoEatFightSoulExp"));
        auto reply = MakeRef<ZevAutoEatFightSoulExpResp>();
        reply->success = true;
        for (int32_t id : c.soulIds)
            reply->items.Add(Soul(id, 1, 1, 0));
        server->Reply("autoEatFightSoulExp", reply);
        Frames(1);
        EXPECT_EQ(Eval("return got"), c.got);
    }
}

// With a weapon in the cache, the request function becomes a cached read: its callback runs inside
// the call and nothing is sent.
TEST_F(GiftsWrapperTest, ExclusiveForgeAnswersFromItsCacheOnceItHoldsWeapons)
{
    auto weapon = MakeRef<ExclusiveWeapon>();
    weapon->wuJiangName = Text("guanyu");
    weapon->weaponName = Text("w_guanyu");
    facade->State().wuJCache->exclusiveForgeInfo->exclusiveWeapons.Add(weapon);
    // Lua arrays start at 1, so index 1 is the weapon added first above.
    EXPECT_EQ(Run("local got = 'none' a:sendExclusiveForgeReq(function(forge) "
                  "got = forge.exclusiveWeapons[1].weaponName end) return got"),
              "w_guanyu");
    EXPECT_EQ(Run("return a:GetExclusiveWeapon('guanyu').weaponName"), "w_guanyu");
    // An unknown general gives nil, unlike GetWiseSkill, which returns an empty record.
    EXPECT_EQ(Run("return a:GetExclusiveWeapon('nobody') == nil"), "true");
    // Runs a frame first, so that a request held back until then would appear in the list.
    Frames(1);
    EXPECT_TRUE(server->sent.empty());
}
} // namespace
} // namespace zev
