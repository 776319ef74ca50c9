#pragma once

#include "core/ref.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev
{
struct LevelInfo;
} // namespace zev

namespace zev::devserver
{
class HandlerTable;
struct HandlerReply;

/// The campaign battle start "PVEBattle": the level of the asked chapter and stage, read from the
/// level source "level_<chapter>_<stage>.json" of the folder (the repository's res/levels). A stage
/// without a source, or a source that does not read as a level file, answers code 923 naming it; a player
/// with less stamina than the stage costs is refused with code 926. The biography battle start
/// "LieZhuanBattle" answers the first chapter's level of the biography stage's number, under the same rules.
void RegisterBattleHandlers(HandlerTable& table, std::filesystem::path levelFolder);

/// The level of a chapter's stage from the folder's "level_<chapter>_<stage>.json", under the same rules, for
/// the other families' battle starts that are fought on a campaign level.
[[nodiscard]] ReplyOf<LevelInfo> StageLevelReply(const std::filesystem::path& levelFolder, int32_t chapter, int32_t stage);

/// The first level of the folder's level source `name` (a plain file name the server chooses, never a
/// client's text); an error names what is missing or unreadable.
[[nodiscard]] Result<Ref<LevelInfo>> ReadLevelSource(const std::filesystem::path& levelFolder, const std::string& name);
/// The same as a battle start's reply: an error (code 923) names what is missing or unreadable.
[[nodiscard]] ReplyOf<LevelInfo> LevelSourceReply(const std::filesystem::path& levelFolder, const std::string& name);
} // namespace zev::devserver
