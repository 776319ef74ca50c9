#include "legion/zev_legion_flag.h"

#include "engine/base/log.h"
#include "engine/base/utf16.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "legion/legion_common.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
namespace
{
constexpr std::size_t FlagPrefixLength = 9; // "ui_skill_"
} // namespace

List<Ref<ZevLegionFlag>> ZevLegionFlags()
{
    List<Ref<ZevLegionFlag>> flags = List<Ref<ZevLegionFlag>>::New();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("skill"));
    if (!table)
        return flags;
    const List<Text> keys = table->GetCol(Text("skillName"));
    for (const Text& key : keys)
    {
        auto flag = MakeRef<ZevLegionFlag>();
        flag->name = table->Get(key, Text("iconFullName"));
        flag->atlasName = table->Get(key, Text("atlasName"));
        flags.Add(flag);
    }
    return flags;
}

void ZevBindLegionFlag(ui::Sprite* sprite, const Text& flag)
{
    if (!sprite)
        return;
    const std::string& name = flag.str();
    Text atlas;
    if (name.size() > FlagPrefixLength)
        if (const Ref<IResTable> table = ResTableContainer::GetTable(Text("skill")))
            atlas = table->Get(Text(name.substr(FlagPrefixLength)), Text("atlasName"));
    if (atlas.IsNullOrEmpty())
    {
        LogWarning("legion: no flag row of \"" + name + "\" in table skill; the empty frame is shown");
        ZevAtlasHelper::ZevBindSprite(sprite, Text("atlas_general"), Text("ui_com_wupinbai2"), true);
        return;
    }
    ZevAtlasHelper::ZevBindSprite(sprite, atlas, flag, true);
}

void ZevLegionFlagItem::Awake()
{
    const GameObject& root = gameObject();
    icon = legion::SpriteAt(root, 0);
    onDetailZevClick = legion::ClickAt(root, 0);
    checkObj = legion::ObjectAt(root, 0);
}

void ZevLegionFlagItem::ZevDoBindValue(const Ref<ZevLegionFlag>& flag)
{
    if (flag)
        ZevAtlasHelper::ZevBindSprite(icon.Get(), flag->atlasName, flag->name, true);
}

Component& ZevLegionFlagList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionFlagItem>())
        return *item;
    return row.AddComponent<ZevLegionFlagItem>();
}

ZEV_REGISTER_TYPE(ZevLegionFlagItem);
ZEV_REGISTER_TYPE(ZevLegionFlagList);
} // namespace zev
