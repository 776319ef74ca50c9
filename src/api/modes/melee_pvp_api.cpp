/*
 * Sends the melee mode's requests through the facade and hands the replies to the caller. Requests
 * that need no more than the player's own accept record share SendOwn, and the soul and horse
 * changes share SendEquip because they are all answered with the same reply type. Two replies also
 * change held state: the opponent refresh and the battle end pass through AnswerThenFold, which
 * lets the caller hear the reply before the player record is folded in. Whether that fold happens
 * depends on the reply's status, and the two calls test it differently.
 */
#include "api/modes/melee_pvp_api.h"

#include "api/answer.h"
#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/player_accept.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/melee_pvp.h"

#include <utility>

namespace zev
{
namespace
{
// The accept record is built from the facade at the moment of sending. Descriptor and callback
// share RespT, so a callback for another reply type does not compile.
template <class RespT>
void SendOwn(ZevHttpWrapper& facade, const RequestDescriptor<ServerAccept, RespT>& request,
             MeleeAnswer<RespT> onFinished, MeleeAction onError)
{
    facade.ZevHttpRequest(request, PlayerAccept(facade), std::move(onFinished), std::move(onError));
}

// For the replies whose caller still reads the player as it stood before them: the caller hears the reply first,
// then the reply is folded, only while the facade lives.
template <class RespT, class Fold>
std::function<void(const Ref<RespT>&)> AnswerThenFold(ZevHttpWrapper& facade, MeleeAnswer<RespT> onFinished, Fold fold)
{
    // The fold is wrapped now, while the facade is certainly there. The returned function holds
    // only the wrapped fold, so a reply that arrives after the facade is gone still reaches the
    // caller and changes no state.
    return [onFinished = std::move(onFinished),
            folded = FoldWhileAlive<RespT>(facade, std::move(fold))](const Ref<RespT>& reply)
    {
        // The order matters. If the player holds 100 silver and the reply brings 80, the callback
        // still reads 100 and can show the change; the next line then stores the 80. Swapped, the
        // callback would find 80 on both sides.
        api::Answer(onFinished, reply);
        folded(reply);
    };
}

// Only the request type varies. The reply goes to the caller and is not folded into the player
// state here.
template <class ReqT>
void SendEquip(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, ZevMeleePVPRefreshWuJiangResp>& request,
               Ref<ReqT> req, MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError)
{
    facade.ZevHttpRequest(request, std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace

void ZevInitMeleePvp(ZevHttpWrapper& facade, MeleeAnswer<ZevInitMeleePvpInfo> onFinished, MeleeAction onError)
{
    SendOwn(facade, Requests::InitMeleePvp, std::move(onFinished), std::move(onError));
}

void ZevRefreshMeleePVPInfo(ZevHttpWrapper& facade, MeleeAnswer<ZevMeleePvpInfo> onFinished, MeleeAction onError)
{
    SendOwn(facade, Requests::RefreshMeleePVP, std::move(onFinished), std::move(onError));
}

void ZevGetMeleeBattleReward(ZevHttpWrapper& facade, MeleeAnswer<ZevGetBattleRewardResp> onFinished,
                             MeleeAction onError)
{
    SendOwn(facade, Requests::GetBattleReward, std::move(onFinished), std::move(onError));
}

void ZevMeleePVPJoin(ZevHttpWrapper& facade, MeleeAnswer<ZevMeleePVPJoinResp> onFinished, MeleeAction onError)
{
    SendOwn(facade, Requests::MeleePVPJoin, std::move(onFinished), std::move(onError));
}

void ZevRefreshMeleePVPOPP(ZevHttpWrapper& facade, MeleeAnswer<ZevMeleePVPRefreshOPPResp> onFinished,
                           MeleeAction onError)
{
    // Only status 0 brings the player record into the state. With any other status the held player
    // stays as it was, though the caller has already heard the reply.
    auto fold = [](ZevHttpWrapper& f, const Ref<ZevMeleePVPRefreshOPPResp>& reply)
    {
        if (reply->status == 0)
            FoldPlayer(FacadeState(f), reply->playerInfo);
    };
    facade.ZevHttpRequest(Requests::RefreshMeleePVPOPP, PlayerAccept(facade),
                          AnswerThenFold<ZevMeleePVPRefreshOPPResp>(facade, std::move(onFinished), fold),
                          std::move(onError));
}

// The caller builds the whole request, unlike most calls here, and it is passed on unchanged.
void ZevMeleeStartBattle(ZevHttpWrapper& facade, Ref<ZevMeleeStartBattleReq> req,
                         MeleeAnswer<ZevMeleeStartBattleResp> onFinished, MeleeAction onError)
{
    facade.ZevHttpRequest(Requests::MeleeStartBattle, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevLoadMeleeRank(ZevHttpWrapper& facade, MeleeAnswer<ZevMeleeRankResp> onFinished, MeleeAction onError)
{
    SendOwn(facade, Requests::MeleeRank, std::move(onFinished), std::move(onError));
}

void ZevMeleePvpBattleEnd(ZevHttpWrapper& facade, bool isWin, MeleeAnswer<ZevMeleePvpBattleEndResp> onFinished,
                          MeleeAction onError)
{
    // The outcome is the only field set on the request.
    auto req = MakeRef<ZevMeleePvpBattleEndReq>();
    req->isWin = isWin;
    // The test is the reverse of the one for the opponent refresh: every status but 2 folds the
    // player. A status of 1 stores the record here and would not there, so the two folds cannot be
    // merged.
    auto fold = [](ZevHttpWrapper& f, const Ref<ZevMeleePvpBattleEndResp>& reply)
    {
        if (reply->status != 2)
            FoldPlayer(FacadeState(f), reply->playerInfo);
    };
    facade.ZevHttpRequest(Requests::MeleePvpBattleEnd, std::move(req),
                          AnswerThenFold<ZevMeleePvpBattleEndResp>(facade, std::move(onFinished), fold),
                          std::move(onError));
}

void ZevMeleePVPDeclaration(ZevHttpWrapper& facade, const Text& declaration,
                            MeleeAnswer<ZevMeleePVPDeclarationResp> onFinished, MeleeAction onError)
{
    // The text goes out as given, and the reply is not folded, so showing the new declaration is
    // up to the callback.
    auto req = MakeRef<ZevMeleePVPDeclarationReq>();
    req->declaration = declaration;
    facade.ZevHttpRequest(Requests::MeleePVPDeclaration, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevInitMeleePVPEquip(ZevHttpWrapper& facade, MeleeAnswer<ZevMeleePVPEquipInfo> onFinished, MeleeAction onError)
{
    SendOwn(facade, Requests::InitMeleePVPEquip, std::move(onFinished), std::move(onError));
}

void ZevMeleePVPAutoEquip(ZevHttpWrapper& facade, const List<Text>& wuJiangs,
                          MeleeAnswer<ZevMeleePVPEquipInfo> onFinished, MeleeAction onError)
{
    // The names are copied into the request's own list in the caller's order, duplicates included.
    // Names added to or removed from the caller's list afterwards do not reach the request.
    auto req = MakeRef<ZevMeleePVPAutoEquipReq>();
    for (const Text& name : wuJiangs)
        req->wuJiangs.Add(name);
    facade.ZevHttpRequest(Requests::MeleePVPAutoEquip, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevMeleePVPEquipFightSoul(ZevHttpWrapper& facade, const Text& wuJiang, int32_t pos, int32_t soulId,
                               MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError)
{
    // The soul changes come in two shapes. This one names the general, the slot and the soul; the
    // calls ending in One name just the general.
    auto req = MakeRef<ZevEquipFightSoulReq>();
    req->wuJiang = wuJiang;
    req->pos = pos;
    req->soulId = soulId;
    SendEquip(facade, Requests::MeleePVPEquipFightSoul, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevMeleePVPUnloadFightSoul(ZevHttpWrapper& facade, const Text& wuJiang, int32_t pos,
                                MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError)
{
    // The slot alone says what to take off, so no soulId is sent.
    auto req = MakeRef<ZevUnloadFightSoulReq>();
    req->wuJiang = wuJiang;
    req->pos = pos;
    SendEquip(facade, Requests::MeleePVPUnloadFightSoul, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevMeleePVPEquipFightSoulOne(ZevHttpWrapper& facade, const Text& wuJiang,
                                  MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError)
{
    // No slot and no soul are sent, so the choice of what goes where is not made on this side.
    auto req = MakeRef<ZevEquipFightSoulOneReq>();
    req->wuJiang = wuJiang;
    SendEquip(facade, Requests::MeleePVPEquipFightSoulOne, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevMeleePVPUnloadFightSoulOne(ZevHttpWrapper& facade, const Text& wuJiang,
                                   MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError)
{
    auto req = MakeRef<ZevUnloadFightSoulOneReq>();
    req->wuJiang = wuJiang;
    SendEquip(facade, Requests::MeleePVPUnloadFightSoulOne, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevMeleePVPHorse(ZevHttpWrapper& facade, MeleeHorseChange change, const Text& wuJiang, int32_t horseId,
                      MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError)
{
    // Unloading has a request type of its own without a horse, so `horseId` is ignored in this
    // case and any value will do. The early return keeps the equip request below from being sent
    // as well.
    if (change == MeleeHorseChange::Unload)
    {
        auto req = MakeRef<ZevUnloadHorseReq>();
        req->wuJiang = wuJiang;
        SendEquip(facade, Requests::MeleePVPUnloadHorse, std::move(req), std::move(onFinished), std::move(onError));
        return;
    }
    // Equip and change send the same record and differ only in the descriptor. With horseId 7 both
    // carry the general and 7.
    auto req = MakeRef<ZevEquipHorseReq>();
    req->wuJiang = wuJiang;
    req->horseId = horseId;
    // Every value other than Unload and Equip ends up as a change, so a new member of
    // MeleeHorseChange would need its own branch before this line.
    SendEquip(facade, change == MeleeHorseChange::Equip ? Requests::MeleePVPEquipHorse : Requests::MeleePVPChangeHorse,
              std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace zev
