/*
 * Reads level records from JSON files in a given folder; a missing, oversized or unparsable file
 * gives null, which the arena lookup turns into an empty record so that its callers always get an
 * object.
 */
#include "devserver/gamedata/level_files.h"

#include "protocol/message_json.h"
#include "protocol/messages/battle.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace zev::devserver
{
Ref<LevelInfo> FirstLevelIn(const std::filesystem::path& folder, std::string_view name, std::uintmax_t maxBytes)
{
    const std::filesystem::path path = folder / name;
    std::error_code ec;
    // An empty folder would otherwise resolve the name against the working directory. A failed
    // size query returns the largest value, so it fails any smaller limit too.
    if (folder.empty() || !std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > maxBytes)
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return nullptr;
    auto file = MessageFromJsonText<PBLevelInfo>(text, std::string(name));
    return file && (*file)->firstLevelInfo ? (*file)->firstLevelInfo : nullptr;
}

Ref<LevelInfo> ArenaLevelIn(const std::filesystem::path& folder)
{
    // 4 MiB, or 4194304 bytes.
    constexpr std::uintmax_t MaxArenaLevelBytes = 4u << 20;
    auto level = FirstLevelIn(folder, "level_pvp.json", MaxArenaLevelBytes);
    return level ? level : MakeRef<LevelInfo>();
}
} // namespace zev::devserver
