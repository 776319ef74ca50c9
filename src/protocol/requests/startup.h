#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct CheckResourceReq;
struct CheckResourceResp;
struct ServerAccept;
struct UpdataCacheResp;
struct UpdateBugReq;
struct UpdateBugRes;
struct ZevCenterNotice;
struct ZevLoadTimeResp;
struct ZevSysNoticeEx;

namespace Requests
{
ZEV_REQUEST(CheckResource, "CheckResource", CheckResourceReq, CheckResourceResp, .showLoading = false);
ZEV_REQUEST(GetCenterNotice, "getCenterNotice", ServerAccept, ZevCenterNotice, .showLoading = false, .retry = false);
ZEV_REQUEST(LoadTime, "loadTime", ServerAccept, ZevLoadTimeResp);
ZEV_REQUEST(PlayerFeedback, "playerFeedback", UpdateBugReq, UpdateBugRes, .showLoading = false, .retry = false);
ZEV_REQUEST(SyncSysInfo, "syncSysInfo", ServerAccept, ZevSysNoticeEx, .showLoading = false, .retry = false);
ZEV_REQUEST(UpdataCache, "updataCache", ServerAccept, UpdataCacheResp);
} // namespace Requests
} // namespace zev
