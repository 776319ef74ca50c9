/*
 * Bounds the gold of a sample red packet and passes it to GiveLegionPacket, whose error is
 * returned unchanged.
 */
#include "devserver/legion/legion_packet_sample_state.h"

#include "devserver/legion/legion_member_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"

namespace zev::devserver
{
Result<std::string> SendSampleLegionPacket(RequestContext& context, const PlayerScope& player, int32_t gold)
{
    // Holds for direct callers too; the "legionPacket" key checks the same bounds before it calls
    // this.
    if (gold < 1 || gold > MaxSamplePacketGold)
        return MakeError("a sample red packet holds 1 to " + std::to_string(MaxSamplePacketGold) + " gold");
    auto id = GiveLegionPacket(context.database, player.accountId, gold, SamplePacketShares);
    if (!id)
        return id.error();
    return "sent a red packet of " + std::to_string(gold) + " gold in " + std::to_string(SamplePacketShares) +
           " shares into the legion";
}
} // namespace zev::devserver
