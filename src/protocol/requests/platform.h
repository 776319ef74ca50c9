#pragma once

// The requests whose names the platform's SDK bridge gives at run time: its login and its order checks.

#include "protocol/request_descriptor.h"

namespace zev
{
struct UserLoginResponse;
struct ZevCheckOrderReq;
struct ZevCheckOrderResp;
struct ZevGenLoginReq;

namespace Requests
{
ZEV_REQUEST(GenLogin, "genLogin", ZevGenLoginReq, UserLoginResponse, .retry = false);
ZEV_REQUEST(CheckAibeiOrder, "checkAibeiOrder", ZevCheckOrderReq, ZevCheckOrderResp);
ZEV_REQUEST(CheckSelfPayOrder, "checkSelfPayOrder", ZevCheckOrderReq, ZevCheckOrderResp);
ZEV_REQUEST(CheckBFBOrder, "checkBFBOrder", ZevCheckOrderReq, ZevCheckOrderResp);
ZEV_REQUEST(CheckUnionOrder, "checkUnionOrder", ZevCheckOrderReq, ZevCheckOrderResp);
} // namespace Requests
} // namespace zev
