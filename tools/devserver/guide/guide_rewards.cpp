/*
 * Turns the guide steps finished just now into items, generals and gold for the player. The
 * rewards that match are gathered first, then applied to item stacks and a player state in memory,
 * and only after that written to the database, stacks before state. The reply is built from the
 * same objects, so it shows the final counts.
 */
#include "devserver/guide/guide_rewards.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/zone.h"

#include <algorithm>
#include <limits>
#include <map>

namespace zev::devserver
{
namespace
{
constexpr int32_t MaterialType = 4;

// Adds in 64 bits and cuts the sum at the int32 maximum, so a large reward cannot wrap to a
// negative count: 2147483640 + 10 gives 2147483647. A negative reward counts as 0 and takes
// nothing away.
int32_t AddCapped(int32_t have, int64_t add)
{
    const int64_t sum = int64_t{have} + std::max<int64_t>(add, 0);
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}
} // namespace

Result<Ref<ZevGuideStepFinishResp>> GrantGuideRewards(RequestContext& context,
                                                      const std::vector<GuideStepReward>& rewards,
                                                      const std::set<GuideStepKey>& finishedNow)
{
    auto reply = MakeRef<ZevGuideStepFinishResp>();
    std::vector<const GuideStepReward*> earned;
    for (const GuideStepReward& reward : rewards)
        if (finishedNow.contains({reward.guide, reward.step}))
            earned.push_back(&reward);
    // Returns before the player is loaded, so playerInfo stays unset and tells the caller that
    // nothing changed.
    if (earned.empty())
        return reply;

    auto player = LoadStockPlayer(context);
    if (!player)
        return player.error();
    // One stack per item however many steps give it, so the reply carries each once with its final count.
    std::map<std::string, Ref<ZevPackageItemInfo>> stacks;
    for (const GuideStepReward* reward : earned)
    {
        for (const auto& [itemId, count] : reward->items)
        {
            // A reference into the map: what is assigned below stays there for the next reward
            // that gives the same item.
            Ref<ZevPackageItemInfo>& stack = stacks[itemId];
            if (!stack)
            {
                auto found = FindStockItem(context.database, *player, Text(itemId));
                if (!found)
                    return found.error();
                stack = *found;
            }
            if (!stack)
            {
                stack = MakeRef<ZevPackageItemInfo>();
                stack->itemId = Text(itemId);
                stack->itemType = MaterialType;
            }
            stack->count = AddCapped(stack->count, count);
        }
        for (const std::string& name : reward->generals)
        {
            auto& owned = player->state.generals;
            const bool has =
                std::any_of(owned.begin(), owned.end(), [&name](const GeneralRecord& g) { return g.name == name; });
            if (has)
                continue;
            GeneralRecord general;
            general.name = name;
            // Goes into the state at once, so a later reward in this call that names the same
            // general finds him owned and skips him.
            owned.push_back(general);
            reply->wuJiangs.Add(SummaryOf(general));
        }
        player->state.gold = AddCapped(player->state.gold, reward->gold);
    }
    // The map is sorted by item id, and so are the stacks in the reply.
    for (const auto& [itemId, stack] : stacks)
    {
        if (auto put = PutStockCount(context.database, *player, stack); !put)
            return put.error();
        reply->packageItems.Add(stack);
    }
    if (auto saved = PlayerStore(context.database).Save(player->accountId, player->zone, player->state); !saved)
        return saved.error();
    reply->playerInfo = PlayerRecordOf(*player);
    return reply;
}
} // namespace zev::devserver
