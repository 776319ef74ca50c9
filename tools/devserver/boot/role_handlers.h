#pragma once

namespace zev::devserver
{
class HandlerTable;

/// Role creation in the zone the session entered: "EnterCreateRole", "confirmNickName" (a name another account
/// holds in the zone answers nicknameUsed; an accepted one becomes the account's role there, which the next main
/// sync shows), "getPlayerFirstWujiangList" and "confirmFirstWujiang".
void RegisterRoleHandlers(HandlerTable& table);
} // namespace zev::devserver
