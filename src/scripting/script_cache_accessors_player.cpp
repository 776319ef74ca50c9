// Cache accessors for scripts: gifts, cards and purchases, mail, sign-in, PVP, tasks and fight souls.
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/challenge_caches.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/zone.h"
#include "scripting/http_adapter_bindings.h"
#include "scripting/script_cache_accessor_adapter.h"

namespace zev::Client::Library
{
namespace
{
using namespace accessors;
using S = PlayerState;

/// A record of one kind of the pay cache, from bytes, through the cache's own operation.
template <class T, class R, R (ZevPayCache::*Op)(const Ref<T>&)> void Pay(AdapterClass& cls, const char* name)
{
    // Op is a template constant, so the lambda needs no capture. The inner parentheses are
    // required because a call binds tighter than the member-pointer operator, and the cache is
    // dereferenced first to apply it. The explicit result type covers both uses: with R as void,
    // returning a void expression is still valid.
    FromBytes<T, R>(cls, name, [](S& s, const Ref<T>& r) -> R { return ((*s.payCache).*Op)(r); });
}

// Shorthand for operations that return the same record type they accept. PayRecord<BuyResp,
// &P::ZevUpdateBuyPower> becomes Pay with T as BuyResp and R as Ref<BuyResp>. An operation with
// another return type doesn't match the Op parameter and fails to compile, so a wrong pairing of
// record and method shows up at build time.
template <class T, Ref<T> (ZevPayCache::*Op)(const Ref<T>&)> void PayRecord(AdapterClass& cls, const char* name)
{
    Pay<T, Ref<T>, Op>(cls, name);
}

// A table of record type, cache operation and script name. A new pay record needs one line:
// PayRecord when the operation returns the record, Pay when it returns nothing.
void BindPayRecords(AdapterClass& cls)
{
    using P = ZevPayCache;
    PayRecord<ZevPayGiftResp, &P::ZevUpdatePayGiftResp>(cls, "updatePayGiftResp");
    PayRecord<ZevLookForGiftResp, &P::ZevUpdateLookForGiftResp>(cls, "updateLookForGiftResp");
    PayRecord<ZevHuntSoulGiftResp, &P::ZevUpdateHuntSoulGiftResp>(cls, "updateHuntSoulGiftResp");
    PayRecord<ZevPayDayGiftResp, &P::ZevUpdatePayDayGiftResp>(cls, "updatePayDayGiftResp");
    PayRecord<ZevOnlineGiftResp, &P::ZevUpdateOnlineGiftResp>(cls, "updateOnlineGiftResp");
    PayRecord<ZevCaiShenResp, &P::ZevUpdateCaiShenResp>(cls, "updateCaiShenResp");
    // The script name keeps the "Zev" prefix here, unlike its neighbours. It's a literal that
    // callers have to match, so making it uniform would change the script interface.
    PayRecord<ZevJuBaoPenResp, &P::ZevUpdateJuBaoPenResp>(cls, "ZevUpdateJuBaoPenResp");
    PayRecord<ZevBuySilver, &P::ZevUpdateBuySilver>(cls, "updateBuySilver");
    // The general BuyResp record is used for the power purchase, while the silver purchase above
    // has a type of its own.
    PayRecord<BuyResp, &P::ZevUpdateBuyPower>(cls, "updateBuyPower");
    PayRecord<ZevCallOutGiftResp, &P::ZevUpdateCallOutGift>(cls, "updateCallOutGift");
    PayRecord<ZevFirstPayGiftResp, &P::ZevUpdateFirstPayGift>(cls, "updateFirstPayGift");
    PayRecord<ZevVIPGiftResp, &P::ZevUpdateVIPGiftResp>(cls, "updateVIPGiftResp");
    PayRecord<ZevLevelGiftResp, &P::ZevUpdateLevelGiftResp>(cls, "updateLevelGiftResp");
    PayRecord<ZevLoginGiftResp, &P::ZevUpdateLoginGiftResp>(cls, "updateLoginGiftResp");
    PayRecord<ZevFightRewardResp, &P::ZevUpdateFightRewardResp>(cls, "updateFightRewardResp");
    PayRecord<ZevDailyPayGiftResp, &P::ZevUpdateDailyPayGiftResp>(cls, "updateDailyPayGiftResp");
    PayRecord<ZevSpendGoldGiftResp, &P::ZevUpdateSpendGoldGiftResp>(cls, "updateSpendGoldGiftResp");
    // These four operations return void, so they go through Pay with R spelled out. PayRecord
    // would reject them because it expects a Ref<T> result.
    Pay<ZevDayPayLittleResp, void, &P::ZevUpdateDayPayLittleResp>(cls, "UpdateDayPayLittleResp");
    Pay<ZevLeiJiLoginGiftResp, void, &P::ZevUpdateLeiJiLoginGiftResp>(cls, "ZevUpdateLeiJiLoginGiftResp");
    // Updates one item, where updateLevelGiftResp above takes the whole response. The fight reward
    // below has the same pair of entries.
    Pay<ZevLevelGiftItem, void, &P::ZevUpdateLevelGiftItem>(cls, "updateLevelGiftItem");
    Pay<ZevFightRewardItem, void, &P::ZevUpdateFightRewardItem>(cls, "updateFightRewardItem");
    // Reads take no payload, so they use Direct with just the state. They give a script the record
    // later on, without it having kept the result of the update call.
    Direct<Ref<ZevBuySilver>>(cls, "getBuySilver", [](S& s) { return s.payCache->ZevGetBuySilver(); });
    Direct<Ref<BuyResp>>(cls, "getBuyPower", [](S& s) { return s.payCache->ZevGetBuyPower(); });
    // The script name is "gCallOutGift", not "getCallOutGift" as the two lines above would
    // suggest.
    Direct<Ref<ZevCallOutGiftResp>>(cls, "gCallOutGift", [](S& s) { return s.payCache->GetCallOutGift(); });
}

// Holds the pay entries that don't fit the PayRecord table: gifts by kind, cards, counters, growth
// funds and getters. Some could be written with Pay as well, since they do no more than forward
// one decoded record.
void BindPay(AdapterClass& cls)
{
    // The records share payCache and the adapter class with the entries below. Many names differ
    // only in a suffix, such as updatePayGiftResp there and updatePayGift here, and they decode
    // different types.
    BindPayRecords(cls);
    Direct<void>(cls, "payCacheClear", [](S& s) { s.payCache->ZevClear(); });
    FromBytes<ZevGiftItem, void>(cls, "updateGift",
                                 [](S& s, const Ref<ZevGiftItem>& r) { s.payCache->ZevUpdateGift(r); });
    // The one byte-list entry in this file that gives something back: the script receives the list
    // the cache returns, where the others return void.
    FromByteList<ZevGiftItem, List<Ref<ZevGiftItem>>>(
        cls, "updateGifts", [](S& s, const List<Ref<ZevGiftItem>>& r) { return s.payCache->ZevUpdateGifts(r); });
    // The seven entries from here to updatePayDayTotalGift all decode ZevHuoDongGift. A lambda
    // calling the wrong gift method would compile without complaint, so compare script name and
    // cache method by eye when copying one.
    FromBytes<ZevHuoDongGift, Ref<ZevHuoDongGift>>(
        cls, "updatePayGift", [](S& s, const Ref<ZevHuoDongGift>& r) { return s.payCache->ZevUpdatePayGift(r); });
    FromBytes<ZevHuoDongGift, Ref<ZevHuoDongGift>>(cls, "updateLookForGift",
                                                   [](S& s, const Ref<ZevHuoDongGift>& r)
                                                   { return s.payCache->ZevUpdateLookForGift(r); });
    FromBytes<ZevHuoDongGift, Ref<ZevHuoDongGift>>(cls, "updateHuntSoulGift",
                                                   [](S& s, const Ref<ZevHuoDongGift>& r)
                                                   { return s.payCache->ZevUpdateHuntSoulGift(r); });
    FromBytes<ZevHuoDongGift, Ref<ZevHuoDongGift>>(
        cls, "updatePayDayGift", [](S& s, const Ref<ZevHuoDongGift>& r) { return s.payCache->ZevUpdatePayDayGift(r); });
    FromBytes<ZevHuoDongGift, Ref<ZevHuoDongGift>>(cls, "updateDailyPayGift",
                                                   [](S& s, const Ref<ZevHuoDongGift>& r)
                                                   { return s.payCache->ZevUpdateDailyPayGift(r); });
    FromBytes<ZevHuoDongGift, Ref<ZevHuoDongGift>>(cls, "updateSpendGoldGift",
                                                   [](S& s, const Ref<ZevHuoDongGift>& r)
                                                   { return s.payCache->ZevUpdateSpendGoldGift(r); });
    // Unlike the six gift entries above, the total gift returns nothing to the script.
    FromBytes<ZevHuoDongGift, void>(cls, "updatePayDayTotalGift",
                                    [](S& s, const Ref<ZevHuoDongGift>& r)
                                    { s.payCache->ZevUpdatePayDayTotalGift(r); });
    // The record returned here can also be read later through getMonthCard. The lifetime card
    // below has the same pair of update and getter.
    FromBytes<ZevMonthCardResp, Ref<ZevMonthCardResp>>(
        cls, "updateMonthCard", [](S& s, const Ref<ZevMonthCardResp>& r) { return s.payCache->ZevUpdateMonthCard(r); });
    FromBytes<LifeTimeCardResp, Ref<LifeTimeCardResp>>(cls, "updateLifeTimeCard",
                                                       [](S& s, const Ref<LifeTimeCardResp>& r)
                                                       { return s.payCache->UpdateLifeTimeCard(r); });
    FromBytes<ZevVIPLevelGiftResp, Ref<ZevVIPLevelGiftResp>>(cls, "updateVIPLevelGiftResp",
                                                             [](S& s, const Ref<ZevVIPLevelGiftResp>& r)
                                                             { return s.payCache->ZevUpdateVIPLevelGiftResp(r); });
    // Changes one item of the VIP level gifts, so a script doesn't have to supply the complete
    // response again.
    FromBytes<ZevVIPLevelGiftItem, void>(cls, "updateVIPLevelGiftItem",
                                         [](S& s, const Ref<ZevVIPLevelGiftItem>& r)
                                         { s.payCache->ZevUpdateVIPLevelGiftItem(r); });
    // Expects the hunt-soul init response. The similarly named updateHuntSoulGiftResp takes
    // ZevHuntSoulGiftResp, a different message, and this name starts with a capital "U".
    FromBytes<ZevHuntSoulInitResp, void>(cls, "UpdateHuntSoulResp",
                                         [](S& s, const Ref<ZevHuntSoulInitResp>& r)
                                         { s.payCache->ZevUpdateHuntSoulResp(r); });
    // The hunt-horse record itself, which the main sync alone would fill otherwise.
    FromBytes<ZevHuntHorseInitResp, void>(cls, "UpdateHuntHorseResp",
                                          [](S& s, const Ref<ZevHuntHorseInitResp>& r)
                                          { s.payCache->ZevUpdateHuntHorseResp(r); });
    // Told apart by their argument: bytes of the record, or the received flag.
    FromBytes<CreateRoleRewardResp, Ref<CreateRoleRewardResp>>(cls, "updateCreateRoleGift",
                                                               [](S& s, const Ref<CreateRoleRewardResp>& r)
                                                               { return s.payCache->UpdateCreateRoleGift(r); });
    // The bool parameter selects the other C++ overload of UpdateCreateRoleGift. Both
    // registrations have to stay available under the one name, and both return the record, so a
    // script can treat the result alike whichever form it calls.
    Direct<Ref<CreateRoleRewardResp>, bool>(
        cls, "updateCreateRoleGift", [](S& s, bool received) { return s.payCache->UpdateCreateRoleGift(received); });
    // The count is forwarded unchanged. Any limit on its value has to come from the script or from
    // the cache, not from this binding.
    Direct<void, int32_t>(cls, "updateLookForCount", [](S& s, int32_t v) { s.payCache->ZevUpdateLookForCount(v); });
    Direct<void, int32_t>(cls, "updateHuntSoulCount", [](S& s, int32_t v) { s.payCache->ZevUpdateHuntSoulCount(v); });
    // Growth funds are looked up by a text id, where the other finds in these bindings use
    // numbers. There can be several funds, which is why this takes a key while getters such as
    // getMonthCard take none.
    Direct<Ref<ZevGrowthFundResp>, const Text&>(
        cls, "findGrowthFundResp", [](S& s, const Text& id) { return s.payCache->ZevFindGrowthFundResp(id); });
    // One fund per call here, a list of them in the next entry. Neither returns a record, so a
    // script reads a fund back with findGrowthFundResp.
    FromBytes<ZevGrowthFundResp, void>(cls, "updateGrowthFund",
                                       [](S& s, const Ref<ZevGrowthFundResp>& r) { s.payCache->UpdateGrowthFund(r); });
    FromByteList<ZevGrowthFundResp, void>(cls, "updateGrowthFunds",
                                          [](S& s, const List<Ref<ZevGrowthFundResp>>& r)
                                          { s.payCache->ZevUpdateGrowthFunds(r); });
    Direct<Ref<ZevMonthCardResp>>(cls, "getMonthCard", [](S& s) { return s.payCache->ZevGetMonthCard(); });
    Direct<Ref<LifeTimeCardResp>>(cls, "getLifeTimeCard", [](S& s) { return s.payCache->getLifeTimeCard(); });
    Direct<Ref<ZevFirstPayGiftResp>>(cls, "getFirstPayGift", [](S& s) { return s.payCache->ZevGetFirstPayGift(); });
    Direct<Ref<ZevVIPGiftResp>>(cls, "getVIPGiftResp", [](S& s) { return s.payCache->ZevGetVIPGiftResp(); });
}

// Binds three independent caches. The sign-in part differs from the usual pattern, because one of
// its names takes either bytes alone or a day followed by bytes.
void BindMailSignPvp(AdapterClass& cls)
{
    Direct<void>(cls, "mailCacheClear", [](S& s) { s.mailCache->Clear(); });
    // Returns the cache's mail record to the script. The list form below returns nothing.
    FromBytes<ZevPlayerMailDetail, Ref<ZevPlayerMailDetail>>(
        cls, "updateMail", [](S& s, const Ref<ZevPlayerMailDetail>& r) { return s.mailCache->ZevUpdateMail(r); });
    FromByteList<ZevPlayerMailDetail, void>(
        cls, "updateMails", [](S& s, const List<Ref<ZevPlayerMailDetail>>& r) { s.mailCache->ZevUpdateMails(r); });
    Direct<void>(cls, "signCacheClear", [](S& s) { s.signCache->ZevClear(); });
    // First form of this name: bytes of a complete SignInitResp, with the resulting record
    // returned.
    FromBytes<SignInitResp, Ref<SignInitResp>>(cls, "updateSignInitResp",
                                               [](S& s, const Ref<SignInitResp>& r)
                                               { return s.signCache->ZevUpdateSignInitResp(r); });
    // Second form of the same name, told apart by its leading day argument. It's registered by
    // hand because its signature mixes a plain value with a byte payload, while the helpers used
    // here take either plain values or bytes. Unlike the first form it returns nothing.
    cls.Function("updateSignInitResp", std::function<void(HttpAdapter&, int32_t, Bytes)>(
                                           [](HttpAdapter& a, int32_t day, Bytes data)
                                           {
                                               // The payload is a SignResp, not the SignInitResp of
                                               // the other form, so the day argument also changes
                                               // how the bytes are read. Decoding comes first, so
                                               // if it throws, the cache hasn't been called yet.
                                               const Ref<SignResp> reply = Decode<SignResp>(data);
                                               // The state is fetched through the adapter on each
                                               // call, not held from the time of binding, so the
                                               // update goes to whatever state the facade returns
                                               // at that moment.
                                               a.Facade().State().signCache->ZevUpdateSignInitResp(day, reply);
                                           }));
    FromBytes<TotalSignReward, void>(cls, "updateTotalSignReward",
                                     [](S& s, const Ref<TotalSignReward>& r)
                                     { s.signCache->ZevUpdateTotalSignReward(r); });
    Direct<void>(cls, "pvpCacheClear", [](S& s) { s.pvpCache->Clear(); });
    FromBytes<ZevPVPInfo, Ref<ZevPVPInfo>>(
        cls, "updatePvpInfo", [](S& s, const Ref<ZevPVPInfo>& r) { return s.pvpCache->ZevUpdatePvpInfo(r); });
    // One formation per call, which replaces neither the info record's own entry above nor its
    // type: updatePvpInfo decodes ZevPVPInfo, this one ZevFormation.
    FromBytes<ZevFormation, void>(cls, "updatePVPFormation",
                                  [](S& s, const Ref<ZevFormation>& r) { s.pvpCache->ZevUpdateFormation(r); });
    // Uses the same ZevRewardRecord type as the moWang and xianRen entries, but feeds pvpCache.
    // The prefix in the name tells the caches apart.
    FromByteList<ZevRewardRecord, void>(cls, "pvpAddRewardRecords",
                                        [](S& s, const List<Ref<ZevRewardRecord>>& r)
                                        { s.pvpCache->ZevAddRewardRecords(r); });
}

// Task entries accept bytes, while the fight-soul entries also let a script read, find and remove
// records, and pass a list of record objects back in.
void BindTasksSouls(AdapterClass& cls)
{
    Direct<void>(cls, "taskCacheClear", [](S& s) { s.taskCache->Clear(); });
    FromBytes<ZevTaskContent, Ref<ZevTaskContent>>(cls, "updateTaskContent",
                                                   [](S& s, const Ref<ZevTaskContent>& r)
                                                   { return s.taskCache->ZevUpdateTaskContent(r); });
    // Forwards to the cache's add operation with a whole list, where updateTaskContent handles one
    // record and returns it.
    FromByteList<ZevTaskContent, void>(
        cls, "addTaskContents", [](S& s, const List<Ref<ZevTaskContent>>& r) { s.taskCache->ZevAddTaskContents(r); });
    Direct<void>(cls, "fightSoulCacheClear", [](S& s) { s.fightSoulCache->Zevclear(); });
    // The cache's count (souls not of type 6) goes back to the script: it asks for nothing else.
    Direct<int32_t>(cls, "fightSoulCacheSize", [](S& s) { return s.fightSoulCache->Zevsize(); });
    // Hands over the cache's items as a collection. Don't assume its length equals
    // fightSoulCacheSize, since that count leaves out souls of type 6.
    Direct<std::vector<Ref<FightSoulItem>>>(cls, "getFightSoulItems",
                                            [](S& s) { return s.fightSoulCache->ZevgetFightSoulItems(); });
    // Lookup and the removal below take the same kind of int32_t id. Removal reports nothing back,
    // so a script that needs the record has to find it before removing it.
    Direct<Ref<FightSoulItem>, int32_t>(cls, "findFightSoul",
                                        [](S& s, int32_t id) { return s.fightSoulCache->ZevfindFightSoul(id); });
    Direct<void, int32_t>(cls, "removeFightSoul", [](S& s, int32_t id) { s.fightSoulCache->ZevremoveFightSoul(id); });
    FromBytes<FightSoulItem, void>(cls, "updateFightSoul",
                                   [](S& s, const Ref<FightSoulItem>& r) { s.fightSoulCache->ZevUpdateFightSoul(r); });
    // Takes serialized souls and ends in ZevUpdateFightSouls, the same cache method as
    // updateFightSoulList below.
    FromByteList<FightSoulItem, void>(cls, "updateFightSouls",
                                      [](S& s, const List<Ref<FightSoulItem>>& r)
                                      { s.fightSoulCache->ZevUpdateFightSouls(r); });
    // For a script that already holds FightSoulItem objects: Direct passes the list on as it is,
    // with no byte decoding. The separate name makes the choice between bytes and objects
    // explicit.
    Direct<void, const List<Ref<FightSoulItem>>&>(cls, "updateFightSoulList",
                                                  [](S& s, const List<Ref<FightSoulItem>>& r)
                                                  { s.fightSoulCache->ZevUpdateFightSouls(r); });
}
} // namespace

// Entry point for the player-related accessors, and the one function here visible outside the
// file. The three binders register different names on the same class, so their order doesn't
// matter. The two forms of updateCreateRoleGift and of updateSignInitResp each stay within a
// single binder.
void BindPlayerCacheAccessors(AdapterClass& cls)
{
    BindPay(cls);
    BindMailSignPvp(cls);
    BindTasksSouls(cls);
}
} // namespace zev::Client::Library
