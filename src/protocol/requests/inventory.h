/*
 * Names the calls that sell or use items; all are answered by ZevPackageResp and switch retry off,
 * which a new entry must state itself.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ZevPackageResp;
struct ZevPackageSellItem;
struct ZevPackageSellItems;
struct ZevPackageUseItem;

namespace Requests
{
ZEV_REQUEST(SellItem, "sellItem", ZevPackageSellItem, ZevPackageResp, .retry = false);
ZEV_REQUEST(SellItems, "sellItems", ZevPackageSellItems, ZevPackageResp, .retry = false);
ZEV_REQUEST(UseItem, "useItem", ZevPackageUseItem, ZevPackageResp, .retry = false);
} // namespace Requests
} // namespace zev
