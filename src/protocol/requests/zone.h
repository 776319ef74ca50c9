#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct FirstWuJiangList;
struct ServerAccept;
struct ServerAccept2;
struct ZevBlockPlayerReq;
struct ZevBlockPlayerResp;
struct ZevChangeNickNameReq;
struct ZevChangeNicknameResp;
struct ZevChatInfo;
struct ZevChooseHeadReq;
struct ZevEnterCreateRoleReq;
struct ZevGuideListPB;
struct ZevGuideStepFinishResp;
struct ZevLoginZoneRequest;
struct ZevLoginZoneResponse;
struct ZevSetNicknameRequest;
struct ZevSetNicknameResponse;

namespace Requests
{
ZEV_REQUEST(BlockPlayer, "BlockPlayer", ZevBlockPlayerReq, ZevBlockPlayerResp, .retry = false);
ZEV_REQUEST(ChangeNickName, "changeNickName", ZevChangeNickNameReq, ZevChangeNicknameResp, .retry = false);
ZEV_REQUEST(ChooseChatHead, "chooseChatHead", ZevChooseHeadReq, ZevChatInfo, .retry = false);
ZEV_REQUEST(ChooseMardleZone, "ChooseMardleZone", ZevLoginZoneRequest, ZevLoginZoneResponse);
ZEV_REQUEST(ConfirmFirstWujiang, "confirmFirstWujiang", ServerAccept2, ServerAccept);
ZEV_REQUEST(ConfirmNickName, "confirmNickName", ZevSetNicknameRequest, ZevSetNicknameResponse);
ZEV_REQUEST(DoChooseZone, "doChooseZone", ZevLoginZoneRequest, ZevLoginZoneResponse);
ZEV_REQUEST(EnterCreateRole, "EnterCreateRole", ZevEnterCreateRoleReq, ServerAccept, .showLoading = false,
            .retry = false);
ZEV_REQUEST(GetPlayerFirstWujiangList, "getPlayerFirstWujiangList", ServerAccept, FirstWuJiangList);
ZEV_REQUEST(GuideStepFinished, "GuideStepFinished", ZevGuideListPB, ZevGuideStepFinishResp, .showLoading = false,
            .retry = false);
ZEV_REQUEST(UnBlockPlayer, "UnBlockPlayer", ZevBlockPlayerReq, ZevBlockPlayerResp, .retry = false);
} // namespace Requests
} // namespace zev
