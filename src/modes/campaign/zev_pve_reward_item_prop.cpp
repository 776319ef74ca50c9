/*
 * Shows one reward item with its description, choosing frame and mark from the prefix of the item
 * id. Awake finds the widgets, and ZevBindValue does the rest in one pass without keeping the id,
 * so a changed item needs a new bind.
 */
#include "modes/campaign/zev_pve_reward_item_prop.h"

#include "api/zev_http_wrapper.h"
#include "core/list.h"
#include "core/parse.h"
#include "core/ref.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
} // namespace

void ZevPVERewardItemProp::Awake()
{
    const GameObject& root = gameObject();
    if (const auto* sprites = root.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
        soulMark = At(sprites->sprites, 2);
    }
    if (const auto* labels = root.GetComponent<UILabelContainer>())
        description = At(labels->labels, 0);
}

void ZevPVERewardItemProp::ZevBindValue(const Text& itemId, const Text& desc)
{
    // A null id is replaced first, so that the prefix tests below have a text to work on. The view
    // points into id, which therefore has to outlive it.
    const Text id = itemId.IsNull() ? Text("") : itemId;
    const std::string_view view = id.view();
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), id, true);
    SetText(description, desc);
    // Souls and generals get a head frame of fixed level 4; other ids get an item frame coloured
    // by their drop colour.
    if (view.starts_with("soul_") || view.starts_with("wujiang_"))
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 4, true);
    else
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(id), true);
    // The mark follows a different split from the frame: a "soul_" id has head frame and mark, a
    // "wujiang_" id only the head frame, and a "chip_" id an item frame with the mark.
    const bool marked = view.starts_with("soul_") || view.starts_with("chip_");
    if (ui::Sprite* mark = soulMark.Get())
    {
        // Also switched off for unmarked ids, so a reused widget does not keep the mark of its
        // last item.
        mark->gameObject().SetActive(marked);
        if (marked)
            ZevWiseSkillChip::LoadWiseskillChip(&mark->gameObject(), id, frame.Get(), true);
    }
}

ZEV_REGISTER_TYPE(ZevPVERewardItemProp);
} // namespace zev
