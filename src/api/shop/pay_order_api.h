#pragma once

// The payment bridge's order requests for the web and bank pay types: sent beside the queue with no envelope, as
// the logins are, to the descriptor's name or to the address the configuration gives. The caller hears the
// transport's error text or the bare reply; without a transport, "800". Main thread only.

#include "core/ref.h"
#include "core/text.h"
#include "protocol/messages/requests.h"

namespace zev
{
class ZevHttpWrapper;
struct ABOrderReq;
struct ABOrderResp;
struct APOrderReq;
struct APOrderResp;
struct BFBOrderReq;
struct BFBOrderResp;
struct WCOrderReq;
struct WCOrderResp;
struct checkUnionPayTNReq;
struct checkUnionPayTNResp;

/// "upOrderTopayfu" and "doUnionOrder", with their descriptors' flags.
void ZevUpOrderTopayfu(ZevHttpWrapper& facade, Ref<BFBOrderReq> req, OnServerResponse<BFBOrderResp> onResponse);
void ZevDoUnionOrder(ZevHttpWrapper& facade, Ref<checkUnionPayTNReq> req,
                     OnServerResponse<checkUnionPayTNResp> onResponse);
/// The orders sent to an address rather than a request name, with every flag on.
void ZevABOrder(ZevHttpWrapper& facade, const Text& url, Ref<ABOrderReq> req, OnServerResponse<ABOrderResp> onResponse);
void ZevWCOrder(ZevHttpWrapper& facade, const Text& url, Ref<WCOrderReq> req, OnServerResponse<WCOrderResp> onResponse);
void ZevAPOrder(ZevHttpWrapper& facade, const Text& url, Ref<APOrderReq> req, OnServerResponse<APOrderResp> onResponse);
} // namespace zev
