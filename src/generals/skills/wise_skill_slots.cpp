/*
 * Fills, hides and selects the slots that show strategist skills and bosses. FillSlot and BindBoss
 * resolve the slot's handle, switch the object on, then bind its icon and frame through the sprite
 * helpers; FillSlot also attaches the press tip. WhenLoaded defers work that needs the player's
 * records, which OwnAdvanceLevel then reads through the same facade. Handles and child sprites are
 * checked for null, so a template lacking some of them can still be used.
 */
#include "generals/skills/wise_skill_slots.h"

#include "api/city/hint_checks.h"
#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/wise_skill_sprites.h"
#include "generals/skills/wiseskill_des_view.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "protocol/messages/wise_skills.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

namespace zev::WiseSkillSlots
{
namespace
{
GameObject* Child(GameObject* slot, std::string_view name)
{
    Transform* child = slot ? slot->transform().Find(name) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

ui::Sprite* ChildSprite(GameObject* slot, std::string_view name)
{
    GameObject* child = Child(slot, name);
    return child ? child->GetComponent<ui::Sprite>() : nullptr;
}
} // namespace

void HideFrom(const Slots& slots, size_t count)
{
    // Counting down with i - 1 as the index keeps the unsigned counter from wrapping below zero.
    // Three slots and a count of 1 hide indices 2 and 1; a count at or above the size hides
    // nothing.
    for (size_t i = slots.size(); i > count; --i)
        if (GameObject* slot = slots[i - 1].Get())
            slot->SetActive(false);
}

void WhenLoaded(std::function<void()> then)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevCheckWiseSkillResp(*facade,
                          [then = std::move(then)](const Ref<ZevInitWiseSkillResp>&)
                          {
                              // Calling an empty std::function throws, so an absent callback is
                              // passed over.
                              if (then)
                                  then();
                          });
}

void FillSlot(const Handle<GameObject>& slotHandle, const Text& skillId, const Ref<ZevWiseSkillData>& record,
              Vector3 offset, int32_t frameLevel)
{
    GameObject* slot = slotHandle.Get();
    if (!slot)
        return;
    // Slots are reused between bindings, so one hidden by an earlier HideFrom has to be switched
    // on again.
    slot->SetActive(true);
    GameObject* frameObject = Child(slot, "Sprite_frame");
    // Such an offset leaves out only the tip; icon and frame are still bound below. Otherwise a
    // given record is preferred over the bare id.
    if (ZevWiseskillDesPanelOffset::IsDontShow(offset))
        LogInfo("tipsOffset is zero,do not show tips!");
    else if (record)
        WiseSkillRules::AddPressHelper(record, frameObject, offset);
    else
        WiseSkillRules::AddPressHelper(skillId, frameObject, offset);
    WiseSkillSprites::BindIcon(skillId, ChildSprite(slot, "Sprite_icon"), false);
    ZevStarHelper::ZevBindWiseSkillFrame(frameObject ? frameObject->GetComponent<ui::Sprite>() : nullptr, frameLevel,
                                         false);
}

int32_t OwnAdvanceLevel(const Text& skillId)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevWiseSkillData> own = facade ? ZevGetWiseskillData(*facade, skillId) : nullptr;
    return own ? own->advanceLevel : 0;
}

void BindBoss(const Handle<GameObject>& slotHandle, const Text& bossId)
{
    GameObject* slot = slotHandle.Get();
    if (!slot)
        return;
    // Leaves before the table lookups, so an empty id never asks for an "actor" row.
    if (bossId.IsNullOrEmpty())
    {
        slot->SetActive(false);
        return;
    }
    slot->SetActive(true);
    const Text head = ResTableFullNameWrapper::GetItem(Text("actor"), bossId, Text("headFullName"));
    const int32_t quality = ResTableFullNameWrapper::GetIntItem(Text("actor"), bossId, Text("qualitycolor"));
    ui::Sprite* icon = ChildSprite(slot, "Sprite_icon");
    ui::Sprite* frame = ChildSprite(slot, "Sprite_frame");
    // Must run before the grey branch, which reads the sprite name set on the frame here and binds
    // that same name again from the grey atlas.
    ZevStarHelper::ZevBindHeadFrame(frame, quality, false);
    const ZevHttpWrapper* facade = kit::Facade();
    // The grey state follows the player's own beast, on the enemy side as well.
    if (facade && ZevTherionFeedLow(*facade))
    {
        // The head keeps its name in both atlases, so only the atlas changes between the grey and
        // the normal look.
        ZevAtlasHelper::ZevBindSprite(icon, Text("atlas_headGray"), head, false);
        if (frame)
            ZevAtlasHelper::ZevBindSprite(frame, Text("atlas_headGray"), Text(frame->spriteName), false);
    }
    else
        ZevAtlasHelper::ZevBindSprite(icon, Text("atlas_head"), head, false);
}

int32_t HiddenTeams(int32_t rank)
{
    // The bounds are inclusive: 50 gives 2, 51 and 300 give 1, and 301 gives 0, as do zero and
    // negative ranks.
    if (rank == 1)
        return 3;
    if (rank >= 2 && rank <= 50)
        return 2;
    if (rank >= 51 && rank <= 300)
        return 1;
    return 0;
}

Slots TeamSlots(const Handle<GameObject>& group)
{
    GameObject* object = group.Get();
    auto* list = object ? object->GetComponent<ObjectListContainer>() : nullptr;
    // The caller receives a copy of the list, or an empty one when the group or its container is
    // absent.
    return list ? list->pars : Slots{};
}

Slots Range(const Slots& list, size_t from, size_t to)
{
    Slots out;
    // The end is exclusive and the list's size also stops the loop: 3 to 6 of a five-entry list
    // gives entries 3 and 4, and a start past the end gives an empty list.
    for (size_t i = from; i < to && i < list.size(); ++i)
        out.push_back(list[i]);
    return out;
}

void RecalcDescriptionDepth()
{
    // The view may not exist yet, in which case there is no depth to renew. Only a flag is set
    // here; the view itself is neither moved nor shown.
    if (WiseskillDesView* view = WiseskillDesView::instance())
        view->RecalDepth = true;
}
} // namespace zev::WiseSkillSlots
