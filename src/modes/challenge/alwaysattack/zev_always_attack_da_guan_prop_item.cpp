/*
 * Draws one chapter cell as open or locked by comparing the chapter's id with the highest one
 * reached. Awake looks up the widgets and wires the click, so it has to run before ZevBindValue,
 * which stores the chapter, the callback and the progress and then updates the widgets.
 * ZevonDragRefresh works from that stored state and can be called again whenever the cell moves.
 */
#include "modes/challenge/alwaysattack/zev_always_attack_da_guan_prop_item.h"

#include "api/modes/tower_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/mode_reads.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "resources/atlas_manager.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
using namespace challenge;
using Cell = ZevAlwaysAttackDaGuanPropItem;
using modekit::AlwaysAttackColumn;

namespace
{
constexpr const char* IconAtlas = "atlas_alwaysattack";

/// The sprite of the chapter's icon, from the mode's atlas once it is loaded, sized to it.
void BindIcon(const Handle<ui::Sprite>& icon, const Text& sprite)
{
    if (ui::Sprite* s = icon.Get())
        s->spriteName.clear(); // no stale sprite while the atlas loads
    AtlasManager* atlases = AtlasManager::instance();
    if (!atlases || !icon)
        return;
    // The callback holds a handle and its own copy of the name, since it may run after the cell is
    // gone. It sets the atlas before the sprite name, and sizes last because the pixel size
    // depends on both.
    atlases->LoadAtlas(Text(IconAtlas),
                       [icon, name = sprite.str()](const std::shared_ptr<const Atlas>& atlas)
                       {
                           ui::Sprite* s = icon.Get();
                           if (!s || !atlas)
                               return;
                           s->atlas = IconAtlas;
                           s->spriteName = name;
                           s->MakePixelPerfect();
                       });
}
} // namespace

void Cell::Awake()
{
    const GameObject& o = gameObject();
    icon = At(o, &UISpriteContainer::sprites, 0);
    title = At(o, &UILabelContainer::labels, 0);
    titleObj = At(o, &ObjectListContainer::pars, 0);
    fx = At(o, &UI3DFxContainer::ui3dFx, 0);
    const Handle<OnClickWrapper> click = At(o, &OnClickContainer::onClickWrappers, 0);
    if (OnClickWrapper* wrapper = click.Get())
    {
        // The wrapper is wired once; doOnClick reads `data` and `onClickEvent` at click time, so a
        // rebound cell reports its new chapter.
        wrapper->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { doOnClick(Variant(sender)); });
    }
}

// With a null item only the three stored fields change.
void Cell::ZevBindValue(const Ref<ZevAlwaysAttackDaGuanItem>& item, ClickEvent onClick, int32_t reached)
{
    data = item;
    onClickEvent = std::move(onClick);
    currentDaguan = reached;
    if (!item)
        return;
    SetText(title, AlwaysAttackColumn(item->id, "title").str());
    // With 5 reached, chapters 1 to 5 are open, while chapter 6 takes the "disbleicon" sprite,
    // hides its title and has its collider disabled.
    const bool open = reached >= item->id;
    ui::Sprite* sprite = icon.Get();
    if (open && sprite)
        sprite->gameObject().SetActive(true);
    BindIcon(icon, AlwaysAttackColumn(item->id, open ? "icon" : "disbleicon"));
    // The collider is what keeps a locked chapter from being clicked; doOnClick does not compare
    // progress.
    if (auto* collider = gameObject().GetComponent<ui::BoxCollider>())
        collider->SetEnabled(open);
    SetActive(titleObj, open);
    // Must come after `data` and `currentDaguan` are set, as the refresh compares the two.
    ZevonDragRefresh();
}

void Cell::doOnClick(const Variant&)
{
    if (onClickEvent)
        onClickEvent(data);
}

// Play and Stop are called only when the wanted state differs from `fxOn`, so repeated calls
// during a drag do not restart a running effect.
void Cell::ZevonDragRefresh()
{
    UI3DFX* effect = fx.Get();
    if (!effect)
        return;
    bool show = data && data->id == currentDaguan;
    // Without a parent panel there is nothing to clip against, and the id comparison alone
    // decides.
    if (show)
        if (const auto* panel = effect->gameObject().GetComponentInParent<ui::Panel>())
            show = panel->IsVisible(effect->transform().position());
    if (show && !fxOn)
        effect->Play();
    else if (!show && fxOn)
        effect->Stop();
    fxOn = show;
}

bool Cell::FxPlaying() const
{
    return fxOn;
}

ZEV_REGISTER_TYPE(ZevAlwaysAttackDaGuanPropItem);
} // namespace zev
