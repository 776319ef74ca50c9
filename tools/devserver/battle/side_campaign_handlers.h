#pragma once

namespace zev::devserver
{
class HandlerTable;

/// Biographies and activity PVE stages (three stages per general, each opened by the one before, three attempts a
/// day, one more bought for gold), the general PVE battle end, and exploration (one expedition at a time, its
/// reward collected once, paid visits, the explored level). The attempts, passes and the expedition live in the
/// server's database per account and zone.
void RegisterSideCampaignHandlers(HandlerTable& table);
} // namespace zev::devserver
