/*
 * Serves the fight-power rewards from the pay cache and sends the claim of one step. Both paths
 * reach the list through Cached, so they work on the same object and may run in either order.
 * Sorting happens when the list is asked for; the claim's handler does not sort, it updates the
 * caches and then reports the status.
 */
#include "api/modes/fight_reward_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/handle.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/rewards.h"
#include "protocol/requests/rewards.h"

#include <algorithm>
#include <utility>

namespace zev
{
namespace
{
// Returns a reference to the cache's own slot, so an object made here is stored at once and later
// calls share it.
Ref<ZevFightRewardResp>& Cached(ZevHttpWrapper& facade)
{
    Ref<ZevFightRewardResp>& cached = FacadeState(facade).payCache->fightRewardResp;
    if (!cached)
        cached = MakeRef<ZevFightRewardResp>();
    return cached;
}
} // namespace

void ZevInitFightReward(ZevHttpWrapper& facade, std::function<void(const Ref<ZevFightRewardResp>&)> onFinished,
                        std::function<void()>)
{
    if (!onFinished)
        return;
    const Ref<ZevFightRewardResp>& cached = Cached(facade);
    // A null list is not the same as an empty one: only a missing list is replaced, so an existing
    // empty one keeps its holders.
    if (cached->items.IsNull())
        cached->items = List<Ref<ZevFightRewardItem>>::New();
    // In place: whoever holds the cached list sees the order too. Empty entries go last.
    std::stable_sort(cached->items.begin(), cached->items.end(),
                     [](const Ref<ZevFightRewardItem>& a, const Ref<ZevFightRewardItem>& b)
                     {
                         // True only if a is set and b is empty. Two empty entries compare false
                         // both ways, which the sort's strict ordering demands, and neither is
                         // dereferenced.
                         if (!a || !b)
                             return a && !b;
                         // Open 5000, taken 1000, open 3000, taken 500 come out as 3000, 5000,
                         // 500, 1000.
                         if (a->received != b->received)
                             return !a->received;
                         return a->needFight < b->needFight;
                     });
    onFinished(cached);
}

void ZevGetFightReward(ZevHttpWrapper& facade, int32_t fight, std::function<void(int32_t status)> onFinished,
                       std::function<void()> onError)
{
    auto req = MakeRef<ZevGetFightRewardReq>();
    req->fight = fight;
    std::function<void(const Ref<ZevGetFightRewardResp>&)> handler = FoldWhileAlive<ZevGetFightRewardResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGetFightRewardResp>& reply)
        {
            PlayerState& st = FacadeState(w);
            // Written even if the reply carries no item, and whatever the status, which this
            // handler passes on without testing it.
            Cached(w)->allReceived = reply->allReceived;
            if (reply->item)
                st.payCache->ZevUpdateFightRewardItem(reply->item);
            FoldPlayer(st, reply->playerInfo);
            FoldGenerals(st, reply->infos);
            FoldItems(st, reply->packageItems);
            // Comes last so that a screen redrawing from the caches inside the callback already
            // finds the claim's results there.
            if (onFinished)
                onFinished(reply->status);
        });
    facade.ZevHttpRequest<ZevGetFightRewardReq, ZevGetFightRewardResp>(Requests::GetFightReward, std::move(req),
                                                                       std::move(handler), std::move(onError));
}
} // namespace zev
