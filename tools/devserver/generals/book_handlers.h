#pragma once

#include <memory>

namespace zev::devserver
{
class HandlerTable;
class LevelupStatuses;

/// "BookTechActive", "BookTechResearchTen" and "BookTechIntensify" on the stored techniques of a general: the
/// book activates, each research spends its money and one material and stops with a status when either runs
/// out, and a break point takes its materials.
void RegisterBookHandlers(HandlerTable& table, std::shared_ptr<LevelupStatuses> statuses);
} // namespace zev::devserver
