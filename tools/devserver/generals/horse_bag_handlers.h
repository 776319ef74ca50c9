#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The horse bag's pieces ("checkHorseSoul": every stack of horse pieces the player holds, empty stacks left out, from
/// his stock in the server's database). The bag's horses, combining and decomposing are answered beside the
/// inventory's.
void RegisterHorseBagHandlers(HandlerTable& table);
} // namespace zev::devserver
