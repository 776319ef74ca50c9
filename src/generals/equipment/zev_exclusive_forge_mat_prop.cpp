/*
 * Binds a forge material slot, or hides it when the material id is empty. ZevBindValue first
 * stores the id, needed count and callback, then either clears and hides the slot or wires the add
 * button and draws the icon, frame and counts. The click handler reads the stored fields at the
 * moment of the press, so it reports the values of the latest bind.
 */
#include "generals/equipment/zev_exclusive_forge_mat_prop.h"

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

void ZevExclusiveForgeMatProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        addClick = At(clicks->onClickWrappers, 0);
    // Labels 0 and 1 are not used by this slot.
    if (auto* labels = object.GetComponent<UILabelContainer>())
        materialNumLabel = At(labels->labels, 2);
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        logo = At(sprites->sprites, 0);
        spItemFrame = At(sprites->sprites, 1);
    }
}

void ZevExclusiveForgeMatProp::ZevBindValue(const Text& id, int32_t ownCount, int32_t need,
                                            std::function<void(const Text&, int32_t)> back)
{
    itemID = id;
    itemName = id;
    isNull = true; // a slot shows no description while pressed
    needCount = need;
    // Stored ahead of the empty-id branch, so emptying a slot also replaces the callback of its
    // earlier material.
    clickBack = std::move(back);
    OnClickWrapper* add = addClick.Get();
    if (id.IsNullOrEmpty())
    {
        if (add)
        {
            // Drops the handler that an earlier bind may have left on the button.
            add->onClick = nullptr;
            add->gameObject().SetActive(false);
        }
        gameObject().SetActive(false);
        return;
    }
    if (add)
    {
        // Assignment replaces the previous handler, so binding a slot repeatedly still gives one
        // callback per click.
        add->onClick = WhileAlive(*this,
                                  [this](Handle<GameObject>)
                                  {
                                      if (clickBack)
                                          clickBack(itemID, needCount);
                                  });
        // Undoes the hiding done for an empty id, so a slot can go from empty back to filled.
        add->gameObject().SetActive(true);
    }
    gameObject().SetActive(true);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, true);
    ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(), ZevDropHelper::ZevDropColor(id), true);
    // With 3 owned and 5 needed the label reads "3/5"; the owned count is not capped, so 12 owned
    // reads "12/5".
    SetText(materialNumLabel, std::to_string(ownCount) + "/" + std::to_string(need));
}

ZEV_REGISTER_TYPE(ZevExclusiveForgeMatProp);
} // namespace zev
