/*
 * Shows the texts of one skill from table "skill" and a detail panel while the cell is pressed.
 * Awake finds the widgets and hides the panel, ZevBindValue fills the labels, and OnPress leaves
 * showing and hiding to HoldDetailPanel.
 */
#include "generals/cards/zev_limit_wu_jiang_skill_show.h"

#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/detail_panel_depth.h"
#include "generals/cards/page_widgets.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <array>

namespace zev
{
namespace
{
using namespace page_widgets;

// A missing table or key gives an empty string, so an unknown skill clears the labels instead of
// keeping the previous texts.
std::string LimitSkillShowCell(const char* table, const Text& key, const char* column)
{
    const Ref<IResTable> t = ResTableContainer::GetTable(Text(table));
    return t && t->HasKey(key) ? t->Get(key, Text(column)).str() : std::string();
}
} // namespace

void ZevLimitWuJiangSkillShow::Awake()
{
    const GameObject& object = gameObject();
    lbName = LabelAt(object, 0);
    desp = LabelAt(object, 1);
    effect = LabelAt(object, 2);
    // Object 0 is used only when there are no panels at all. If the first panel entry is empty,
    // detailPanel stays unset and a press does nothing.
    if (auto* panels = object.GetComponent<UIPanelContainer>(); panels && !panels->panels.empty())
    {
        if (ui::Panel* panel = panels->panels.front().Get())
            detailPanel = Handle<GameObject>(panel->gameObject());
    }
    else
        detailPanel = ObjectAt(object, 0);
    SetActive(detailPanel, false);
}

void ZevLimitWuJiangSkillShow::ZevBindValue(const Text& skillName)
{
    SetText(lbName, LimitSkillShowCell("skill", skillName, "title"));
    SetText(desp, LimitSkillShowCell("skill", skillName, "desp1"));
    SetText(effect, LimitSkillShowCell("skill", skillName, "effect"));
    // Binding another skill during a press closes the panel.
    SetActive(detailPanel, false);
}

void ZevLimitWuJiangSkillShow::OnPress(bool isPressed)
{
    if (GameObject* panel = detailPanel.Get())
        HoldDetailPanel(*panel, depth, isPressed);
}

ZEV_REGISTER_TYPE(ZevLimitWuJiangSkillShow);
} // namespace zev
