/*
 * Fills an attribute row whose template holds two layouts, a before-and-after window and a
 * single-value window. Awake finds the widgets of both, and ZevDoBindValue shows one window
 * according to ZevIsMaxLevel and writes to that window's labels. The flag is read during the bind,
 * so it has to be set beforehand; a later change does not show until the row is bound again.
 */
#include "generals/equipment/zev_exclusive_forge_attribute_item.h"

#include "api/zev_http_wrapper.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/equipment/forge_rules.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{

namespace
{
} // namespace

void ZevExclusiveForgeAttributeItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        _attributeName = At(labels->labels, 0);
        _attributeFormer = At(labels->labels, 1);
        _attributeLater = At(labels->labels, 2);
        _singleAttributeName = At(labels->labels, 3);
        _singleAttribute = At(labels->labels, 4);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        _twoAttributeWindow = At(objects->pars, 0);
        _oneAttributeWindow = At(objects->pars, 1);
    }
}

void ZevExclusiveForgeAttributeItem::ZevDoBindValue(const Ref<ExclusiveAttributeItem>& item)
{
    // Without a record the row keeps its previous text and layout.
    if (!item)
        return;
    const std::string name = Localization::Localize(item->attributeName).str();
    // The two windows get opposite values, so a reused row cannot go on showing the layout of its
    // previous bind.
    SetActive(_twoAttributeWindow, !ZevIsMaxLevel);
    SetActive(_oneAttributeWindow, ZevIsMaxLevel);
    if (ZevIsMaxLevel)
    {
        SetText(_singleAttributeName, name);
        // In the single-value layout the former value is the one shown, and laterAttribute is not
        // read.
        SetText(_singleAttribute, ForgeRules::AttributeValue(item->attributeName, item->formerAttribute));
        return;
    }
    SetText(_attributeName, name);
    // AttributeValue takes the raw attribute name, not the localized one, which is for display.
    SetText(_attributeFormer, ForgeRules::AttributeValue(item->attributeName, item->formerAttribute));
    SetText(_attributeLater, ForgeRules::AttributeValue(item->attributeName, item->laterAttribute));
}

ZEV_REGISTER_TYPE(ZevExclusiveForgeAttributeItem);
} // namespace zev
