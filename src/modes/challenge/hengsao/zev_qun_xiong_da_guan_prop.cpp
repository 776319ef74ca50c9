/*
 * Shows one qunxiong chapter: two description texts, a chapter icon, the background tint and an
 * effect that plays only while the chapter is open. Awake must have collected the widgets before
 * ZevBindValue is called. Binding can be repeated, since each part is set for both the locked and
 * the open state.
 */
#include "modes/challenge/hengsao/zev_qun_xiong_da_guan_prop.h"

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
namespace
{
using stages::BindStageIcon;
using stages::StageColumn;
} // namespace

void ZevQunXiongDaGuanProp::Awake()
{
    const GameObject& o = gameObject();
    daguanDi = At(o, &UISpriteContainer::sprites, 0);
    // Takes index 2, not 1, so the order of the sprites in the template's container matters.
    background = At(o, &UISpriteContainer::sprites, 2);
    desp1 = At(o, &UILabelContainer::labels, 0);
    desp2 = At(o, &UILabelContainer::labels, 1);
    fx = At(o, &UI3DFxContainer::ui3dFx, 0);
}

void ZevQunXiongDaGuanProp::ZevBindValue(const Ref<ZevQunXiongDaGuanInfo>& daguan)
{
    if (!daguan)
        return;
    const Text key = ZevQunXiongTbl::GetDaGuanKey(daguan->id);
    const char* table = ZevQunXiongTbl::QunXiong_tbl;
    SetText(desp1, StageColumn(table, key, ZevQunXiongTbl::QunXiong_daguandesp1).str());
    SetText(desp2, StageColumn(table, key, ZevQunXiongTbl::QunXiong_daguandesp2).str());
    const bool locked = daguan->islocked;
    // The tint is written in both cases; without the white branch, a chapter that has been
    // unlocked would stay grey after rebinding.
    if (ui::Sprite* b = background.Get())
        b->color = locked ? ui::Color{200.0f / 255, 200.0f / 255, 200.0f / 255, 1} : ui::Color::White();
    // Native size once the mode's atlas is there.
    BindStageIcon(daguanDi, StageColumn(table, key,
                                        locked ? ZevQunXiongTbl::QunXiong_disableicon : ZevQunXiongTbl::QunXiong_icon));
    // The effect is started or stopped only when its state differs from the wanted one, so a
    // refresh does not restart an effect already playing.
    if (UI3DFX* f = fx.Get())
    {
        if (locked && f->IsPlaying())
            f->Stop();
        else if (!locked && !f->IsPlaying())
            f->Play();
    }
}

ZEV_REGISTER_TYPE(ZevQunXiongDaGuanProp);
} // namespace zev
