#pragma once

#include <filesystem>

namespace zev::devserver
{
class HandlerTable;

/// The campaign battle start "PVEBattle": the level of the asked chapter and stage, read from the
/// level source "level_<chapter>_<stage>.json" of the folder (the repository's res/levels). A stage
/// without a source, or a source that does not read as a level file, answers code 923 naming it; a player
/// with less stamina than the stage costs is refused with code 926. The biography battle start
/// "LieZhuanBattle" answers the first chapter's level of the biography stage's number, under the same rules.
void RegisterBattleHandlers(HandlerTable& table, std::filesystem::path levelFolder);
} // namespace zev::devserver
