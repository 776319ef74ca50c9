#pragma once

namespace zev::devserver
{
class HandlerTable;

/// "checkHorseSoulCount": the pieces of that mount the session's player holds in his stock (0 for none).
void RegisterHorseSoulCountHandlers(HandlerTable& table);
} // namespace zev::devserver
