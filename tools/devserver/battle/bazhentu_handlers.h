#pragma once

namespace zev::devserver
{
class HandlerTable;

/// Ba-zhen-tu: layers of three gates, each guarded by a stand-in formation; five fights a day; a layer's reward
/// is paid once all three gates are passed, and only then the next layer opens. Praying for a gate changes its
/// condition for gold. Gates passed on an earlier layer or on this one are swept. The layer, its gates, the
/// fights and the prayers live in the server's database per account and zone.
void RegisterBaZhenTuHandlers(HandlerTable& table);
} // namespace zev::devserver
