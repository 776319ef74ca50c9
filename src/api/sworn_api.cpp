/*
 * Sends the request that swears a general and answers the caller once the reply's detail is in the
 * general cache. The handler runs through develop::Folding, which supplies the facade, so the
 * lambda captures only the caller's callback.
 */
#include "api/sworn_api.h"

#include "api/develop_folds.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/wujiang.h"

namespace zev
{
void GoToSworn(ZevHttpWrapper& facade, const Text& wuJiangName, std::function<void(const Ref<SwornResp>&)> onFinished,
               std::function<void()> onError)
{
    auto req = MakeRef<ZevWuJiangReq>();
    req->wuJiangName = wuJiangName;
    auto handler = develop::Folding<SwornResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<SwornResp>& reply)
        {
            // The swap has to come before Answer, or the caller would receive the reply's own
            // detail in place of the cached object.
            if (reply->detail)
                reply->detail = w.state.wuJCache->ZevUpdateWuJiangDetail(reply->detail);
            else
                develop::MergeDetail(w.state, reply->detail, "jieYi"); // logs the missing general
            develop::Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevWuJiangReq, SwornResp>("jieYi", std::move(req), std::move(handler), std::move(onError),
                                                    true, true, true, true);
}
} // namespace zev
