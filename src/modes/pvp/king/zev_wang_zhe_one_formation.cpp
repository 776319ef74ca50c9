/*
 * Draws one formation row: its power, its general cells and its swap highlight. TakeParts finds
 * the widgets once, and ZevBindValue stores the formation and handlers, clears the pick and fills
 * the cells, or masks them for a hidden row. Clicks go back to the board through the stored
 * handlers together with the row itself, so the board decides what a tap means and sets the
 * checked state from outside.
 */
#include "modes/pvp/king/zev_wang_zhe_one_formation.h"

#include "core/list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_item.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "generals/cards/zev_yao_shui_prop_item.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "generals/debug/pve_test_zev_ui_manager.h"
#include "generals/formation/always_attackformation_zev_ui_manager.h"
#include "generals/formation/formation_therion_item.h"
#include "generals/formation/formation_wise_skill_item.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/mode_reads.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace zev
{
using modekit::ClickAt;

namespace
{
constexpr int32_t CellCount = 5;

constexpr int32_t StarSpace = 10;

constexpr int32_t StarSize = 15;
} // namespace

void ZevWangZheOneFormation::Awake()
{
    TakeParts();
}

void ZevWangZheOneFormation::TakeParts()
{
    if (partsTaken)
        return;
    partsTaken = true;
    const GameObject& object = gameObject();
    fight = pvp::LabelAt(object, 0);
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
    {
        const size_t n = objects->pars.size();
        // The object count tells the template layouts apart: 5 holds cells alone, 3 holds no cells
        // and has the highlight at index 2, 8 has cells at 0 to 4 and the highlight at 7. With
        // another count the row gets neither cells nor highlight.
        if (n == 5 || n == 8)
            for (int32_t i = 0; i < CellCount; ++i)
            {
                wuJiangs.push_back(pvp::Ensure<WuJiangItem>(objects->pars[static_cast<size_t>(i)]));
                // Binding may come before activation wakes the cell.
                if (WuJiangItem* cell = wuJiangs.back().Get())
                    cell->Awake();
            }
        if (n == 3)
            shadow = objects->pars[2];
        else if (n == 8)
            shadow = objects->pars[7];
    }
    onClick1 = ClickAt(object, 0);
    onClick2 = ClickAt(object, 1);
}

void ZevWangZheOneFormation::ZevBindValue(const ZevFormationEx& value, ClickEvent event1, ClickEvent event2, bool show,
                                          bool basicFight)
{
    // Parts must be in place before anything below uses them, as the wrappers, label and cells
    // would otherwise be empty handles.
    TakeParts();
    formation = value;
    onClickEvent1 = std::move(event1);
    onClickEvent2 = std::move(event2);
    shown = show;
    // The click goes through DoOnClick1, which reads the stored handler when tapped. The lambda
    // captures a raw this, hence the WhileAlive wrapper.
    if (OnClickWrapper* click = onClick1.Get())
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { DoOnClick1(); });
    if (OnClickWrapper* click = onClick2.Get())
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { DoOnClick2(); });
    // Each bind drops the pick, so after a refresh no row stays highlighted from an earlier tap.
    ZevIsChecked(false);
    if (!show)
    {
        SetText(fight, "???");
        // Hidden cells are bound as empty, so nothing of the formation shows. The sixth argument
        // is false here but true for an empty cell of a shown row.
        for (const Handle<WuJiangItem>& cell : wuJiangs)
            if (WuJiangItem* c = cell.Get())
                c->BindValue(Text(""), 0, 0, -1, false, false, StarSpace, StarSize);
        return;
    }
    SetText(fight, std::to_string(ZevWangZheFormationPower(formation, basicFight)));
    // A missing formation or name list becomes an empty list, which leaves each cell empty instead
    // of reading through null.
    const List<Text> names =
        formation.formation && formation.formation->wuJiangs ? formation.formation->wuJiangs : List<Text>::New();
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        WuJiangItem* cell = wuJiangs[i].Get();
        if (!cell)
            continue;
        // Cells follow the order of the names. With three names and five cells, the last two get
        // null and are bound empty, as is a name for which no general is found.
        const Ref<WuJiangBase> general = i < names.Count() ? formation.formationWuJiang(names[i]) : nullptr;
        if (general)
            cell->BindValue(general->name, general->star, general->level, general->breakLevel, general->isAwake, true,
                            StarSpace, StarSize);
        else
            cell->BindValue(Text(""), 0, 0, -1, false, true, StarSpace, StarSize);
    }
}

void ZevWangZheOneFormation::DoOnClick1()
{
    // The formation passed on may be null when the row was bound empty; the board's handler
    // returns early in that case.
    if (onClickEvent1)
        onClickEvent1(formation.formation, this);
}

void ZevWangZheOneFormation::DoOnClick2()
{
    if (onClickEvent2 && !isChecked)
        onClickEvent2(formation.formation, this);
}

void ZevWangZheOneFormation::ZevIsChecked(bool checked)
{
    // The flag is what the board reads when deciding on a swap; the highlight just mirrors it.
    isChecked = checked;
    SetActive(shadow, checked);
}

ZEV_REGISTER_TYPE(ZevWangZheOneFormation);
} // namespace zev
