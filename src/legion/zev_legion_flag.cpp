/*
 * Lists the legion flags and draws one by name, both from the skill table. The list carries each
 * flag's atlas along; ZevBindLegionFlag has only the name and must look the atlas up.
 */
#include "legion/zev_legion_flag.h"

#include "engine/base/log.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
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
    // The rest of the name after the prefix is the row key: "ui_skill_abc" looks up "abc". A name
    // of exactly 9 characters leaves no key and skips the lookup.
    if (name.size() > FlagPrefixLength)
        if (const Ref<IResTable> table = ResTableContainer::GetTable(Text("skill")))
            atlas = table->Get(Text(name.substr(FlagPrefixLength)), Text("atlasName"));
    // A short name, an absent table and an empty atlas column all end here.
    if (atlas.IsNullOrEmpty())
    {
        LogWarning("legion: no flag row of \"" + name + "\" in table skill; the empty frame is shown");
        ZevAtlasHelper::ZevBindSprite(sprite, Text("atlas_general"), Text("ui_com_wupinbai2"), true);
        return;
    }
    ZevAtlasHelper::ZevBindSprite(sprite, atlas, flag, true);
}
} // namespace zev
