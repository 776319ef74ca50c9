/*
 * Gives scripts the members for growing generals and for some nearby activities: a constant table
 * pairs script names with adapter functions, and one accessor hands that table out as a span. A
 * script call passes through the adapter template in its row to a function that takes the facade
 * first. Most rows point straight at a facade function; a few go through a local one that packs
 * loose arguments into a request or wraps a raw pointer in a handle. Lookup serves the members
 * answered inside the call, Wrap those that report through callbacks. The functions here keep no
 * state between calls.
 */
#include "api/generals/fight_soul_api.h"
#include "api/generals/forge_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "api/generals/wise_skill_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/shop/store_api.h"
#include "engine/game_object.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/zone.h"
#include "scripting/script_wrapper_adapter.h"

namespace zev::Client::Library
{
namespace
{
using wrappers::Lookup;
using wrappers::Reading;
using wrappers::Shape;
using wrappers::Wrap;
using W = ZevHttpWrapper;
using Action = W::Action;
using TipAction = std::function<void(const Text&)>;

// Messages built from the script's arguments.

void StartHuSong(W& facade, const List<Text>& wuJiangs, int32_t pos, int32_t type, int32_t grade,
                 const List<Text>& wiseSkillIds, std::function<void(bool)> onFinished, Action onError)
{
    // Scripts pass loose arguments while the facade takes one request object, so the request is
    // made here and filled before it is handed over.
    auto req = MakeRef<ZevStartHuSongReq>();
    // The names are copied in order into the request's own list. An empty line-up adds nothing,
    // and the script's list is left unchanged.
    for (const Text& name : *wuJiangs)
        req->wuJiangs.Add(name);
    req->pos = pos;
    req->type = type;
    req->grade = grade;
    // Skill ids are copied the same way, one Add per entry, with order and duplicates kept.
    for (const Text& id : *wiseSkillIds)
        req->wiseSkillIds.Add(id);
    // The request and both callbacks are moved because this is their last use here. Code added
    // after this call must not rely on them.
    ZevStartHuSong(facade, std::move(req), std::move(onFinished), std::move(onError));
}

// Packs a general's name and one item into a request. It has a single callback and no error
// callback, which is why its row uses Shape::SuccessOnly.
void SendQuenchingReq(W& facade, const Text& wuJiangName, const Ref<ZevPackageItemInfo>& itemInfo, TipAction onFinished)
{
    auto req = MakeRef<QuenchingReq>();
    req->wuJiangName = wuJiangName;
    // The item goes in as the Ref it came as, so its fields are not copied.
    req->item = itemInfo;
    ZevSendQuenchingReq(facade, std::move(req), std::move(onFinished));
}

// Answered at once.

List<Text> WiseskillIds(const W&, const List<Ref<ZevWiseSkillData>>& datas)
{
    // The ids come from the passed list alone, so the facade parameter has no name. It stays in
    // the signature to give this function the same leading argument as the others in the table.
    return ZevGetWiseskillIds(datas);
}

// A marker gone by the time the state arrives is skipped by the facade through the handle.
void CheckWiseSkillHint(W& facade, GameObject* hint)
{
    // The raw pointer is turned into a handle during the call, and the handle type also selects
    // the overload meant for a marker.
    ZevCheckWiseSkillResp(facade, Handle<GameObject>(hint));
}

// The facade function is overloaded, so its bare address would be ambiguous as a template
// argument. The cast picks the form that takes nothing but the facade.
constexpr auto SoulCount = static_cast<int32_t (*)(const W&)>(&ZevZevFightSoulCount);
// The form with three numbers backs two rows, fightSoulCount and ZevZevFightSoulCount, so changing
// this signature changes both script names.
constexpr auto SoulCountOf = static_cast<int32_t (*)(const W&, int32_t, int32_t, int32_t)>(&ZevZevFightSoulCount);
// Picks the overload with one callback and no error callback, matching the SuccessOnly shape in
// its row.
constexpr auto WiseSkillState =
    static_cast<void (*)(W&, std::function<void(const Ref<ZevInitWiseSkillResp>&)>)>(&ZevCheckWiseSkillResp);
// This overload takes a const facade and returns a Ref directly, so it can sit under Lookup and
// needs no callback.
constexpr auto CachedWiseSkillState =
    static_cast<const Ref<ZevInitWiseSkillResp>& (*)(const W&)>(&ZevCheckWiseSkillResp);

// A repeated name gives one member several forms: fightSoulCount takes no arguments or three
// numbers, and checkWiseSkillResp takes a GameObject, a callback or nothing. Two of those last
// forms have one argument, so the argument count alone cannot tell them apart. The strings are
// what scripts call, so their spelling has to stay even where it looks odd, as in
// GetQequireQuenchingExp.
constexpr ScriptWrapper Growth[] = {
    // Fight souls.
    {"checkFightSouls", &Lookup<&ZevcheckFightSouls>},
    {"fightSoulCount", &Lookup<SoulCount>},
    {"fightSoulCount", &Lookup<SoulCountOf>},
    {"ZevZevFightSoulCount", &Lookup<SoulCountOf>},
    {"existCanEquipFightSoul", &Lookup<&ZevExistCanEquipFightSoul>},
    {"equipFightSoul", &Wrap<&ZevEquipFightSoul>},
    {"unloadFightSoul", &Wrap<&ZevUnloadFightSoul>},
    {"autoEatFightSoulExp", &Wrap<&ZevautoEatFightSoulExp>},
    {"eatFightSoulExp", &Wrap<&ZeveatFightSoulExp>},
    {"eatFightSoul", &Wrap<&ZeveatFightSoul>},
    {"equipFightSoulOne", &Wrap<&ZevequipFightSoulOne>},
    {"unloadFightSoulOne", &Wrap<&ZevunloadFightSoulOne>},
    // Escort.
    {"GetHuBaoResp", &Lookup<&ZevGetHuBaoResp>},
    {"loadHuBao", &Wrap<&ZevLoadHuBao>},
    {"GetHuSongItems", &Lookup<&ZevGetHuSongItems>},
    {"startHuSong", &Wrap<&StartHuSong>},
    {"GetHuBaoReward", &Wrap<&ZevGetHuBaoReward>},
    {"huBaoSearch", &Wrap<&ZevHuBaoSearch>},
    {"huBaoBattleEnd", &Wrap<&ZevHuBaoBattleEnd>},
    {"GetRobRecords", &Wrap<&ZevGetRobRecords>},
    {"huBaoWuJiangExist", &Lookup<&ZevHuBaoWuJiangExist>},
    {"GetHubaoItemsWiseskillIds", &Lookup<&ZevGetHubaoItemsWiseskillIds>},
    {"huBaoFormation", &Reading<&ZevHuBaoFormation>},
    // Exploration and the potions.
    {"GetExploreResp", &Lookup<&GetExploreResp>},
    {"initExplore", &Wrap<&ZevInitExplore>},
    {"loadExploreResp", &Wrap<&ZevLoadExploreResp>},
    {"startExplore", &Wrap<&ZevStartExplore>},
    {"GetExploreReward", &Wrap<&ZevGetExploreReward>},
    {"exploreVisit", &Wrap<&ZevExploreVisit>},
    {"ZevGetYaoShuis", &Lookup<&ZevGetYaoShuis>},

    // Exclusive forge and quenching.
    {"GetExclusiveForgeInfo", &Lookup<&ZevGetExclusiveForgeInfo>},
    {"GetForgeTotalTime", &Lookup<&ZevGetForgeTotalTime>},
    {"GetQequireQuenchingExp", &Lookup<&ZevGetQequireQuenchingExp>},
    {"GetLimitNum", &Lookup<&ZevGetLimitNum>},
    {"GetMaxForgeLevel", &Lookup<&ZevGetMaxForgeLevel>},
    {"GetExclusiveWeaponList", &Lookup<&ZevGetExclusiveWeaponList>},
    {"GetExclusiveWeapon", &Lookup<&ZevGetExclusiveWeapon>},
    {"GetQuenchingMaterialItemList", &Lookup<&ZevGetQuenchingMaterialItemList>},
    {"GetFastForgeCost", &Lookup<&ZevGetFastForgeCost>},
    {"GetForgeMaterialItemInfos", &Lookup<&ZevGetForgeMaterialItemInfos>},
    {"sendExclusiveForgeReq", &Wrap<&ZevSendExclusiveForgeReq, Shape::SuccessOnly>},
    {"sendQuenchingReq", &Wrap<&SendQuenchingReq, Shape::SuccessOnly>},
    {"sendForgeReq", &Wrap<&ZevSendForgeReq, Shape::SuccessOnly>},
    {"sendForgeCompleteReq", &Wrap<&ZevSendForgeCompleteReq, Shape::SuccessOnly>},
    // Strategist skills.
    {"checkWiseSkillResp", &Lookup<&CheckWiseSkillHint>},
    {"checkWiseSkillResp", &Wrap<WiseSkillState, Shape::SuccessOnly>},
    {"checkWiseSkillResp", &Lookup<CachedWiseSkillState>},
    {"GetWiseskillData", &Lookup<&ZevGetWiseskillData>},
    {"GetWiseskillPassiveInfo", &Lookup<&ZevGetWiseskillPassiveInfo>},
    {"GetWiseskillIds", &Lookup<&WiseskillIds>},
    {"GetWiseSkill", &Lookup<&ZevGetWiseSkill>},
    {"GetWiseSkillIntensifyRequiredExp", &Lookup<&ZevGetWiseSkillIntensifyRequiredExp>},
    {"GetWiseSkillActiveItemNum", &Lookup<&ZevGetWiseSkillActiveItemNum>},
    {"GetWiseSkillAdvanceConsume", &Lookup<&ZevGetWiseSkillAdvanceConsume>},
    {"ZevGetWiseSkillOpenLevels", &Lookup<&ZevGetWiseSkillOpenLevels>},
    {"sendActiveWiseSkillReq", &Wrap<&ZevSendActiveWiseSkillReq, Shape::SuccessOnly>},
    {"sendIntensifyWiseSkillReq", &Wrap<&ZevSendIntensifyWiseSkillReq, Shape::SuccessOnly>},
    {"sendAdvanceWiseSkillReq", &Wrap<&ZevSendAdvanceWiseSkillReq, Shape::SuccessOnly>},
    // Generals.
    {"isWuJiang", &Lookup<&ZevIsWuJiang>},
    // Conquest.
    {"GetConquerConfigInfo", &Wrap<&ZevGetConquerConfigInfo, Shape::SuccessOnly>},
    {"GetZlzyAttribute", &Wrap<&ZevGetZlzyAttribute, Shape::SuccessOnly>},
    {"GetWujiangTeamInfo", &Wrap<&ZevGetWujiangTeamInfo, Shape::SuccessOnly>},
    {"conquerGoldLookFor", &Wrap<&ZevConquerGoldLookFor>},
    {"GetSilverLookForReward", &Wrap<&ZevGetSilverLookForReward>},
    {"GetRandomEventQuestionReward", &Wrap<&ZevGetRandomEventQuestionReward>},
    {"GetConquerLookForResp", &Wrap<&ZevGetConquerLookForResp>},
    {"GetRandomEventReward", &Wrap<&ZevGetRandomEventReward>},
    // Tavern.
    {"refreshTavern", &Wrap<&ZevRefreshTavern>},
    {"initTavernInvite", &Wrap<&ZevInitTavernInvite>},
    {"tavernTalk", &Wrap<&ZevTavernTalk>},
    {"buyTavernChatCount", &Wrap<&ZevBuyTavernChatCount>},
};
} // namespace

std::span<const ScriptWrapper> GrowthWrappers()
{
    // The table has static storage, so the span stays valid for the whole run and callers need not
    // copy the rows.
    return Growth;
}
} // namespace zev::Client::Library
