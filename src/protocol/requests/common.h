/*
 * Declares requests that send nothing but the general `ServerAccept` record, so the name alone
 * selects the action unless that record is filled in.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct LuaResp;
struct ServerAccept;
struct ZevChatInitInfo;
struct ZevPlayerLevelupInfoExt;
struct ZevRewardResp;
struct ZevZlzyAttribute;

namespace Requests
{
ZEV_REQUEST(ChatInitInfo, "chatInitInfo", ServerAccept, ZevChatInitInfo);
// `ServerAccept` goes both ways here, so the types don't show whether a value is the request or
// the reply.
ZEV_REQUEST(DoBuyGift, "DoBuyGift", ServerAccept, ServerAccept);
ZEV_REQUEST(Gamequit, "gamequit", ServerAccept, ServerAccept, .showLoading = false, .retry = false);
ZEV_REQUEST(GetPlayerLevelUp, "getPlayerLevelUp", ServerAccept, ZevPlayerLevelupInfoExt);
ZEV_REQUEST(LuaBagBuy, "luaBagBuy", ServerAccept, LuaResp);
ZEV_REQUEST(LuaBagList, "luaBagList", ServerAccept, LuaResp);
ZEV_REQUEST(ReqZlzyAttribute, "reqZlzyAttribute", ServerAccept, ZevZlzyAttribute);
ZEV_REQUEST(RewardAll, "RewardAll", ServerAccept, ZevRewardResp);
} // namespace Requests
} // namespace zev
