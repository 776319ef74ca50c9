#pragma once

namespace zev::devserver
{
class HandlerTable;

/// Biographies and activity PVE stages (three stages per general, each opened by the one before, three attempts a
/// day, one more bought for gold) and the general PVE battle end (exploration: explore_handlers.h). The attempts
/// and passes live in the server's database per account and zone.
void RegisterSideCampaignHandlers(HandlerTable& table);
} // namespace zev::devserver
