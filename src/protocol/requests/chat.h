/*
 * Declares the requests that send chat messages and fetch new ones. All but `SyncMainChatInfo`
 * answer with `ZevChatInfo`, so sending and syncing can feed the same reader.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ZevChatInfo;
struct ZevDoChatReq;
struct ZevMainChatInfo;
struct ZevMainChatReq;
struct ZevSingleChatReq;
struct ZevSysChatReq;
struct ZevSysSingleChatReq;

namespace Requests
{
ZEV_REQUEST(DoChat, "doChat", ZevDoChatReq, ZevChatInfo, .retry = false);
// Matches `DoChat` in records and flags; only the name differs.
ZEV_REQUEST(DoNewChat, "DoNewChat", ZevDoChatReq, ZevChatInfo, .retry = false);
ZEV_REQUEST(DoSingleChat, "DoSingleChat", ZevSingleChatReq, ZevChatInfo);
ZEV_REQUEST(SyncChatInfo, "syncChatInfo", ZevSysChatReq, ZevChatInfo);
ZEV_REQUEST(SyncMainChatInfo, "syncMainChatInfo", ZevMainChatReq, ZevMainChatInfo, .showLoading = false,
            .retry = false);
ZEV_REQUEST(SysSingleChat, "SysSingleChat", ZevSysSingleChatReq, ZevChatInfo);
} // namespace Requests
} // namespace zev
