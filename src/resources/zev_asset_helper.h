#pragma once

#include "core/text.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
struct WuJiangBase;
struct ZevWuJiang;

/// Adds the names a window or scene needs to an asset list before it is cached, and gives the
/// icon names and the few values that come from the static tables. A missing row or cell gives
/// none. Main thread only.
class ZevAssetHelper final
{
public:
    /// Appends asset unless it is null, empty or already in the list (exact comparison).
    static void ZevAddAsset(std::vector<std::string>& assets, const Text& asset);
    /// The scene's asset name and, with lightmaps on, its first (single) lightmap name; gives the
    /// scene's asset name. A scene with several lightmaps needs the others added by the caller.
    static Text ZevAddScene(std::vector<std::string>& assets, const Text& sceneName, LightmapTime ltime);

    [[nodiscard]] static Text ZevWuJiangIcon(const Text& wuJiangName);
    [[nodiscard]] static Text ZevWuJiangIcon(const ZevWuJiang& wuJiang);
    [[nodiscard]] static Text ZevTalentIcon(const Text& wuJiangName);
    /// "freePower" + "starExtraPower" × star of the general's "actor" row, in wrapping 32-bit
    /// arithmetic: a missing cell reads as the smallest 32-bit integer.
    [[nodiscard]] static int32_t ZevFreePowerCount(const WuJiangBase& wuJiang);
    static void ZevAddWuJiangAssets(const ZevWuJiang& wuJiang, std::vector<std::string>& assets);
    static void ZevAddWuJiangAssets(const Text& wuJiangName, std::vector<std::string>& assets);
    [[nodiscard]] static Text ZevSkillIcon(const Text& skillName);
    static void ZevAddSkillAssets(const Text& skillName, std::vector<std::string>& assets);
    [[nodiscard]] static Text ZevEquipmentIcon(const Text& equipName);
    static void ZevAddEquipmentAssets(const Text& equipName, std::vector<std::string>& assets);
    [[nodiscard]] static Text ZevSkillTypeIcon(int32_t skillType);
    [[nodiscard]] static Text ZevEquipTypeIcon(int32_t equipType);
};
} // namespace zev
