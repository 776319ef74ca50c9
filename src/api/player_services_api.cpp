/*
 * Sends the level-up, rename and chat-head requests and folds each reply into the cached state
 * before the caller's callback runs, so the callback can read the new values from the facade. The
 * handlers keep a handle instead of a reference, because the facade may be gone when a reply
 * arrives. The list of chat heads needs no request and is answered from the general cache.
 */
#include "api/player_services_api.h"

#include "api/reply_folding.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/handle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"

#include <utility>

namespace zev
{
void ZevgetPlayerLevelUp(ZevHttpWrapper& facade, ServiceReply<ZevPlayerLevelUpInfo> onFinished,
                         std::function<void()> onError)
{
    Handle<ZevHttpWrapper> self(facade);
    std::function<void(const Ref<ZevPlayerLevelupInfoExt>&)> handler =
        [self, onFinished = std::move(onFinished)](const Ref<ZevPlayerLevelupInfoExt>& reply)
    {
        ZevHttpWrapper* wrapper = self.Get();
        // A reply that arrives after the facade is gone or the game has been left is dropped
        // whole, and neither callback runs for it.
        if (!wrapper || !wrapper->isEnteredGame || !reply)
            return;
        PlayerState& st = wrapper->state;
        FoldPlayer(st, reply->playerInfo);
        FoldGenerals(st, reply->infos);
        FoldItems(st, reply->packageItems);
        // The campaign position moves only when the reply announces a new unlock. The flag is
        // raised even if the reply has no stage details, and this handler never lowers it.
        if (reply->hasNewDaGuanUnlock)
        {
            wrapper->ZevHasNewDaGuanUnlock = true;
            if (const Ref<LevelUpGuanQiaInfo>& guanQia = reply->levelUpGuanQiaInfo)
            {
                st.pveCache->currentDaGuanIndex = guanQia->currentDaGuanID;
                st.pveCache->currentXiaoGuanIndex = guanQia->currentXiaoGuanID;
                st.pveCache->UpdateDaGuanDetails(guanQia->pveDaGuanDetails);
            }
        }
        // The caller gets only the level-up part; the rest has already gone into the caches.
        if (onFinished)
            onFinished(reply->levelupInfo);
    };
    facade.ZevHttpRequest<ServerAccept, ZevPlayerLevelupInfoExt>(Text("getPlayerLevelUp"), MakeRef<ServerAccept>(),
                                                                 std::move(handler), std::move(onError), true, true,
                                                                 true, true);
}

void ZevChangename(ZevHttpWrapper& facade, const Text& modifiedname, ServiceReply<ZevChangeNicknameResp> onFinished,
                   std::function<void()> onError)
{
    auto req = MakeRef<ZevChangeNickNameReq>();
    req->modifiedname = modifiedname;
    Handle<ZevHttpWrapper> self(facade);
    std::function<void(const Ref<ZevChangeNicknameResp>&)> handler =
        [self, onFinished = std::move(onFinished)](const Ref<ZevChangeNicknameResp>& reply)
    {
        ZevHttpWrapper* wrapper = self.Get();
        if (!wrapper || !reply)
            return;
        // Any other status leaves the player record alone, yet the caller still receives the reply
        // and can read the status from it.
        if (reply->changenameStatus == 0)
            FoldPlayer(wrapper->state, reply->playerinfo);
        if (onFinished)
            onFinished(reply);
    };
    facade.ZevHttpRequest<ZevChangeNickNameReq, ZevChangeNicknameResp>(
        Text("changeNickName"), std::move(req), std::move(handler), std::move(onError), true, true, true, false);
}

void ZevchooseChatHead(ZevHttpWrapper& facade, Ref<ZevChooseHeadReq> req, ServiceReply<ZevChatInfo> onFinished,
                       std::function<void()> onError)
{
    Handle<ZevHttpWrapper> self(facade);
    std::function<void(const Ref<ZevChatInfo>&)> handler =
        [self, onFinished = std::move(onFinished)](const Ref<ZevChatInfo>& reply)
    {
        ZevHttpWrapper* wrapper = self.Get();
        if (!wrapper || !reply)
            return;
        // Without a player record there is nothing to update, but the caller is still answered.
        if (wrapper->state.playerInfo)
            wrapper->state.playerInfo->headTexture = reply->headTex;
        if (onFinished)
            onFinished(reply);
    };
    // A null request is replaced by one with default values, so a message is always sent.
    if (!req)
        req = MakeRef<ZevChooseHeadReq>();
    facade.ZevHttpRequest<ZevChooseHeadReq, ZevChatInfo>(Text("chooseChatHead"), std::move(req), std::move(handler),
                                                         std::move(onError), true, true, true, false);
}

void ZevgetChatHeads(ZevHttpWrapper& facade, ServiceReply<ZevChatHeadsInfo> onFinished)
{
    ZevWuJiangCache& cache = *facade.state.wuJCache;
    // The sort works on the shared cache, not on a copy, and comes before the ids are collected.
    cache.ZevSort(false);
    auto heads = MakeRef<ZevChatHeadsInfo>();
    // The cache also holds entries that are not generals yet; isWuJiang keeps those out of the
    // list.
    for (const Ref<WuJiangBase>& general : cache.wuJiangs)
        if (general && general->isWuJiang)
            heads->wujiangIds.Add(general->name);
    if (onFinished)
        onFinished(heads);
}
} // namespace zev
