// Gaining generals and souls: the look-for draws, the soul and horse hunts, summoning, the limited-time
// general, the tavern and the yin-yang bagua fostering. The initialising operations answer from what the
// main sync holds; each draw's reply is folded into the caches before the caller sees it.

#include "api/fold_steps.h"
#include "api/generals_api.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"

#include <utility>

namespace zev
{
using api::Answer;

namespace
{
using BaGuaResult = std::function<void(const Ref<ZevBaGuaLevelUpResp>&)>;

// For requests that have nothing to name: the limited-time general's init, the tavern's init and
// talk purchase, and the bagua init.
Ref<ServerAccept> EmptyAccept()
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = Text("");
    return req;
}

// The three bagua level-ups share their reply and its fold; the bagua state itself is not kept.
void SendBaGua(ZevHttpWrapper& facade, const char* url, Ref<ZevBaGuaLevelUpReq> req, BaGuaResult onFinished,
               ZevHttpWrapper::Action onError)
{
    // The lambda works on the facade it is handed as w and does not capture it, since the reply
    // comes later and the facade may not last that long. The other handlers here follow the same
    // pattern.
    auto handler = FoldWhileAlive<ZevBaGuaLevelUpResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBaGuaLevelUpResp>& reply)
        {
            // Items are the only part of the reply folded here; the caller reads the rest from the
            // reply itself.
            FoldItems(w.state, reply->packageItemsInfo);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevBaGuaLevelUpReq, ZevBaGuaLevelUpResp>(Text(url), std::move(req), std::move(handler),
                                                                   std::move(onError));
}
} // namespace

void ZevHttpWrapper::InitLookFor(std::function<void(const Ref<ZevLookForInitResp>&)> onFinished, Action onError)
{
    (void)onError; // answered from the main sync's state
    // No request goes out. The caller receives the facade's own record, which DoLookFor later
    // updates in place, so a window that keeps it sees the new values after a draw.
    Answer(onFinished, lookForInit);
}

void ZevHttpWrapper::DoLookFor(int32_t count, bool isSilver, std::function<void(const Ref<ZevLookForResp>&)> onFinished,
                               Action onError)
{
    auto req = MakeRef<ZevLookForReq>();
    req->count = count;
    req->isSilverLookFor = isSilver;
    auto handler = FoldWhileAlive<ZevLookForRespExt>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevLookForRespExt>& reply)
        {
            // The values are copied into the existing record instead of replacing it, so whoever
            // got it from InitLookFor stays up to date. The record must already be there. A reply
            // without this part leaves the old values standing.
            if (reply->initResp)
                w.lookForInit->CopyFrom(reply->initResp);
            // The player, the generals, the items and the draw count are all folded before the
            // answer, so a callback that reads the facade finds the state after the draw.
            FoldPlayer(w.state, reply->playerInfo);
            w.state.wuJCache->ZevUpdateWuJiangs(reply->infos);
            FoldItems(w.state, reply->packageItems);
            w.state.payCache->ZevUpdateLookForCount(reply->totalGoldLookForCount);
            // The wider reply exists for the folds; the caller is given only its inner draw
            // result.
            Answer(onFinished, reply->resp);
        });
    ZevHttpRequest<ZevLookForReq, ZevLookForRespExt>("DoLookFor", std::move(req), std::move(handler),
                                                     std::move(onError));
}

void ZevHttpWrapper::ZevInitLookForGift(std::function<void(const Ref<ZevLookForGiftResp>&)> onFinished, Action onError)
{
    (void)onError;
    // Answered from the pay cache without a request, so there is no failure to report through
    // onError.
    Answer(onFinished, state.payCache->lookForGiftResp);
}

void ZevHttpWrapper::DoHuntSoul(int32_t count, std::function<void(const Ref<ZevHuntSoulResp>&)> onFinished,
                                Action onError)
{
    auto req = MakeRef<ZevHuntSoulReq>();
    req->count = count;
    auto handler = FoldWhileAlive<ZevHuntSoulResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHuntSoulResp>& reply)
        {
            FoldPlayer(w.state, reply->playerInfo);
            // The souls won go to their own cache and not to the generals' one.
            w.state.fightSoulCache->ZevUpdateFightSouls(reply->addFightSouls);
            // Today's count and the hunt record are both kept in the pay cache, the one
            // ZevInitHuntSoulResp answers from. They are updated before the answer so that a
            // window reopened from the callback does not start from old figures.
            w.state.payCache->ZevUpdateHuntSoulCount(reply->todayHuntSoulCount);
            w.state.payCache->ZevUpdateHuntSoulResp(reply->resp);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevHuntSoulReq, ZevHuntSoulResp>("DoHuntSoul", std::move(req), std::move(handler),
                                                    std::move(onError));
}

void ZevHttpWrapper::DoHuntHorse(int32_t count, std::function<void(const Ref<ZevHuntHorseResp>&)> onFinished,
                                 Action onError)
{
    auto req = MakeRef<ZevHuntHorseReq>();
    req->count = count;
    auto handler = FoldWhileAlive<ZevHuntHorseResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevHuntHorseResp>& reply)
        {
            // Unlike the soul hunt, this folds only the player and the hunt record. Whatever else
            // the reply brings is left for the caller, who receives it whole.
            FoldPlayer(w.state, reply->playerInfo);
            w.state.payCache->ZevUpdateHuntHorseResp(reply->resp);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevHuntHorseReq, ZevHuntHorseResp>("DoHuntHorse", std::move(req), std::move(handler),
                                                      std::move(onError));
}

void ZevHttpWrapper::ZevInitHuntSoulResp(std::function<void(const Ref<ZevHuntSoulInitResp>&)> onFinished)
{
    // Answered from the cache with no request, which is why there is no error callback to pass.
    Answer(onFinished, state.payCache->huntSoulInitResp);
}

void ZevHttpWrapper::ZevInitHuntHorseResp(std::function<void(const Ref<ZevHuntHorseInitResp>&)> onFinished)
{
    Answer(onFinished, state.payCache->huntHorseInitResp);
}

void ZevHttpWrapper::ZevInitSummon(std::function<void(const List<Ref<WuJiangBase>>&)> onFinished, Action onError)
{
    (void)onError;
    // The list is not narrowed here to those with enough souls; ZevCanSummonWuJiang holds that
    // test.
    Answer(onFinished, ZevGetSummonWuJiangs());
}

void ZevHttpWrapper::ZevSummonWuJiang(const Text& name, SuccessAction onFinished, Action onError)
{
    auto req = MakeRef<ZevSummonReq>();
    req->name = name;
    auto handler = FoldWhileAlive<ZevSummonResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevSummonResp>& reply)
        {
            // The general is folded without looking at the success flag, and the flag is all the
            // caller receives. A caller that wants the general itself must read it from the cache.
            FoldGeneral(w.state, reply->wuJiangBase);
            Answer(onFinished, reply->success);
        });
    ZevHttpRequest<ZevSummonReq, ZevSummonResp>("SummonWuJiang", std::move(req), std::move(handler),
                                                std::move(onError));
}

void ZevHttpWrapper::ZevInitLimitWuJiang(std::function<void(const Ref<ZevLimitWuJiangResp>&)> onFinished,
                                         Action onError)
{
    auto handler = FoldWhileAlive<ZevLimitWuJiangResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevLimitWuJiangResp>& reply)
        {
            // The cache takes the reply first and the caller is then given the cache's record, not
            // the reply. The window thus works from the same state that the later draws and
            // rewards update.
            w.state.limitWuJiangCache->ZevUpdateLimitWuJiangResp(reply);
            Answer(onFinished, w.state.limitWuJiangCache->resp);
        });
    // A read, yet not replayed like the draws that follow it: kept as the server expects.
    ZevHttpRequest<ServerAccept, ZevLimitWuJiangResp>("InitLimitWuJiang", EmptyAccept(), std::move(handler),
                                                      std::move(onError), RequestFlags{.retry = false});
}

void ZevHttpWrapper::ZevStartLimitWuJiang(bool isOne,
                                          std::function<void(const Ref<ZevStartLimitWuJiangResp>&)> onFinished,
                                          Action onError)
{
    auto req = MakeRef<ZevStartLimitWuJiangReq>();
    req->isOne = isOne;
    auto handler = FoldWhileAlive<ZevStartLimitWuJiangResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevStartLimitWuJiangResp>& reply)
        {
            // All four folds stand before the broadcast, so a listener that reads generals, items
            // or the limited-time record finds them as current as the player.
            FoldPlayer(w.state, reply->playerInfo);
            w.state.wuJCache->ZevUpdateWuJiangs(reply->infos);
            FoldItems(w.state, reply->packageItems);
            w.state.limitWuJiangCache->ZevUpdateLimitWuJiangResp(reply->resp);
            // Listeners see the new player record before the window does.
            if (auto* bus = MsgCenter::instance())
                bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
            // The reply's own record is swapped for the cached one, so the window gets the state
            // as the cache holds it after the update. The swap must follow the update above, or
            // the caller would be handed the state from before the draw.
            reply->resp = w.state.limitWuJiangCache->resp;
            Answer(onFinished, reply);
        });
    // Only retry is set; the other request flags keep their defaults. DoLookFor and the two hunts
    // pass no flags at all.
    ZevHttpRequest<ZevStartLimitWuJiangReq, ZevStartLimitWuJiangResp>(
        "StartLimitWuJiang", std::move(req), std::move(handler), std::move(onError), RequestFlags{.retry = false});
}

void ZevHttpWrapper::ZevRewardLimitWuJiang(int32_t limitWuJiangCount,
                                           std::function<void(const Ref<ZevRewardLimitWuJiangResp>&)> onFinished,
                                           Action onError)
{
    auto req = MakeRef<ZevRewardLimitWuJiangReq>();
    req->limitWuJiangCount = limitWuJiangCount;
    auto handler = FoldWhileAlive<ZevRewardLimitWuJiangResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardLimitWuJiangResp>& reply)
        {
            FoldPlayer(w.state, reply->playerInfo);
            w.state.wuJCache->ZevUpdateWuJiangs(reply->infos);
            FoldItems(w.state, reply->packageItems);
            // A claim updates just the reward item in the limited-time cache, where a draw hands
            // that cache a whole record. The caller who needs the full state must take it from the
            // cache.
            w.state.limitWuJiangCache->ZevUpdateRewardItem(reply->item);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevRewardLimitWuJiangReq, ZevRewardLimitWuJiangResp>(
        "RewardLimitWuJiang", std::move(req), std::move(handler), std::move(onError), RequestFlags{.retry = false});
}

void ZevHttpWrapper::ZevInitTavernInvite(std::function<void(const Ref<ZevTavernInviteResp>&)> onFinished,
                                         Action onError)
{
    // Nothing is folded, so the tavern's state lives only in the reply and the caller has to keep
    // it for as long as it is needed.
    auto handler = FoldWhileAlive<ZevTavernInviteResp>(
        *this, [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevTavernInviteResp>& reply)
        { Answer(onFinished, reply); });
    ZevHttpRequest<ServerAccept, ZevTavernInviteResp>("initJiuGuanInfo", EmptyAccept(), std::move(handler),
                                                      std::move(onError));
}

void ZevHttpWrapper::ZevRefreshTavern(const Text& typeId, std::function<void(const Ref<TavernRefreshResp>&)> onFinished,
                                      Action onError)
{
    auto req = MakeRef<TavernRefreshReq>();
    req->typeId = typeId;
    auto handler = FoldWhileAlive<TavernRefreshResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<TavernRefreshResp>& reply)
        {
            // Only the player is folded; the refreshed tavern data stays in the reply for the
            // caller.
            FoldPlayer(w.state, reply->playerInfo);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<TavernRefreshReq, TavernRefreshResp>("jiuGuanRefreshEvent", std::move(req), std::move(handler),
                                                        std::move(onError));
}

void ZevHttpWrapper::ZevTavernTalk(const Ref<TavernItem>& item,
                                   std::function<void(const Ref<ZevRewardTavernResp>&)> onFinished, Action onError)
{
    auto req = MakeRef<TavernReq>();
    // A null item sends an empty id instead of being dereferenced, and the handler checks the item
    // again before using it.
    req->id = item ? item->uuId : Text("");
    // The item is captured because the reply has to be matched against it. Holding the reference
    // also keeps the item alive until the answer comes, even if the window lets go of it.
    auto handler = FoldWhileAlive<ZevRewardTavernResp>(
        *this,
        [item, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardTavernResp>& reply)
        {
            // These three folds run for every talk, whatever its event; the step after them is an
            // extra one for a single kind of event.
            FoldPlayer(w.state, reply->playerInfo);
            FoldItems(w.state, reply->packageItems);
            FoldGeneral(w.state, reply->wuJangBase);
            // The decision rests on the item the caller passed in, while the detail to merge comes
            // from the reply's copy of it, since the passed item dates from before the talk.
            if (item && item->eventId == 5)
            {
                // The search goes by uuId and skips null entries: for a talked item "a" and reply
                // items null, "b", "a", the third is taken and the loop stops. It stays null when
                // the reply has no tavern or no entry with that id.
                Ref<TavernItem> talked;
                if (reply->tarvernResp)
                    for (const auto& e : reply->tarvernResp->items)
                        if (e && e->uuId == item->uuId)
                        {
                            talked = e;
                            break;
                        }
                // A miss is logged and not treated as a failure, because the player and the items
                // are already folded and the caller still has to be answered below.
                if (talked)
                    FoldDetail(w.state, talked->detail, "jiuGuanTalk");
                else
                    LogWarning("\"jiuGuanTalk\": the talked item is not in the reply's tavern; no general merged");
            }
            Answer(onFinished, reply);
        });
    ZevHttpRequest<TavernReq, ZevRewardTavernResp>("jiuGuanTalk", std::move(req), std::move(handler),
                                                   std::move(onError));
}

void ZevHttpWrapper::ZevBuyTavernChatCount(std::function<void(const Ref<ZevBuyTavernCountResp>&)> onFinished,
                                           Action onError)
{
    auto handler = FoldWhileAlive<ZevBuyTavernCountResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevBuyTavernCountResp>& reply)
        {
            // The bought talks are not cached here; the caller finds them in the reply, while the
            // player record is brought up to date first.
            FoldPlayer(w.state, reply->playerInfo);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ServerAccept, ZevBuyTavernCountResp>("jiuGuanTalkVipBuy", EmptyAccept(), std::move(handler),
                                                        std::move(onError));
}

void ZevHttpWrapper::ZevInitBaGuaYinYang(std::function<void(const Ref<ZevBaGuaYinYangInitResp>&)> onFinished,
                                         Action onError)
{
    // Passed straight through: the bagua state is not cached, so each opening of the window has to
    // ask again.
    auto handler = FoldWhileAlive<ZevBaGuaYinYangInitResp>(
        *this, [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevBaGuaYinYangInitResp>& reply)
        { Answer(onFinished, reply); });
    ZevHttpRequest<ServerAccept, ZevBaGuaYinYangInitResp>("initYybgFoster", EmptyAccept(), std::move(handler),
                                                          std::move(onError));
}

void ZevHttpWrapper::ZevLevelUpBaGua(int32_t id, const Text& yaoshuiName, int32_t level,
                                     std::function<void(const Ref<ZevBaGuaLevelUpResp>&)> onFinished, Action onError)
{
    // This form sends all three fields, whereas the two below send only the id.
    auto req = MakeRef<ZevBaGuaLevelUpReq>();
    req->id = id;
    req->yaoshuiName = yaoshuiName;
    req->level = level;
    SendBaGua(*this, "yybgLevelup", std::move(req), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevLevelUpBaGuaOnce(int32_t id, std::function<void(const Ref<ZevBaGuaLevelUpResp>&)> onFinished,
                                         Action onError)
{
    // The yaoshuiName and level fields keep the message's defaults. What sets this request apart
    // from the automatic one is its request name alone, so the two names must not be mixed up.
    auto req = MakeRef<ZevBaGuaLevelUpReq>();
    req->id = id;
    SendBaGua(*this, "yybgAutoLevelOnce", std::move(req), std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevLevelUpBaGuaAuto(int32_t id, std::function<void(const Ref<ZevBaGuaLevelUpResp>&)> onFinished,
                                         Action onError)
{
    // The same message as for the single automatic step, under another request name. The reply is
    // handled by the same fold, so a change there affects all three level-ups.
    auto req = MakeRef<ZevBaGuaLevelUpReq>();
    req->id = id;
    SendBaGua(*this, "yybgAutoLevelup", std::move(req), std::move(onFinished), std::move(onError));
}

List<Ref<WuJiangBase>> ZevHttpWrapper::ZevGetSummonWuJiangs() const
{
    // The qualified name selects the free function of the namespace, which takes the facade as its
    // argument.
    return zev::ZevGetAllWuJiangs(*this);
}

bool ZevHttpWrapper::ZevCanSummonWuJiang() const
{
    // Entries that are already generals do not count, and reaching the needed number is enough:
    // with soulRescruit at 30, a soulCount of 30 passes and 29 does not. The loop stops at the
    // first match, since callers only learn whether there is one.
    for (const auto& wuJiang : state.wuJCache->wuJiangs)
        if (wuJiang && !wuJiang->isWuJiang && wuJiang->soulCount >= wuJiang->soulRescruit)
            return true;
    // Also the result for an empty cache, or one in which every entry is already a general.
    return false;
}
} // namespace zev
