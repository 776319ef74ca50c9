/*
 * Binds one qunxiong stage to its row. The shared row code decides first whether the stage is
 * open, and only then are the stars or the no-star text and the icon filled in. The widgets come
 * from Awake, by index in the template's containers.
 */
#include "modes/challenge/hengsao/zev_qun_xiong_xiao_guan_prop.h"

#include "core/format.h"
#include "core/list.h"
#include "core/text.h"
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
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_prop.h"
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
void ZevQunXiongXiaoGuanProp::Awake()
{
    const GameObject& o = gameObject();
    icon = At(o, &UISpriteContainer::sprites, 0);
    xiaoGuanTitle = At(o, &UILabelContainer::labels, 0);
    lockedTitle = At(o, &UILabelContainer::labels, 1);
    // The star root takes index 0 here and the locked object index 1, whereas the hengsao row has
    // its locked object at 0.
    starRoot = At(o, &ObjectListContainer::pars, 0);
    lockedObj = At(o, &ObjectListContainer::pars, 1);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
}

void ZevQunXiongXiaoGuanProp::ZevDoBindValue(const Ref<ZevQunXiongXiaoGuanInfo>& xiaoGuan)
{
    if (!xiaoGuan)
        return;
    const Text key = ZevQunXiongTbl::GetXiaoGuanKey(xiaoGuan->daguanId, xiaoGuan->id);
    // On a locked stage the label already holds the unlock level, so returning here keeps the star
    // code from overwriting it.
    if (!stages::BindStageRow(stages::ButtonOf(*this), ZevQunXiongTbl::QunXiong_tbl, key, xiaoGuan->unlockLevel,
                              xiaoGuanTitle, lockedTitle, lockedObj))
        return;
    if (xiaoGuan->star < 1)
    {
        // The label of the locked text serves a second purpose: an open stage with no star yet
        // shows a localized status in it.
        SetText(lockedTitle, Localization::Localize(Text("guanqiaStatus_unlock")).str());
    }
    else
    {
        SetText(lockedTitle, "");
        const ui::Sprite* i = icon.Get();
        // The stars are given the icon's depth, or 0 when the icon is gone.
        ZevStarHelper::ZevShowStar(starRoot.Get(), xiaoGuan->star, i ? i->depth : 0, Vector3{0, 0, 0},
                                   Vector3{30, 0, 0}, 30, true, true);
    }
    // Reached by open rows with or without stars.
    stages::BindStageIcon(icon, stages::StageColumn(ZevQunXiongTbl::QunXiong_tbl, key, ZevQunXiongTbl::QunXiong_icon));
}

ZEV_REGISTER_TYPE(ZevQunXiongXiaoGuanProp);
} // namespace zev
