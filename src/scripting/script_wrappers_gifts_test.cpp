// The gifts and growth slices of the request wrappers: every name under its spelling and form, the messages built
// from script arguments, the answers given inside the call and the getters over the facade's caches.
#include "engine/base/log.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/nation_war_escort.h"
#include "scripting/facade_script_fixture.h"
#include "scripting/lua_binding.h"

namespace zev
{
namespace
{
class GiftsWrapperTest : public testing::FacadeScriptTest
{
protected:
    template <class T> std::shared_ptr<const T> Sent(const std::string& url)
    {
        auto s = server->Open(url);
        return s ? std::static_pointer_cast<const T>(s->message) : nullptr;
    }
};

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
    const lua::ClassBinding* cls = lua::FindBinding("HttpAdapter");
    ASSERT_NE(cls, nullptr);
    for (const auto& [name, arity] : methods)
    {
        SCOPED_TRACE(name);
        auto found = cls->methods.find(name);
        ASSERT_NE(found, cls->methods.end());
        bool hasArity = false;
        for (const lua::Overload& overload : found->second)
            hasArity = hasArity || overload.arity == arity;
        EXPECT_TRUE(hasArity);
    }
    EXPECT_TRUE(cls->properties.count("huBaoFormation"));
}
} // namespace
} // namespace zev
