// The king mode: the client caches the formations it sent, not what the server answers.

#include "api/modes/king_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/mode_request.h"
#include "api/reward_table.h"
#include "gamedata/state/arena_caches.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/arena.h"

#include <utility>

namespace zev
{
using mode_request::Answer;
using mode_request::PassThrough;
using mode_request::Send;

namespace
{
// A reply may come without a king record; the cache then keeps the one it has. The purchase, the
// cooldown reset and the battle end go through here.
void CopyKingInfo(ZevHttpWrapper& f, const Ref<ZevWangZheInfo>& info)
{
    if (info)
        FacadeState(f).wangZheCache->ZevUpdateInfo(info);
}

// What a king request carries: the formations when they changed, an empty list otherwise.
List<Ref<ZevFormation>> SentFormations(const List<Ref<ZevFormation>>& formations, bool changed)
{
    // The list is always a new one, so formations the caller adds or removes later change neither
    // the request nor what is cached from it. A null input gives an empty list, never a null one.
    auto sent = List<Ref<ZevFormation>>::New();
    if (changed && !formations.IsNull())
        for (const auto& formation : formations)
            sent.Add(formation);
    return sent;
}
} // namespace

void ZevwangzheChangeFormation(ZevHttpWrapper& facade, const List<Ref<ZevFormation>>& formations,
                               std::function<void(bool)> onFinished, PvpAction onError)
{
    // Three outcomes reach the caller as one bool: a reply with success gives true, a refusal or a
    // missing reply gives false. Only the first touches the cache.
    auto req = MakeRef<ZevWangZheChangeFormationReq>();
    req->formations = SentFormations(formations, true);
    // `sent` is taken from the request while the fold is built, which must happen before the
    // request is moved into Send.
    std::function<void(ZevHttpWrapper&, const Ref<ZevWangZheChangeFormationResp>&)> fold =
        [onFinished = std::move(onFinished), sent = req->formations](ZevHttpWrapper& f,
                                                                     const Ref<ZevWangZheChangeFormationResp>& reply)
    {
        const bool success = reply && reply->success;
        // The cache is written before the answer, so a callback that redraws the screen already
        // reads the new formations.
        if (success)
            FacadeState(f).wangZheCache->ZevUpdateFormation(sent);
        Answer(onFinished, success);
    };
    Send<ZevWangZheChangeFormationReq, ZevWangZheChangeFormationResp>(
        facade, Requests::WangZheChangeFormation, std::move(req), std::move(fold), std::move(onError));
}

void ZevLoadWangZheRank(ZevHttpWrapper& facade, std::function<void(int32_t)> onFinished, PvpAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevWangZheRank>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevWangZheRank>& reply)
    {
        // Without a reply the caller hears the rank already held and nothing is written. With 12
        // held, a reply of 9 stores and answers 9, while a missing reply answers 12.
        const int32_t rank = reply ? reply->rank : FacadeState(f).wangZheCache->wangZheInfo->info->rank;
        if (reply)
            FacadeState(f).wangZheCache->ZevUpdateRank(rank);
        Answer(onFinished, rank);
    };
    Send<ServerAccept, ZevWangZheRank>(facade, Requests::LoadWangZheRank, MakeRef<ServerAccept>(), std::move(fold),
                                       std::move(onError));
}

void ZevBuyWangZheCount(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, PvpAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevBuyWangZheResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevBuyWangZheResp>& reply)
    {
        // Only a missing reply skips the folding. A refused purchase still brings its king and
        // player records into the state, and the caller then hears false.
        if (!reply)
        {
            Answer(onFinished, false);
            return;
        }
        // Both records are stored before the answer, so the callback sees the new state of the
        // king record and of the player together.
        CopyKingInfo(f, reply->wangZheInfo);
        FoldPlayer(FacadeState(f), reply->playerInfo);
        Answer(onFinished, reply->success);
    };
    // Its table allows the replay, unlike the arena purchase.
    Send<ServerAccept, ZevBuyWangZheResp>(facade, Requests::BuyWangZheCount, MakeRef<ServerAccept>(), std::move(fold),
                                          std::move(onError));
}

void ZevWangZheResetCD(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, PvpAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevWangZheResetCDResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevWangZheResetCDResp>& reply)
    {
        // The same rule as for the purchase: `success` decides what the caller hears, not whether
        // the records are stored.
        if (!reply)
        {
            Answer(onFinished, false);
            return;
        }
        FoldPlayer(FacadeState(f), reply->playerInfo);
        CopyKingInfo(f, reply->wangZheInfo);
        Answer(onFinished, reply->success);
    };
    Send<ServerAccept, ZevWangZheResetCDResp>(facade, Requests::WangZheResetCD, MakeRef<ServerAccept>(),
                                              std::move(fold), std::move(onError));
}

void ZevLoadOpp(ZevHttpWrapper& facade, const List<Ref<ZevFormation>>& formations, bool changed,
                PvpAnswer<ZevSelectWangZheOppResp> onFinished, PvpAction onError)
{
    auto req = MakeRef<ZevWangZheSelectOppReq>();
    // The flag travels with the list, so an empty list sent with the flag off can be told from a
    // changed line-up that is empty.
    req->changeFormation = changed;
    req->formations = SentFormations(formations, changed);
    std::function<void(ZevHttpWrapper&, const Ref<ZevSelectWangZheOppResp>&)> fold =
        [onFinished = std::move(onFinished), sent = req->formations, changed](ZevHttpWrapper& f,
                                                                              const Ref<ZevSelectWangZheOppResp>& reply)
    {
        // Any reply is enough to store the formations; unlike ZevwangzheChangeFormation there is
        // no success test. The `changed` test is needed because `sent` is empty otherwise and
        // would overwrite the cached formations with nothing.
        if (reply && changed)
            FacadeState(f).wangZheCache->ZevUpdateFormation(sent);
        // A missing reply is handed on as null, so the callback has to expect it.
        Answer(onFinished, reply);
    };
    Send<ZevWangZheSelectOppReq, ZevSelectWangZheOppResp>(facade, Requests::SelectWangZheOpp, std::move(req),
                                                          std::move(fold), std::move(onError));
}

void ZevStartWangZheBattle(ZevHttpWrapper& facade, const Text& oppId, const List<Ref<ZevFormation>>& formations,
                           bool changed, PvpAnswer<ZevWangZheBattleResp> onFinished, PvpAction onError)
{
    auto req = MakeRef<ZevWangZheBattleReq>();
    req->oppId = oppId;
    req->changeFormation = changed;
    req->formations = SentFormations(formations, changed);
    // There is no fold here, so formations sent with `changed` on do not enter the king cache. It
    // shows the earlier ones until a call that stores formations runs.
    PassThrough(facade, Requests::WangZheBattle, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevWangZheBattleEnd(ZevHttpWrapper& facade, const Text& oppId, int32_t winCount, int32_t loseCount,
                         const List<Ref<ZevHurtRecord>>& hurtRecords, PvpAnswer<ZevWangZheBattleEndResp> onFinished,
                         PvpAction onError)
{
    // The counts are sent as the caller gives them; a battle won 2 to 1 sends winCount 2 and
    // loseCount 1.
    auto req = MakeRef<ZevWangZheBattleEndReq>();
    req->oppId = oppId;
    req->winCount = winCount;
    req->loseCount = loseCount;
    // A null list is skipped, so the request keeps the list it was made with.
    if (!hurtRecords.IsNull())
        req->hurtRecords = hurtRecords;
    std::function<void(ZevHttpWrapper&, const Ref<ZevWangZheBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevWangZheBattleEndResp>& reply)
    {
        // This test guards the access to the reply; CopyKingInfo then checks the record inside it.
        if (reply)
            CopyKingInfo(f, reply->wangZheInfo);
        Answer(onFinished, reply);
    };
    Send<ZevWangZheBattleEndReq, ZevWangZheBattleEndResp>(facade, Requests::WangZheBattleEnd, std::move(req),
                                                          std::move(fold), std::move(onError));
}

Ref<ZevCheckRewardResp> ZevGetWangZheReward(const ZevHttpWrapper& facade)
{
    // The cache must hold a wangZheInfo here. Only the `info` inside it may be null, and the table
    // is then built for rank 0.
    const ZevWangZhePB& king = *FacadeState(facade).wangZheCache->wangZheInfo;
    return RewardTable(king.records, king.info ? king.info->rank : 0);
}

Ref<ZevWangZhePB> ZevGetWangZheInfo(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).wangZheCache->wangZheInfo->Copied();
}

float ZevWangZheNextFightTime(const ZevHttpWrapper& facade)
{
    const auto& info = FacadeState(facade).wangZheCache->wangZheInfo->info;
    // Without king info the result is 0, the same as for an info whose nextFightTime is 0, so the
    // caller cannot tell the two apart.
    return info ? static_cast<float>(info->nextFightTime) : 0.0F;
}

} // namespace zev
