/*
 * Fills one reward row from a cached entry and passes its clicks and presses on. Awake resolves
 * the widgets; ZevBindValue then paints them and keeps the entry, the callback and the item name
 * that OnClick and OnPress use later. Whether the row has a frame sprite decides both where its
 * icon comes from and whether a press shows the item detail.
 */
#include "modes/campaign/pve_chapter_reward_prop.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/mode_reads.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <memory>
#include <string>
#include <vector>

namespace zev
{
using modekit::FirstItem;

void PveChapterRewardProp::Awake()
{
    GameObject& object = gameObject();
    if (const auto* labels = object.GetComponent<UILabelContainer>())
    {
        passTitle = At(labels->labels, 0);
        if (labels->labels.size() > 3)
            count = labels->labels[3];
    }
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        if (sprites->sprites.size() > 1)
            frame = sprites->sprites[1];
    }
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
    {
        effect = At(objects->pars, 0);
        rewardedObj = At(objects->pars, 1);
        // count is set from the labels above, so the labels have to be read before the objects;
        // without it canRewardObj stays empty.
        if (count)
            canRewardObj = At(objects->pars, 2);
    }
}

// Also serves as the refresh after a claim: status 1 shows the can-take mark and plays the effect,
// status 2 shows the taken mark and stops it. A null entry is stored but paints nothing, so the
// row keeps its earlier look.
void PveChapterRewardProp::ZevBindValue(const Ref<ZevPveChapterRewardResp>& val, ChapterRewardMode mode,
                                        ClickAction action)
{
    myVal = val;
    clickAction = std::move(action);
    if (!val)
        return;
    // In this mode the number shown is the last three digits plus one: 2004 gives 4 + 1 = 5. PVE
    // mode shows daGuan unchanged.
    if (mode == ChapterRewardMode::GUOGUAN)
        SetText(passTitle, kit::LocFormat("pveChapterReward_guoguanRewardDes", FormatArg(val->daGuan % 1000 + 1)));
    else if (mode == ChapterRewardMode::PVE)
        SetText(passTitle, kit::LocFormat("pveChapterReward_rewardDes", FormatArg(val->daGuan)));
    const Ref<ZevRewardItem> first = FirstItem(val);
    const Text firstName = first && !first->itemName.IsNull() ? first->itemName : Text("");
    if (count)
    {
        SetText(count, Text(std::to_string(first ? first->count : 0)));
        SetActive(canRewardObj, val->status == 1);
    }
    if (ui::Sprite* f = frame.Get())
    {
        ZevStarHelper::ZevBindItemFrame(f, ZevDropHelper::ZevDropColor(firstName), false);
        ZevAtlasHelper::ZevBindDropSprite(icon.Get(), firstName, false);
    }
    else if (AtlasManager* atlases = AtlasManager::instance(); atlases && icon)
    {
        const std::string sprite = val->smallIcon.IsNull() ? std::string() : val->smallIcon.str();
        // The callback keeps a handle and its own copy of the sprite name, and resolves the handle
        // only when it runs, so a row destroyed in the meantime is skipped.
        atlases->LoadAtlas(Text("atlas_pve"),
                           [target = icon, sprite](const std::shared_ptr<const Atlas>& atlas)
                           {
                               ui::Sprite* i = target.Get();
                               if (!i || !atlas)
                                   return;
                               i->atlas = "atlas_pve";
                               i->spriteName = sprite;
                               i->MakePixelPerfect();
                           });
    }
    itemName = firstName;
    SetActive(rewardedObj, val->status == 2);
    if (GameObject* fxObject = effect.Get())
        if (auto* fx = fxObject->GetComponent<UI3DFX>())
        {
            if (val->status == 1)
                fx->Play(val->specialEffect.IsNull() ? std::string() : val->specialEffect.str());
            else
                fx->Stop();
        }
}

void PveChapterRewardProp::OnClick()
{
    // Clicks are forwarded whatever the status; the receiver has to decide whether the entry can
    // be taken.
    if (clickAction)
        clickAction(myVal);
}

void PveChapterRewardProp::OnPress(bool isDown)
{
    if (!frame)
        return;
    // The negative start value means not computed yet. Without a controller the offset counts as
    // 3, which gives a depth of 4.
    if (depth < 0)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 3) + 1;
    }
    // Press and release both come through here, and isDown tells the popup which one it is.
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&transform(), itemName, isDown, depth, false);
}

ZEV_REGISTER_TYPE(PveChapterRewardProp);
} // namespace zev
