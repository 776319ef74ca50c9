#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The king mode: three formations without a general in two of them, best-of-three battles against stand-in
/// opponents, three battles a day (more bought for gold), a rank that rises by one with each series won. The
/// formations, the rank and the battles used live in the server's database per account and zone.
void RegisterKingHandlers(HandlerTable& table);
} // namespace zev::devserver
