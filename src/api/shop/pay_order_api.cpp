/*
 * Pairs each order request with a handler for its bare reply and passes both to the facade's
 * SendDirect. Two calls take their name from a request descriptor, while the other three share a
 * template that takes the address from the caller. Nothing is checked or cached on the way, so a
 * null request or an empty address is passed on as given.
 */
#include "api/shop/pay_order_api.h"

#include "api/direct_request.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/shop.h"
#include "protocol/requests/shop.h"

#include <utility>

namespace zev
{
namespace
{
// The request and reply types are deduced from the arguments, so each caller's signature alone
// decides how its answer is typed. The default RequestFlags apply, as no descriptor supplies any.
template <class ReqT, class RespT>
void SendTo(ZevHttpWrapper& facade, const Text& url, Ref<ReqT> req, OnServerResponse<RespT> onResponse)
{
    facade.SendDirect(api::DirectRequest<ReqT, RespT>(url, std::move(req), RequestFlags{}),
                      api::BareReply<RespT>(std::move(onResponse)));
}
} // namespace

void ZevUpOrderTopayfu(ZevHttpWrapper& facade, Ref<BFBOrderReq> req, OnServerResponse<BFBOrderResp> onResponse)
{
    facade.SendDirect(api::DirectRequest(Requests::UpOrderTopayfu, std::move(req)),
                      api::BareReply<BFBOrderResp>(std::move(onResponse)));
}

void ZevDoUnionOrder(ZevHttpWrapper& facade, Ref<checkUnionPayTNReq> req,
                     OnServerResponse<checkUnionPayTNResp> onResponse)
{
    facade.SendDirect(api::DirectRequest(Requests::DoUnionOrder, std::move(req)),
                      api::BareReply<checkUnionPayTNResp>(std::move(onResponse)));
}

void ZevABOrder(ZevHttpWrapper& facade, const Text& url, Ref<ABOrderReq> req, OnServerResponse<ABOrderResp> onResponse)
{
    SendTo(facade, url, std::move(req), std::move(onResponse));
}

void ZevWCOrder(ZevHttpWrapper& facade, const Text& url, Ref<WCOrderReq> req, OnServerResponse<WCOrderResp> onResponse)
{
    SendTo(facade, url, std::move(req), std::move(onResponse));
}

void ZevAPOrder(ZevHttpWrapper& facade, const Text& url, Ref<APOrderReq> req, OnServerResponse<APOrderResp> onResponse)
{
    SendTo(facade, url, std::move(req), std::move(onResponse));
}
} // namespace zev
