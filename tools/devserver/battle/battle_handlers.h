#pragma once

#include <filesystem>

namespace zev::devserver
{
class HandlerTable;

/// The campaign battle start "PVEBattle": the level of the asked chapter and stage, read from the
/// level source "level_<chapter>_<stage>.json" of the folder (the repository's res/levels). A stage
/// without a source, or a source that does not read as a level file, answers code 923 naming it.
void RegisterBattleHandlers(HandlerTable& table, std::filesystem::path levelFolder);
} // namespace zev::devserver
