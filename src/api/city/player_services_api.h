#pragma once

// The player's own services through the facade: the level-up figures, the rename, the head picture and its
// choices. Replies are folded into the facade's caches before the callback sees them. Main thread only.

#include "core/ref.h"
#include "core/text.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevChangeNicknameResp;
struct ZevChatHeadsInfo;
struct ZevChatInfo;
struct ZevChooseHeadReq;
struct ZevPlayerLevelUpInfo;

template <class T> using ServiceReply = std::function<void(const Ref<T>&)>;

/// "getPlayerLevelUp" (enciphered, busy indicator, retry): once in the game the player record, the generals,
/// the items and a newly opened chapter are folded in, then the level-up figures are passed on. Before that
/// nothing is folded or passed.
void ZevgetPlayerLevelUp(ZevHttpWrapper& facade, ServiceReply<ZevPlayerLevelUpInfo> onFinished,
                         std::function<void()> onError);

/// "changeNickName" (enciphered, busy indicator, no retry); status 0 copies the reply's player record.
void ZevChangename(ZevHttpWrapper& facade, const Text& modifiedname, ServiceReply<ZevChangeNicknameResp> onFinished,
                   std::function<void()> onError);

/// "chooseChatHead" (enciphered, busy indicator, no retry); the reply's `headTex` becomes the player's head.
void ZevchooseChatHead(ZevHttpWrapper& facade, Ref<ZevChooseHeadReq> req, ServiceReply<ZevChatInfo> onFinished,
                       std::function<void()> onError);

/// The recruited generals' names in the general cache's order after sorting it (owned first, then fight and
/// star, higher first); answered at once, no request.
void ZevgetChatHeads(ZevHttpWrapper& facade, ServiceReply<ZevChatHeadsInfo> onFinished);
} // namespace zev
