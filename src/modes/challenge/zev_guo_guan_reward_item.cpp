/*
 * Shows one reward as an icon with a count, and its details while the cell is pressed. Awake
 * collects the widgets, ZevBindValue stores the drop and writes it into them, and OnPress opens or
 * closes the detail only while a drop is stored. The registration at the end makes OnPress
 * callable by name with loosely typed arguments.
 */
#include "modes/challenge/zev_guo_guan_reward_item.h"

#include "api/modes/guoguan_api.h"
#include "api/modes/pvp_api.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/format.h"
#include "core/list.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/row_record_support.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_reads.h"
#include "modes/pvp/rankreward_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "resources/audio_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace zev
{
using namespace challenge;
using modekit::SetSprite;

void ZevGuoGuanRewardItem::Awake()
{
    const GameObject& o = gameObject();
    count = At(o, &UILabelContainer::labels, 0);
    itemName = At(o, &UILabelContainer::labels, 1);
    desp = At(o, &UILabelContainer::labels, 2);
    logo = At(o, &UISpriteContainer::sprites, 0);
    starRoot = At(o, &ObjectListContainer::pars, 0);
    detail = At(o, &ObjectListContainer::pars, 1);
}

void ZevGuoGuanRewardItem::ZevBindValue(const Ref<ZevRewardItem>& drop)
{
    dropItem = drop;
    // Closed on every bind, so a detail held open for the previous drop does not stay up over the
    // new one.
    SetActive(detail, false);
    if (!drop)
    {
        // The name and description stay: they sit in the detail, which an empty cell never shows.
        SetText(count, "");
        // Count and icon lie outside the detail and would stay visible, so an empty cell has to
        // clear them.
        SetSprite(logo, Text(""));
        return;
    }
    // A single item shows no number: a count of 1 gives an empty label, 5 gives "5".
    SetText(count, drop->count > 1 ? std::to_string(drop->count) : std::string());
    // Names in brackets are texts of their own, not items with an icon.
    const std::string& name = drop->itemName.str();
    SetSprite(logo, name.starts_with("[") ? Text("") : drop->itemName);
    // Only the leading bracket is cut off, so "[abc" is shown as "abc"; other names appear as they
    // are.
    SetText(itemName, name.starts_with("[") ? name.substr(1) : name);
}

void ZevGuoGuanRewardItem::OnPress(bool isDown)
{
    // An empty cell ignores the release as well as the press. Nothing stays open through that,
    // because the bind that emptied it has already closed the detail.
    if (!dropItem)
        return;
    SetActive(detail, isDown);
}

ZEV_REGISTER_TYPE(ZevGuoGuanRewardItem)
    .Handler("OnPress", std::function<Variant(ZevGuoGuanRewardItem&, std::span<const Variant>)>(
                            [](ZevGuoGuanRewardItem& cell, std::span<const Variant> args)
                            {
                                // A missing or non-boolean argument counts as a release. The order
                                // of the tests matters: AsBool is reached only once the argument
                                // is known to exist and to be a Bool.
                                cell.OnPress(!args.empty() && args[0].kind() == Variant::Kind::Bool && args[0].AsBool());
                                return Variant();
                            }));
} // namespace zev
