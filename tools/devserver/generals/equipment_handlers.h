#pragma once

#include <memory>

namespace zev::devserver
{
class HandlerTable;
class LevelupStatuses;

/// "LevelupEquip", "AutoLevelupEquip", "LevelUpAllEquip", "AutoLevelupAllEquip", "EquipBreakup" and
/// "BreakUpAllEquip" on the stored pieces: silver and break materials spent, levels within the general's;
/// a queued status answers instead of the rules.
void RegisterEquipmentHandlers(HandlerTable& table, std::shared_ptr<LevelupStatuses> statuses);
} // namespace zev::devserver
