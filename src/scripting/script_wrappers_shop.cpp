/*
 * Binds shop, inventory, chat, mail, battle mode and payment operations to script names through
 * one constant table of adapters. A row points either straight at an operation or at one of the
 * small functions here, which build a request record from loose script values, pick one result out
 * of a list, or decode byte arrays first. Requests travel on through the facade with the script's
 * callbacks moved along, while lookups return their answer directly to the caller. The functions
 * keep no state of their own; what they read or change belongs to the facade they are given, and
 * ShopWrappers hands the finished table out.
 */
#include "api/city/hint_checks.h"
#include "api/city/inventory_api.h"
#include "api/city/player_services_api.h"
#include "api/events/events_api.h"
#include "api/events/tasks_api.h"
#include "api/formation_records.h"
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "api/modes/boss_modes_api.h"
#include "api/modes/campaign_api.h"
#include "api/modes/pvp_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/modes/stage_modes_api.h"
#include "api/modes/tower_api.h"
#include "api/pay_hooks.h"
#include "api/shop/gift_hints_api.h"
#include "api/shop/pay_gifts_api.h"
#include "api/shop/payment_api.h"
#include "api/shop/store_api.h"
#include "api/social/mail_chat_api.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/zone.h"
#include "scripting/script_cache_accessor_adapter.h"
#include "scripting/script_wrapper_adapter.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace zev::Client::Library
{
namespace
{
using wrappers::Holding;
using wrappers::Lookup;
using wrappers::Reading;
using wrappers::Shape;
using wrappers::Wrap;
using wrappers::WrapCallbacksAt;
using W = ZevHttpWrapper;
using Action = W::Action;
using Bytes = std::vector<uint8_t>;
// Success callback for operations that answer with one record. The record type is part of the
// wrapped function's signature, so a helper must name the same type as the operation it forwards
// to.
template <class T> using Reply = std::function<void(const Ref<T>&)>;
// Counterpart of Reply for operations that answer with a list of records, such as the two bulk
// mail calls.
template <class T> using ListReply = std::function<void(const List<Ref<T>>&)>;

// Messages built from the script's arguments.

void SellItems(W& facade, const List<Text>& itemIds, std::function<void(bool)> onFinished, Action onError)
{
    // The script hands over plain ids, while the operation takes a request record, so the record
    // is filled here before the call.
    auto req = MakeRef<ZevPackageSellItems>();
    // Ids go in as they come, in the script's order and with repeats kept. An empty list adds
    // nothing, and the request is still passed on with zero ids.
    for (const Text& id : *itemIds)
        req->itemIds.Add(id);
    ZevsellItems(facade, std::move(req), std::move(onFinished), std::move(onError));
}

/// The default count and reward of the facade operation, for scripts that leave them out.
void UseItemOnce(W& facade, const Text& itemId, bool isBatchUse, Reply<ZevPackageResp> onFinished, Action onError)
{
    // The call stops after the callbacks so that the operation's own default arguments apply. This
    // must stay a direct call, because defaults are not reachable through a function pointer.
    ZevuseItem(facade, itemId, isBatchUse, std::move(onFinished), std::move(onError));
}

// The heads come from the general cache; the text has no part in them.
void GetChatHeads(W& facade, const Text&, Reply<ZevChatHeadsInfo> onFinished, Action)
{
    // Just the success callback is passed on. The unnamed text and error callback keep the script
    // form at three arguments, so existing calls still match the binding.
    ZevgetChatHeads(facade, std::move(onFinished));
}

// The parameters after the facade are the script's arguments in order: three values and two
// callbacks make the five that chooseChatHead takes. Adding or moving a parameter here therefore
// changes what scripts have to pass.
void ChooseChatHead(W& facade, const Text& wuJiangId, const Text& time, int32_t chatType, Reply<ZevChatInfo> onFinished,
                    Action onError)
{
    auto req = MakeRef<ZevChooseHeadReq>();
    req->wuJiangId = wuJiangId;
    req->time = time;
    req->chatType = chatType;
    ZevchooseChatHead(facade, std::move(req), std::move(onFinished), std::move(onError));
}

// Shared by DoNewChat and DoChat, so both send the same three fields and differ just in the
// operation that receives them. A field added here reaches both.
Ref<ZevDoChatReq> ChatReq(const Text& time, const Text& content, int32_t chatType)
{
    auto req = MakeRef<ZevDoChatReq>();
    req->time = time;
    req->content = content;
    req->chatType = chatType;
    return req;
}

void DoNewChat(W& facade, const Text& time, const Text& content, int32_t chatType, Reply<ZevChatInfo> onFinished,
               Action onError)
{
    ZevdoNewChat(facade, ChatReq(time, content, chatType), std::move(onFinished), std::move(onError));
}

void DoChat(W& facade, const Text& time, const Text& content, int32_t chatType, Reply<ZevChatInfo> onFinished,
            Action onError)
{
    ZevdoChat(facade, ChatReq(time, content, chatType), std::move(onFinished), std::move(onError));
}

// Takes no content, unlike the two calls above: the request names a time and a chat type, and the
// answer arrives as the same chat record type.
void SyncChatInfo(W& facade, const Text& time, int32_t chatType, Reply<ZevChatInfo> onFinished, Action onError)
{
    auto req = MakeRef<ZevSysChatReq>();
    req->time = time;
    req->chatType = chatType;
    ZevsyncChatInfo(facade, std::move(req), std::move(onFinished), std::move(onError));
}

void SyncSysInfo(W& facade, const Text& msg, Reply<ZevSysNotice> onFinished, Action onError)
{
    auto req = MakeRef<ServerAccept>();
    // The script's text becomes the whole payload of the request; no other field is set here.
    req->accStr = msg;
    facade.ZevsyncSysInfo(std::move(req), std::move(onFinished), std::move(onError));
}

// The level-up request carries no text of the script's.
void GetPlayerLevelUp(W& facade, const Text&, Reply<ZevPlayerLevelUpInfo> onFinished, Action onError)
{
    ZevgetPlayerLevelUp(facade, std::move(onFinished), std::move(onError));
}

/// One entry per flag; an id missing at a flag's position raises before anything is sent.
Ref<ZevAllMailReq> MailListReq(const std::vector<bool>& isPersonals, const std::vector<int64_t>& mailIds)
{
    // Both bulk mail calls build their message here, so the pairing rule for flags and ids is the
    // same for fetching items and for deleting.
    auto req = MakeRef<ZevAllMailReq>();
    for (size_t i = 0; i < isPersonals.size(); ++i)
    {
        // Checked per position instead of comparing sizes up front, so surplus ids are tolerated.
        // With flags {true, true} and ids {5}, position 0 passes and position 1 throws because 1
        // >= 1; the half-filled request is discarded. With flags {true, false} and ids {5, 6, 7}
        // two entries result and 7 is ignored.
        if (i >= mailIds.size())
            throw std::out_of_range("the mail list has " + std::to_string(isPersonals.size()) + " flags but " +
                                    std::to_string(mailIds.size()) + " mail ids");
        // A fresh record is needed for each position; reusing one across the loop would leave the
        // list holding the same object several times.
        auto one = MakeRef<ZevMailReq>();
        one->isPersonal = isPersonals[i];
        // Mail ids are 64-bit from the script argument to the message, so values above 2147483647
        // keep their full size.
        one->mailId = mailIds[i];
        req->listReq.Add(one);
    }
    return req;
}

void GetAllMailItem(W& facade, const std::vector<bool>& isPersonals, const std::vector<int64_t>& mailIds,
                    ListReply<ZevMailResult> onFinished, Action onError)
{
    // The request is an argument of the call, so it is complete before the operation is entered.
    // If building it throws, the operation does not run and neither callback is called; the caller
    // sees the exception instead.
    ZevgetAllMailItem(facade, MailListReq(isPersonals, mailIds), std::move(onFinished), std::move(onError));
}

void DeleteAllMail(W& facade, const std::vector<bool>& isPersonals, const std::vector<int64_t>& mailIds,
                   ListReply<ZevPlayerMailDetail> onFinished, Action onError)
{
    ZevdeleteAllMail(facade, MailListReq(isPersonals, mailIds), std::move(onFinished), std::move(onError));
}

// Reports a finished battle: two stage ids, a kill count and the list of killed items. The count
// is sent as given and is not compared with the length of the list.
void HengSaoBattleEnd(W& facade, int32_t daguanID, int32_t xiaoguanID, int32_t killCount,
                      const List<Ref<KillWuJiangItem>>& killItems, Reply<ZevHengSaoBattleEnd> onFinished,
                      Action onError)
{
    auto req = MakeRef<ZevHengSaoEndPB>();
    req->daguanID = daguanID;
    req->xiaoguanID = xiaoguanID;
    req->killCount = killCount;
    for (const Ref<KillWuJiangItem>& item : *killItems)
        req->killItems.Add(item);
    ZevSendHengSaoBattleEnd(facade, std::move(req), std::move(onFinished), std::move(onError));
}

// Shared by CreateBuyOrder and CreateOnlyOrder, so the two messages are equal for the same product
// id and just the operation tells them apart.
Ref<ZevCreateOrderReq> OrderReq(int32_t pid)
{
    auto req = MakeRef<ZevCreateOrderReq>();
    req->productId = pid;
    return req;
}

void CreateBuyOrder(W& facade, int32_t pid, Reply<ZevCreateOrderResp> onFinished, Action onError)
{
    ZevCreateBuyOrder(facade, OrderReq(pid), std::move(onFinished), std::move(onError));
}

void CreateOnlyOrder(W& facade, int32_t pid, Reply<ZevCreateOrderResp> onFinished, Action onError)
{
    ZevCreateOnlyOrder(facade, OrderReq(pid), std::move(onFinished), std::move(onError));
}

// Gift items are bought through orders; this name stays for old scripts and does nothing.
void BuyGiftItem(W&, int32_t, std::function<void()>, Action) {}

// Answered at once.

Ref<ZevPackageItemInfo> TransSoulToPackageItem(const W&, const Ref<WuJiangBase>& wuJiang)
{
    // The facade parameter goes unused; it gives the function the same leading parameter as the
    // other lookups. The result depends on the record passed in alone.
    return ZevtransSoulToPackageItem(wuJiang);
}

Ref<ZevPackageItemInfo> TransJianglingToPackageItem(const W&, const Ref<WuJiangBase>& wuJiang)
{
    return ZevtransJianglingToPackageItem(wuJiang);
}

Ref<ZevConditionGiftResp> TriggeredConditionGift(W& facade)
{
    // The list stays in a local so that it lives for the whole loop below.
    const List<Ref<ZevConditionGiftResp>> triggered = ZevGetTrrigerConditionGift(facade);
    for (const Ref<ZevConditionGiftResp>& gift : *triggered)
        if (gift && gift->isConditionGift)
            return gift;
    // An empty list, or one without a matching gift, ends here, and the script receives nil. When
    // several gifts match, the first in list order wins.
    return nullptr;
}

// Every byte array is decoded before the facade sees any of them.
void UpdateConditionGifts(W& facade, const std::vector<Bytes>& bytes)
{
    // With arrays {good, bad} the decoding of the second throws while the argument is being built,
    // so the good one is not applied either. Decoding one by one inside an update loop would leave
    // a partial change.
    ZevUpdateConditionGifts(facade, accessors::DecodeAll<ZevConditionGiftResp>(bytes));
}

void UpdateConditionGift(W& facade, const Bytes& val)
{
    ZevUpdateConditionGift(facade, accessors::Decode<ZevConditionGiftResp>(val));
}

void AddConditonGift(W& facade, const std::vector<Bytes>& bytes)
{
    // Decodes the whole batch first as well, so a bad array raises with no gift added.
    facade.ZevAddConditonGift(accessors::DecodeAll<ZevConditionGiftResp>(bytes));
}

/// pars: order, product id, product name, product data, money and, optionally, the gold as a decimal text.
void OnSubmit(W& facade, const std::vector<Text>& pars)
{
    // Indices 0 to 4 are read without further checks below, so this test has to come first. It
    // also means that a short list raises before any report reaches the hook.
    if (pars.size() < 5)
        throw std::out_of_range("OnSubmit takes at least 5 values, not " + std::to_string(pars.size()));
    // Zero stands for a gold value that is absent, null or unreadable; a bad sixth value does not
    // stop the report.
    int32_t gold = 0;
    if (pars.size() >= 6 && !pars[5].IsNull())
    {
        const std::string& text = pars[5].str();
        int32_t parsed = 0;
        // Parses without exceptions and without regard to locale. Leading spaces and a plus sign
        // are not accepted, while a minus sign is.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // Both conditions are needed. "12x" parses as 12 without an error but stops before the
        // end, and "99999999999" reaches the end but is out of range for 32 bits; both leave gold
        // at 0, while "120" passes.
        if (error == std::errc() && end == text.data() + text.size())
            gold = parsed;
    }
    PayOrder report;
    report.serverId = facade.ZevServerDbName();
    report.serverName = facade.ZevServerName();
    // Without a player record the report still goes out, with its player fields left as PayOrder
    // initialises them.
    if (const Ref<ZevPlayerInfo>& player = facade.ZevPlayerInfo())
    {
        report.playerId = player->playerId;
        report.playerName = player->nickName;
        report.level = player->Level;
        report.vipLevel = player->VipLevel;
    }
    report.order = pars[0];
    report.productId = pars[1];
    report.productName = pars[2];
    report.productText = pars[3];
    report.money = pars[4];
    // Written from the parsed number, not copied from the script's text, so "007" is reported as
    // "7" and an unusable value as "0".
    report.point = Text(std::to_string(gold));
    PayHooks::OnSubmit(report);
}

// A pointer to the operation carries its full parameter list, with no defaults. The table uses it
// for the long form of useItem, and UseItemOnce covers the short one.
constexpr auto UseItem = &ZevuseItem;

// Names are what scripts type, odd spellings included, so correcting one breaks its callers. Wrap
// serves operations with callbacks, Lookup direct answers, Reading values read as properties, and
// Holding flags that scripts can also write. The two useItem rows differ in argument count, six
// and four. In the longer one the index 2 says that the callbacks follow the item id and batch
// flag, with count and reward after them.
constexpr ScriptWrapper Shop[] = {
    // Inventory.
    {"listPackageItems", &Wrap<&ZevlistPackageItems>},
    {"transSoulToPackageItem", &Lookup<&TransSoulToPackageItem>},
    {"transJianglingToPackageItem", &Lookup<&TransJianglingToPackageItem>},
    {"GetJiangHunCount", &Lookup<&ZevGetJiangHunCount>},
    {"GetJiangLingCount", &Lookup<&ZevGetJiangLingCount>},
    {"useItem", &WrapCallbacksAt<UseItem, 2>},
    {"useItem", &Wrap<&UseItemOnce>},
    {"sellItem", &Wrap<&ZevsellItem>},
    {"sellItems", &Wrap<&SellItems>},
    // Store.
    {"initStore", &Wrap<&ZevInitStore>},
    {"refreshStore", &Wrap<&ZevRefreshStore>},
    {"GetStoreRefreshItemList", &Lookup<&ZevGetStoreRefreshItemList>},
    {"buyStoreItem", &Wrap<&ZevbuyStoreItem>},
    {"rewardGoalTaskLimitTimeBuy", &Wrap<&W::ZevRewardGoalTaskLimitTimeBuy>},
    // Chat and the system notice.
    {"GetChatHeads", &Wrap<&GetChatHeads>},
    {"chooseChatHead", &Wrap<&ChooseChatHead>},
    {"doNewChat", &Wrap<&DoNewChat>},
    {"syncChatInfo", &Wrap<&SyncChatInfo>},
    {"doChat", &Wrap<&DoChat>},
    {"syncMainChatInfo", &Wrap<&ZevsyncMainChatInfo>},
    {"syncSysInfo", &Wrap<&SyncSysInfo>},
    // Friends.
    {"GetFriends", &Wrap<&ZevGetFriends, Shape::SuccessOnly>},
    // Mail.
    {"GetMailList", &Wrap<&ZevgetMailList>},
    {"GetAllMailItem", &Wrap<&GetAllMailItem>},
    {"clickMailAttachement", &Wrap<&ZevclickMailAttachement>},
    {"deleteAllMail", &Wrap<&DeleteAllMail>},
    {"deleteOneMail", &Wrap<&ZevdeleteOneMail>},
    {"readMail", &Wrap<&ZevreadMail>},
    // Daily progress.
    {"syncDailyTask", &Wrap<&ZevsyncDailyTask>},
    {"clickDailyTaskReward", &Wrap<&ZevclickDailyTaskReward>},
    {"GetVitalityBoxreWard", &Wrap<&ZevgetVitalityBoxreWard>},
    {"GetSignInitResp", &Wrap<&ZevGetSignInitResp>},
    {"signToday", &Wrap<&ZevSignToday>},
    {"GetTotalSignReward", &Wrap<&ZevGetTotalSignReward>},
    {"GetPlayerLevelUp", &Wrap<&GetPlayerLevelUp>},
    {"initSummon", &Wrap<&ZevInitSummon>},
    {"summonWuJiang", &Wrap<&ZevSummonWuJiang>},
    {"GetFreePowerWuJiangs", &Lookup<&ZevGetFreePowerWuJiangs>},
    {"initFreePower", &Wrap<&ZevInitFreePower>},
    {"GetFreePower", &Wrap<&ZevGetFreePower>},

    // Arena and king mode.
    {"initWangZheFightRecord", &Wrap<&ZevInitWangZheFightRecord>},
    {"checkOpponent", &Wrap<&ZevCheckOpponent>},
    {"GetPVPReward", &Lookup<&ZevGetPVPReward>},
    {"BuyPvpCount", &Wrap<&ZevBuyPvpCount>},
    {"PVPResetCD", &Wrap<&ZevPVPResetCD>},
    {"PVPBattleEnd", &Wrap<&ZevPVPBattleEnd>},
    // Biographies and activity PVE.
    {"initLieZhuan", &Wrap<&ZevInitLieZhuan>},
    {"InitActivityPve", &Wrap<&InitActivityPve>},
    {"lieZhuanDetail", &Wrap<&ZevLieZhuanDetail>},
    {"ActivityPveDetail", &Wrap<&ActivityPveDetail>},
    {"buyLieZhuanCount", &Wrap<&ZevBuyLieZhuanCount>},
    {"lieZhuanBattleEnd", &Wrap<&ZevLieZhuanBattleEnd>},
    {"ActivityPveBattleEnd", &Wrap<&ActivityPveBattleEnd>},
    // Always-attack.
    {"alwaysAttackInfo", &Reading<&ZevGetAlwaysAttackInfo>},
    {"initAlwaysAttack", &Wrap<&ZevInitAlwaysAttack>},
    {"alwaysAttackFormation", &Wrap<&ZevAlwaysAttackFormation>},
    {"alwaysAttackSaoDang", &Wrap<&ZevAlwaysAttackSaoDang>},
    {"alwaysAttackChongFeng", &Wrap<&ZevAlwaysAttackChongFeng>},
    {"ZevAlwaysAttackRestart", &Wrap<&ZevAlwaysAttackRestart>},
    // Hengsao.
    {"loadHengSaoDaGuanInfo", &Wrap<&ZevLoadHengSaoDaGuanInfo>},
    {"hengSaoBattleEnd", &Wrap<&HengSaoBattleEnd>},

    // Condition gifts.
    {"UpdateConditionGifts", &Lookup<&UpdateConditionGifts>},
    {"UpdateConditionGift", &Lookup<&UpdateConditionGift>},
    {"AddConditonGift", &Lookup<&AddConditonGift>},
    {"RemoveHasShowConditionGift", &Lookup<&ZevRemoveHasShowConditionGift>},
    {"GetTrrigerConditionGift", &Lookup<&TriggeredConditionGift>},
    {"GetConditionGiftResps", &Lookup<&ZevGetConditionGiftResps>},
    {"MinConditionGift", &Lookup<&ZevMinConditionGift>},
    // Red dots.
    {"TomarrowGiftHint", &Reading<&ZevTomarrowGiftHint>},
    {"ConditionGiftHint", &Lookup<&ZevConditionGiftHint>},
    {"monthCardHint", &Lookup<&ZevMonthCardHint>},
    {"lifetimeCardHint", &Lookup<&ZevLifetimeCardHint>},
    {"firstPayHint", &Lookup<&ZevFirstPayHint>},
    {"huntSoulHint", &Lookup<&ZevHuntSoulHint>},
    {"leiJiLoginHint", &Lookup<&ZevLeiJiLoginHint>},
    {"hasUnRewardVipLevelGiftItem", &Reading<&hasUnRewardVipLevelGiftItem>},
    {"GetGrowthFundGiftItem", &Lookup<&ZevGetGrowthFundGiftItem>},
    // Gift trigger flags.
    {"playerLevelGiftTrigger", &Holding<&FacadePlayerFields::ZevPlayerLevelGiftTrigger>},
    {"advanceGiftTrigger", &Holding<&FacadePlayerFields::ZevAdvanceGiftTrigger>},
    {"buyTenGiftTrigger", &Holding<&FacadePlayerFields::ZevBuyTenGiftTrigger>},
    {"horseLevelGiftTrigger", &Holding<&FacadePlayerFields::ZevHorseLevelGiftTrigger>},
    {"huntSoulLevelGiftTrigger", &Holding<&FacadePlayerFields::ZevHuntSoulLevelGiftTrigger>},
    {"swornGiftTrigger", &Holding<&FacadePlayerFields::ZevSwornGiftTrigger>},
    {"equipBookGiftTrigger", &Holding<&FacadePlayerFields::ZevEquipBookGiftTrigger>},

    // Gift list, orders and payment.
    {"GetGiftList", &Wrap<&ZevGetGiftList>},
    {"createBuyOrder", &Wrap<&CreateBuyOrder>},
    {"createOnlyOrder", &Wrap<&CreateOnlyOrder>},
    {"BuyGiftItem", &Wrap<&BuyGiftItem>},
    {"OnPay", &Wrap<&ZevPay, Shape::SuccessOnly>},
    {"OnSubmit", &Lookup<&OnSubmit>},
    {"GetPayItemMapID", &Lookup<&ZevGetPayItemMapID>},
    // Silver, power and sweep tokens.
    {"initBuySilver", &Wrap<&ZevInitBuySilver>},
    {"buySilver", &Wrap<&W::ZevBuySilver>},
    {"initBuyPower", &Wrap<&ZevInitBuyPower>},
    {"buyPower", &Wrap<&ZevBuyPower>},
    {"buySaodangling", &Wrap<&ZevBuySaodangling>},
    // Pay gifts, cards, the VIP gift and the first-pay gift.
    {"payGift", &Wrap<&ZevPayGift, Shape::NeverFails>},
    {"GetPayGift", &Wrap<&ZevGetPayGift>},
    {"InitLifeTimeCard", &Wrap<&InitLifeTimeCard, Shape::NeverFails>},
    {"RefreshLifeTimeCard", &Wrap<&RefreshLifeTimeCard>},
    {"GetLifeTimeCard", &Wrap<&GetLifeTimeCard>},
    {"GetLifeTimeCardGift", &Wrap<&GetLifeTimeCardGift>},
    {"initMonthCard", &Wrap<&ZevInitMonthCard, Shape::NeverFails>},
    {"refreshMonthCard", &Wrap<&ZevRefreshMonthCard>},
    {"GetMonthCard", &Wrap<&ZevGetMonthCard>},
    {"GetWelfareReward", &Wrap<&ZevGetWelfareReward>},
    {"initVIPGift", &Wrap<&ZevInitVIPGift, Shape::NeverFails>},
    {"rewardVIPGift", &Wrap<&ZevRewardVIPGift>},
    {"firstPayGift", &Wrap<&ZevFirstPayGift, Shape::NeverFails>},
    {"GetFirstPayGift", &Wrap<&ZevGetFirstPayGift>},
    {"GetMonthCardGift", &Wrap<&ZevGetMonthCardGift>},
};
} // namespace

std::span<const ScriptWrapper> ShopWrappers()
{
    // The array has static storage, so the returned span stays valid for the life of the program
    // and callers need not copy it.
    return Shop;
}
} // namespace zev::Client::Library
