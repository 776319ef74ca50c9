/*
 * Binds one hengsao stage to its row and builds the duplicate-free drop lists of both modes. Awake
 * collects the widgets by their index in the template's containers, and binding then passes them
 * to the shared row code and adds the icon for open stages. The drop functions share one pattern:
 * a set remembers the ids already seen while the output list keeps their order.
 */
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_prop.h"

#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/hengsao/stage_row.h"
#include "protocol/messages/challenge.h"
#include "resources/atlas_manager.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <cstdint>
#include <set>
#include <string>

namespace zev
{
namespace
{
using stages::BindStageIcon;
using stages::BindStageRow;
using stages::ButtonOf;
using stages::StageColumn;

void AddOnce(List<Text>& out, std::set<std::string>& seen, const Text& id)
{
    // insert reports false in `second` for an id already in the set, so a repeat is skipped and
    // the first position stands.
    if (seen.insert(id.str()).second)
        out.Add(id);
}

Text QunXiongShown(const Text& id)
{
    // The bracket may stand anywhere in the id: "[box1]" becomes the common material, while
    // "item_a" passes through unchanged.
    return id.view().find('[') != std::string_view::npos ? Text(QunXiongAnyMaterial) : id;
}

/// Every stage's drops as `shown` maps them, each at its first occurrence.
template <class Stage, class Shown> List<Text> DistinctStageDrops(const List<Ref<Stage>>& stages, Shown shown)
{
    auto out = List<Text>::New();
    std::set<std::string> seen;
    if (stages)
        for (const auto& stage : stages)
            if (stage && stage->dropItems)
                for (const Text& id : stage->dropItems)
                    AddOnce(out, seen, shown(id));
    // Null stages and null drop lists are skipped, and a null stage list gives an empty list, not
    // a null one. Ids are mapped before they are compared, so different bracketed ids collapse
    // into one.
    return out;
}
} // namespace

void ZevHengSaoXiaoGuanProp::Awake()
{
    const GameObject& o = gameObject();
    // The indices must match the order of the entries in the template's containers.
    icon = At(o, &UISpriteContainer::sprites, 0);
    xiaoGuanTitle = At(o, &UILabelContainer::labels, 0);
    lockedTitle = At(o, &UILabelContainer::labels, 1);
    lockedObj = At(o, &ObjectListContainer::pars, 0);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
}

void ZevHengSaoXiaoGuanProp::ZevDoBindValue(const Ref<ZevHengSaoXiaoGuanInfo>& xiaoGuan)
{
    if (!xiaoGuan)
        return;
    const Text key = ZevHengSaoTbl::GetXiaoGuanKey(xiaoGuan->daguanId, xiaoGuan->id);
    // A locked row ends here: it has its title and unlock text but keeps whatever icon it had.
    if (!BindStageRow(ButtonOf(*this), ZevHengSaoTbl::HengSao_tbl, key, xiaoGuan->unlockLevel, xiaoGuanTitle,
                      lockedTitle, lockedObj))
        return;
    // Clears the unlock text that an earlier binding may have left in a reused row.
    SetText(lockedTitle, "");
    BindStageIcon(icon, StageColumn(ZevHengSaoTbl::HengSao_tbl, key, ZevHengSaoTbl::HengSao_icon));
}

List<Text> HengSaoDistinctDrops(const List<Ref<ZevHengSaoXiaoGuanInfo>>& stages)
{
    return DistinctStageDrops(stages, [](const Text& id) { return id; });
}

List<Text> QunXiongDistinctDrops(const List<Text>& drops)
{
    auto out = List<Text>::New();
    std::set<std::string> seen;
    if (drops)
        for (const Text& id : drops)
            AddOnce(out, seen, QunXiongShown(id));
    return out;
}

List<Text> QunXiongDistinctDrops(const List<Ref<ZevQunXiongXiaoGuanInfo>>& stages)
{
    return DistinctStageDrops(stages, QunXiongShown);
}

ZEV_REGISTER_TYPE(ZevHengSaoXiaoGuanProp);
} // namespace zev
