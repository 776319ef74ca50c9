/*
 * Names the call that syncs the main data, with the descriptor's default flags.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ZevMainPBReq;
struct ZevMainPBRespExt;

namespace Requests
{
ZEV_REQUEST(SyncMainInfo, "syncMainInfo", ZevMainPBReq, ZevMainPBRespExt);
} // namespace Requests
} // namespace zev
