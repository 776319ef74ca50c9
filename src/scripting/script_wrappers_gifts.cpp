/*
 * Maps the script names for gifts and rewards to facade operations in a constant table, with small
 * local functions where an operation does not fit the adapter directly. Those functions take the
 * facade first, like the operations they call, then the values a script passes. Wrap serves the
 * entries whose outcome comes through callbacks, and Lookup those that take no script callback,
 * which includes the getters and the call that opens a window. Answers may come inside the call or
 * frames later, so what a callback needs must be captured by value.
 */
#include "api/events/events_api.h"
#include "api/events/tasks_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "api/modes/campaign_api.h"
#include "api/modes/fight_reward_api.h"
#include "api/modes/pvp_api.h"
#include "api/shop/pay_gifts_api.h"
#include "api/shop/store_api.h"
#include "engine/game_object.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/zone.h"
#include "scripting/script_wrapper_adapter.h"
#include "ui/ui_controller.h"

namespace zev::Client::Library
{
namespace
{
using wrappers::Lookup;
using wrappers::Shape;
using wrappers::Wrap;
using W = ZevHttpWrapper;
using Action = W::Action;

/// The same request as GetPassReward; the script's callback takes the flag as the reply.
void GetPvePassReward(W& facade, int32_t daguanId, std::function<void(bool)> onFinished, Action onError)
{
    // Both callbacks are moved on, so this function must not touch them afterwards. A script
    // calling GetPvePassReward(3, ok, err) sends the GetPassReward request with level 3 and
    // receives a plain boolean.
    ZevGetPassReward(facade, daguanId, std::move(onFinished), std::move(onError));
}

// The facade sorts the list it is given; the script's array was copied into it, so it keeps its order.
List<Ref<ZevGoalTaskItem>> GoaltaskItems(const W&, const List<Ref<ZevGoalTaskItem>>& tasks)
{
    // The facade parameter is unused and is there to give the function the same leading argument
    // as the others. With statuses 3, 0, 1 passed in, the result reads 1, 0, 3 and the script's
    // array still reads 3, 0, 1.
    return ZevGetGoaltaskItems(tasks);
}

// Fixes the row type, so the call below resolves to one form of ZevGetJiaNianHuaGiftItems and the
// adapter gets a function with a single address.
List<Ref<FirstSingleActivity>> FirstGiftItems(const W&, const List<Ref<FirstSingleActivity>>& rows)
{
    return ZevGetJiaNianHuaGiftItems(rows);
}

// The same forwarding for rows of the third activity type, with the list type again deciding which
// form runs.
List<Ref<ThirdSingleActivity>> ThirdGiftItems(const W&, const List<Ref<ThirdSingleActivity>>& rows)
{
    return ZevGetJiaNianHuaGiftItems(rows);
}

/// Opens the named window with the answer; a failure opens nothing.
void CheckRankReward(W& facade, int32_t rankRewardType, GameObject* obj, const Text& uiName)
{
    // The answer can arrive after this call has returned, when the references and the raw pointer
    // may no longer be valid. The callback therefore keeps its own copy of the window name and a
    // Handle to the sender in place of the pointer.
    ZevCheckRankReward(facade, rankRewardType,
                       [sender = Handle<GameObject>(obj), uiName](const Ref<ZevCheckRewardResp>& answer)
                       {
                           // Looked up when the answer arrives, not when the request is made, so
                           // the controller in place at that moment is used. With none, the answer
                           // is dropped before any parameters are built.
                           UIController* controller = UIController::instance();
                           if (!controller)
                               return;
                           auto pars = UIController::Pars::New();
                           // The answer is the window's only parameter, at index 0.
                           pars->push_back(Variant::Shared(answer));
                           controller->ShowWindow(sender, uiName, pars, false, nullptr);
                       });
}

// The two overloads are told apart by signature: the first takes a const facade and returns the
// reply directly, the second passes it to a callback. In a script GetOnlineGift() is the first and
// GetOnlineGift(ok, err) the second.
constexpr auto CachedOnlineGift = static_cast<Ref<ZevOnlineGiftResp> (*)(const W&)>(&ZevGetOnlineGift);
constexpr auto OnlineGift = static_cast<void (*)(W&, EventReply<ZevOnlineGiftResp>, EventError)>(&ZevGetOnlineGift);
// The two forms deliver different record types: the direct one returns CreateRoleRewardResp, the
// callback one GetCreateRoleRewardResp. Script code written for one result cannot assume the
// fields of the other.
constexpr auto CachedCreateRoleGift = static_cast<Ref<CreateRoleRewardResp> (*)(const W&)>(&GetCreateRoleGift);
constexpr auto CreateRoleGift =
    static_cast<void (*)(W&, EventReply<GetCreateRoleRewardResp>, EventError)>(&GetCreateRoleGift);

// The shape argument must match the facade function's callbacks. NeverFails entries are still
// called with two callbacks, as in payDayGift(ok, err), while SuccessOnly entries take only the
// first, as in initDayPayLittle(ok). Spellings such as GetLevleGiftItems are the names scripts use
// and must stay as they are.
constexpr ScriptWrapper Gifts[] = {
    // VIP level gifts, welfare, campaign rewards and the reward general.
    {"rewardVIPLevelGift", &Wrap<&ZevRewardVIPLevelGift>},
    {"GetVIPLevelGiftItems", &Lookup<&ZevGetVIPLevelGiftItems>},
    {"GetVIPLevelGiftItem", &Lookup<&ZevGetVIPLevelGiftItem>},
    {"initWelfareReward", &Wrap<&ZevInitWelfareReward, Shape::NeverFails>},
    {"GetDaguanReward", &Wrap<&ZevGetDaguanReward>},
    {"GetPassReward", &Wrap<&ZevGetPassReward>},
    {"GetPvePassReward", &Wrap<&GetPvePassReward>},
    {"GetRewardWuJiangInit", &Lookup<&W::ZevGetRewardWuJiangInit>},
    {"rewardWuJiang", &Wrap<&ZevRewardWuJiang>},
    {"rewardGiftCode", &Wrap<&ZevRewardGiftCode>},
    // Growth fund, level and login gifts, goal tasks.
    {"initGrowthFund", &Wrap<&ZevInitGrowthFund, Shape::NeverFails>},
    {"GetGrowthFundItems", &Lookup<&ZevGetGrowthFundItems>},
    {"rewardGrowthFund", &Wrap<&ZevRewardGrowthFund>},
    {"levelGift", &Wrap<&ZevLevelGift>},
    {"GetLevleGiftItems", &Lookup<&ZevGetLevleGiftItems>},
    {"GetLevelGift", &Wrap<&ZevGetLevelGift>},
    {"loginGift", &Wrap<&ZevLoginGift>},
    {"GetLoginGiftItems", &Lookup<&ZevGetLoginGiftItems>},
    {"GetLoginGift", &Wrap<&ZevGetLoginGift>},
    {"initGoalTask", &Wrap<&ZevInitGoalTask>},
    {"GetGoaltaskItems", &Lookup<&GoaltaskItems>},
    {"rewardGoalTask", &Wrap<&ZevRewardGoalTask>},
    {"rewardGoalTaskTotal", &Wrap<&ZevRewardGoalTaskTotal>},
    // Activity gift lists.
    {"initLookForGift", &Wrap<&ZevInitLookForGift>},
    {"GetLookForGiftItems", &Lookup<&ZevGetLookForGiftItems>},
    {"GetLookForGiftItem", &Lookup<&ZevGetLookForGiftItem>},
    {"GetLookForGift", &Wrap<&ZevGetLookForGift>},
    {"initCallOutGift", &Wrap<&ZevInitCallOutGift>},
    {"refreshCallOutGift", &Wrap<&ZevRefreshCallOutGift>},
    {"initHuntSoulGift", &Wrap<&ZevInitHuntSoulGift>},
    {"refreshHuntSoulGift", &Wrap<&ZevRefreshHuntSoulGift>},
    {"GetHuntSoulGiftItems", &Lookup<&ZevGetHuntSoulGiftItems>},
    {"GetHuntSoulGift", &Wrap<&ZevGetHuntSoulGift>},
    {"payDayGift", &Wrap<&ZevPayDayGift, Shape::NeverFails>},
    {"GetJiaNianHuaGiftItems", &Lookup<&FirstGiftItems>},
    {"GetJiaNianHuaGiftItems", &Lookup<&ThirdGiftItems>},

    // Pay-day, daily-pay and spend-gold gifts.
    {"GetPayDayGift", &Wrap<&ZevGetPayDayGift>},
    {"dailyPayGift", &Wrap<&ZevDailyPayGift, Shape::NeverFails>},
    {"GetDailyPayGift", &Wrap<&ZevGetDailyPayGift>},
    {"spendGoldGift", &Wrap<&ZevSpendGoldGift, Shape::NeverFails>},
    {"GetSpendGoldGift", &Wrap<&ZevGetSpendGoldGift>},
    // Online and create-role gifts.
    {"GetOnlineGift", &Lookup<CachedOnlineGift>},
    {"GetOnlineGift", &Wrap<OnlineGift>},
    {"initOnlineGift", &Wrap<&ZevInitOnlineGift>},
    {"GetCreateRoleGift", &Lookup<CachedCreateRoleGift>},
    {"GetCreateRoleGift", &Wrap<CreateRoleGift>},
    {"GetCreateRoleInfo", &Wrap<&GetCreateRoleInfo>},
    // God of wealth and the treasure bowl.
    {"initCaiShen", &Wrap<&ZevInitCaiShen>},
    {"refreshCaiShen", &Wrap<&ZevRefreshCaiShen>},
    {"rewardCaiShen", &Wrap<&ZevRewardCaiShen>},
    {"GetJuBaoPenResp", &Lookup<&ZevGetJuBaoPenResp>},
    {"refreshJuBaoPen", &Wrap<&ZevRefreshJuBaoPen>},
    {"rewardJuBaoPen", &Wrap<&ZevRewardJuBaoPen>},
    // Fight-power rewards and the roulette.
    {"initFightReward", &Wrap<&ZevInitFightReward>},
    {"GetFightReward", &Wrap<&ZevGetFightReward>},
    {"initRoulette", &Wrap<&ZevInitRoulette>},
    {"refreshRoulette", &Wrap<&ZevRefreshRoulette>},
    {"startRoulette", &Wrap<&ZevStartRoulette>},
    {"rewardRoulette", &Wrap<&ZevRewardRoulette>},
    // Rank rewards and limited generals.
    {"checkRankReward", &Lookup<&CheckRankReward>},
    {"initLimitWuJiang", &Wrap<&ZevInitLimitWuJiang>},
    {"startLimitWuJiang", &Wrap<&ZevStartLimitWuJiang>},
    {"rewardLimitWuJiang", &Wrap<&ZevRewardLimitWuJiang>},
    // The dice game and buy gifts: the facade takes no failure callback.
    {"initBigMillionaire", &Wrap<&ZevInitBigMillionaire, Shape::SuccessOnly>},
    {"boxRewardBigMillionaire", &Wrap<&ZevBoxRewardBigMillionaire, Shape::SuccessOnly>},
    {"startThrowBigMillionaire", &Wrap<&ZevstartThrowBigMillionaire, Shape::SuccessOnly>},
    {"startThrowTenBigMillionaire", &Wrap<&ZevStartThrowTenBigMillionaire, Shape::SuccessOnly>},
    {"checkBuyGift", &Wrap<&ZevcheckBuyGift, Shape::SuccessOnly>},
    {"doBuyGift", &Wrap<&ZevdoBuyGift, Shape::SuccessOnly>},
    // Cached event states: a nil callback is skipped like the rest.
    {"initDayPayLittle", &Wrap<&ZevInitDayPayLittle, Shape::SuccessOnly>},
    {"initHuntHorseResp", &Wrap<&ZevInitHuntHorseResp, Shape::SuccessOnly>},
    {"initHuntSoulResp", &Wrap<&ZevInitHuntSoulResp, Shape::SuccessOnly>},
    {"initLeiJiLoginGift", &Wrap<&ZevInitLeiJiLoginGift, Shape::SuccessOnly>},
    // Condition gifts.
    {"buyConditionGift", &Wrap<&ZevBuyConditionGift>},
};
} // namespace

std::span<const ScriptWrapper> GiftsWrappers()
{
    // The array lives as long as the program, so the returned span does not expire.
    return Gifts;
}
} // namespace zev::Client::Library
