/*
 * Sets how many sample trumpets the calling player holds. The count is checked before any data is
 * touched, then the player and his present stack are loaded and the stack is written back; the
 * first failure ends the call with its error.
 */
#include "devserver/social/chat_sample_state.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "protocol/messages/inventory.h"

namespace zev::devserver
{
namespace
{
// The bag's type of a consumable.
constexpr int32_t ConsumableType = 3;
} // namespace

Result<std::string> SetSampleTrumpets(RequestContext& context, int32_t count)
{
    if (count < 1 || count > MaxSampleTrumpets)
        return MakeError("a player holds 1 to " + std::to_string(MaxSampleTrumpets) + " sample trumpets");
    auto player = LoadStockPlayer(context);
    if (!player)
        return player.error();
    auto held = FindStockItem(context.database, *player, Text(SampleTrumpetItem));
    if (!held)
        return held.error();
    Ref<ZevPackageItemInfo> stack = *held;
    if (!stack)
    {
        stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(SampleTrumpetItem);
        stack->itemType = ConsumableType;
    }
    // The count replaces the old one: a player with 5 who asks for 20 ends with 20, not 25.
    stack->count = count;
    if (auto put = PutStockCount(context.database, *player, stack); !put)
        return put.error();
    return "the player holds " + std::to_string(count) + " small trumpets";
}
} // namespace zev::devserver
