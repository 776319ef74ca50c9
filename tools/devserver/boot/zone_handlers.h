#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The zone side: "doChooseZone" enters one of the account's zones (the session remembers it, the account keeps
/// it as its last zone) and answers whether a role must be named there, with this server's own address as the
/// zone server.
void RegisterZoneHandlers(HandlerTable& table);
} // namespace zev::devserver
