#pragma once

namespace zev::devserver
{
class HandlerTable;

/// "newUserLogin": logs the session into an account, creating the account on first use.
void RegisterLoginHandlers(HandlerTable& table);
} // namespace zev::devserver
