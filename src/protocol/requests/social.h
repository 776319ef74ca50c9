#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct LevelInfo;
struct ServerAccept;
struct ZevAllAgreeResp;
struct ZevDeleteFriendReq;
struct ZevGainResp;
struct ZevInitApplyResp;
struct ZevInitFriendResp;
struct ZevMultApply;
struct ZevMultApplyResp;
struct ZevPlayerBaseInfo;
struct ZevRefreshFriendResp;
struct ZevRewardResp;
struct ZevSearchResult;
struct ZevSingleAgreeResp;
struct ZevSingleApplyResp;
struct ZevSingleReq;

namespace Requests
{
ZEV_REQUEST(AgreeAll, "AgreeAll", ServerAccept, ZevAllAgreeResp);
ZEV_REQUEST(CheckApplies, "CheckApplies", ServerAccept, ZevInitApplyResp);
ZEV_REQUEST(CheckFriends, "CheckFriends", ServerAccept, ZevInitFriendResp);
ZEV_REQUEST(DeleteFriend, "DeleteFriend", ZevDeleteFriendReq, ServerAccept);
ZEV_REQUEST(FriendBattle, "FriendBattle", ZevSingleReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(FriendDetail, "FriendDetail", ZevSingleReq, ZevPlayerBaseInfo);
ZEV_REQUEST(GainAll, "GainAll", ServerAccept, ZevGainResp);
ZEV_REQUEST(MultApply, "MultApply", ZevMultApply, ZevMultApplyResp);
ZEV_REQUEST(RefreshFriend, "RefreshFriend", ServerAccept, ZevRefreshFriendResp);
ZEV_REQUEST(RefuseOnce, "RefuseOnce", ZevSingleReq, ServerAccept);
ZEV_REQUEST(SearchFriend, "SearchFriend", ZevSingleReq, ZevSearchResult);
ZEV_REQUEST(SingleAgree, "SingleAgree", ZevSingleReq, ZevSingleAgreeResp);
ZEV_REQUEST(SingleApply, "SingleApply", ZevSingleReq, ZevSingleApplyResp);
ZEV_REQUEST(SingleGain, "SingleGain", ZevSingleReq, ZevGainResp);
ZEV_REQUEST(SingleReward, "SingleReward", ZevSingleReq, ZevRewardResp);
} // namespace Requests
} // namespace zev
