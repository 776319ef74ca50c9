/*
 * Sends the level-up, rename and head-choice requests through the facade and folds what their
 * replies carry into its player state before the caller's callback runs. Each reply handler is
 * wrapped by FoldWhileAlive and receives the facade as an argument, so no handler captures a
 * reference that could outlive it. The list of head choices takes another path: it is built from
 * the general cache on the spot and handed over before the call returns.
 */
#include "api/city/player_services_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/handle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/common.h"
#include "protocol/requests/zone.h"

#include <utility>

namespace zev
{
void ZevgetPlayerLevelUp(ZevHttpWrapper& facade, ServiceReply<ZevPlayerLevelUpInfo> onFinished,
                         std::function<void()> onError)
{
    std::function<void(const Ref<ZevPlayerLevelupInfoExt>&)> handler = FoldWhileAlive<ZevPlayerLevelupInfoExt>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevPlayerLevelupInfoExt>& reply)
        {
            // A reply that comes in outside the game is dropped whole: nothing is folded and this
            // handler calls neither callback, so a caller must not block on an answer.
            if (!FacadeSession(w).isEnteredGame)
                return;
            PlayerState& st = FacadeState(w);
            FoldPlayer(st, reply->playerInfo);
            FoldGenerals(st, reply->infos);
            FoldItems(st, reply->packageItems);
            if (reply->hasNewDaGuanUnlock)
            {
                // Raised here even if the reply brings no chapter info, and never lowered here: a
                // later reply without an unlock leaves an earlier true standing.
                FacadeFields(w).ZevHasNewDaGuanUnlock = true;
                if (const Ref<LevelUpGuanQiaInfo>& guanQia = reply->levelUpGuanQiaInfo)
                {
                    st.pveCache->currentDaGuanIndex = guanQia->currentDaGuanID;
                    st.pveCache->currentXiaoGuanIndex = guanQia->currentXiaoGuanID;
                    st.pveCache->UpdateDaGuanDetails(guanQia->pveDaGuanDetails);
                }
            }
            if (onFinished)
                onFinished(reply->levelupInfo);
        });
    facade.ZevHttpRequest<ServerAccept, ZevPlayerLevelupInfoExt>(Requests::GetPlayerLevelUp, MakeRef<ServerAccept>(),
                                                                 std::move(handler), std::move(onError));
}

void ZevChangename(ZevHttpWrapper& facade, const Text& modifiedname, ServiceReply<ZevChangeNicknameResp> onFinished,
                   std::function<void()> onError)
{
    auto req = MakeRef<ZevChangeNickNameReq>();
    req->modifiedname = modifiedname;
    std::function<void(const Ref<ZevChangeNicknameResp>&)> handler = FoldWhileAlive<ZevChangeNicknameResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevChangeNicknameResp>& reply)
        {
            // The callback below runs for every status, so a caller must read changenameStatus
            // itself to learn whether the name was taken.
            if (reply->changenameStatus == 0)
                FoldPlayer(FacadeState(w), reply->playerinfo);
            if (onFinished)
                onFinished(reply);
        });
    facade.ZevHttpRequest<ZevChangeNickNameReq, ZevChangeNicknameResp>(Requests::ChangeNickName, std::move(req),
                                                                       std::move(handler), std::move(onError));
}

void ZevchooseChatHead(ZevHttpWrapper& facade, Ref<ZevChooseHeadReq> req, ServiceReply<ZevChatInfo> onFinished,
                       std::function<void()> onError)
{
    std::function<void(const Ref<ZevChatInfo>&)> handler = FoldWhileAlive<ZevChatInfo>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevChatInfo>& reply)
        {
            // While no player record is cached the picture is not kept, but the caller still gets
            // the reply.
            if (FacadeState(w).playerInfo)
                FacadeState(w).playerInfo->headTexture = reply->headTex;
            if (onFinished)
                onFinished(reply);
        });
    // A null request is replaced by a blank one, so there is always a message to send.
    if (!req)
        req = MakeRef<ZevChooseHeadReq>();
    // Spends nothing, yet not replayed like the rename: kept as the server expects.
    facade.ZevHttpRequest<ZevChooseHeadReq, ZevChatInfo>(Requests::ChooseChatHead, std::move(req), std::move(handler),
                                                         std::move(onError));
}

void ZevgetChatHeads(ZevHttpWrapper& facade, ServiceReply<ZevChatHeadsInfo> onFinished)
{
    ZevWuJiangCache& cache = *FacadeState(facade).wuJCache;
    // The cache is held by reference, so this reorders the shared list itself and not a copy;
    // other readers of wuJiangs see the new order too.
    cache.ZevSort(false);
    auto heads = MakeRef<ZevChatHeadsInfo>();
    for (const Ref<WuJiangBase>& general : cache.wuJiangs)
        if (general && general->isWuJiang)
            heads->wujiangIds.Add(general->name);
    if (onFinished)
        onFinished(heads);
}
} // namespace zev
