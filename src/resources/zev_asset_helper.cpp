/*
 * Looks up icon names in the static tables and collects asset names into a caller's list. The icon
 * getters read one cell through Cell, and the adders pass that name to ZevAddAsset, which drops
 * empty names and duplicates. A missing row therefore adds nothing to the list.
 */
#include "resources/zev_asset_helper.h"

#include "core/format.h"
#include "core/wrapping.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "resources/quality_manager.h"

#include <algorithm>

namespace zev
{
namespace
{
// Gives an empty Text when the table itself is not available, so callers need no check of their
// own.
Text Cell(const char* table, const Text& key, const char* column)
{
    const Ref<IResTable> tbl = ResTableContainer::GetTable(Text(table));
    return tbl ? tbl->Get(key, Text(column)) : Text();
}
} // namespace

void ZevAssetHelper::ZevAddAsset(std::vector<std::string>& assets, const Text& asset)
{
    if (asset.IsNullOrEmpty())
        return;
    // A linear search keeps the list in the order of first insertion; its cost grows with the
    // length of the list.
    if (std::find(assets.begin(), assets.end(), asset.str()) == assets.end())
        assets.push_back(asset.str());
}

Text ZevAssetHelper::ZevAddScene(std::vector<std::string>& assets, const Text& sceneName, LightmapTime ltime)
{
    const Text sceneFullName = ResTableFullNameWrapper::GetSceneFullName(sceneName);
    ZevAddAsset(assets, sceneFullName);
    // The lightmap name is built from the full scene name, not from the short name passed in, so
    // the lookup above has to come first.
    if (!QualityManager::NoLightmap())
        ZevAddAsset(assets, ResTableFullNameWrapper::GetLightmapFullName(sceneFullName, ltime, 0, false));
    return sceneFullName;
}

Text ZevAssetHelper::ZevWuJiangIcon(const Text& wuJiangName)
{
    return Cell("actor", wuJiangName, "headFullName");
}

Text ZevAssetHelper::ZevWuJiangIcon(const ZevWuJiang& wuJiang)
{
    return ZevWuJiangIcon(wuJiang.name);
}

Text ZevAssetHelper::ZevTalentIcon(const Text& wuJiangName)
{
    // The cell's text becomes the suffix: an actorType of 3 gives "ui_com_biaozhi3".
    return Text(Format("ui_com_biaozhi{0}", {Cell("actor", wuJiangName, "actorType").str()}));
}

int32_t ZevAssetHelper::ZevFreePowerCount(const WuJiangBase& wuJiang)
{
    const int32_t freePower = ResTableFullNameWrapper::GetIntItem(Text("actor"), wuJiang.name, Text("freePower"));
    const int32_t extra = ResTableFullNameWrapper::GetIntItem(Text("actor"), wuJiang.name, Text("starExtraPower"));
    // With freePower 5, starExtraPower 2 and star 3 this is 5 + 2 × 3 = 11.
    return WrapAdd(freePower, WrapMul(extra, wuJiang.star));
}

void ZevAssetHelper::ZevAddWuJiangAssets(const ZevWuJiang& wuJiang, std::vector<std::string>& assets)
{
    ZevAddAsset(assets, ZevWuJiangIcon(wuJiang));
}

void ZevAssetHelper::ZevAddWuJiangAssets(const Text& wuJiangName, std::vector<std::string>& assets)
{
    ZevAddAsset(assets, ZevWuJiangIcon(wuJiangName));
}

Text ZevAssetHelper::ZevSkillIcon(const Text& skillName)
{
    return Cell("skill", skillName, "iconFullName");
}

void ZevAssetHelper::ZevAddSkillAssets(const Text& skillName, std::vector<std::string>& assets)
{
    ZevAddAsset(assets, ZevSkillIcon(skillName));
}

Text ZevAssetHelper::ZevEquipmentIcon(const Text& equipName)
{
    return Cell("equip", equipName, "iconFullName");
}

void ZevAssetHelper::ZevAddEquipmentAssets(const Text& equipName, std::vector<std::string>& assets)
{
    ZevAddAsset(assets, ZevEquipmentIcon(equipName));
}

// One icon serves every skill type, so the argument is left unnamed.
Text ZevAssetHelper::ZevSkillTypeIcon(int32_t)
{
    return Text("ui_skill2");
}

Text ZevAssetHelper::ZevEquipTypeIcon(int32_t equipType)
{
    // Any type other than 1, including zero and negative values, gets "ui_equip3".
    return Text(equipType == 1 ? "ui_equip2" : "ui_equip3");
}
} // namespace zev
