/*
 * Small helpers for team rows: filling up to three skill slots, finding those slots in a row's
 * second object list, and reaching a row's click wrapper. SecondListSlots yields the handles that
 * BindSkillSlots can take. Filling happens in two stages: surplus slots are hidden at once, and
 * the others are drawn when the skill data reply arrives.
 */
#include "legion/war/team_row_parts.h"

#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "core/fail.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/wise_skills.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <vector>

namespace zev
{
namespace legionwar
{
using namespace legion;

void BindSkillSlots(const std::array<Handle<GameObject>, 3>& slots, const List<Ref<ZevWiseSkillData>>& skills,
                    std::function<void(GameObject&, const Ref<ZevWiseSkillData>&)> tip)
{
    // Two skills give n = 2, so slot 2 is hidden; five skills give n = 3 and the last two are not
    // shown.
    const size_t n = std::min<size_t>(skills.Count(), slots.size());
    for (size_t i = n; i < slots.size(); ++i)
        SetActive(slots[i], false);
    // A team without skills needs no skill data, so no request is made.
    if (n == 0)
        return;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Slots are handles: the row may be recycled or gone when the skill data arrives.
    ZevCheckWiseSkillResp(*facade,
                          [slots, skills, n, tip = std::move(tip)](const Ref<ZevInitWiseSkillResp>&)
                          {
                              // The reply's content is not read; its arrival is the signal that
                              // icons and frames can be bound from the captured skills.
                              for (size_t i = 0; i < n; ++i)
                              {
                                  GameObject* slot = slots[i].Get();
                                  const Ref<ZevWiseSkillData>& skill = skills[i];
                                  // A vanished slot or a null skill is passed over without
                                  // stopping the remaining ones.
                                  if (!slot || !skill)
                                      continue;
                                  slot->SetActive(true);
                                  Transform* iconAt = slot->transform().Find("Sprite_icon");
                                  Transform* frameAt = slot->transform().Find("Sprite_frame");
                                  GameObject* iconObj = iconAt ? &iconAt->gameObject() : nullptr;
                                  GameObject* frameObj = frameAt ? &frameAt->gameObject() : nullptr;
                                  if (iconObj)
                                      ZevAtlasHelper::ZevBindWiseSkillIconSprite(
                                          skill->skillId, iconObj->GetComponent<ui::Sprite>(), false);
                                  if (frameObj)
                                  {
                                      ZevStarHelper::ZevBindWiseSkillFrame(frameObj->GetComponent<ui::Sprite>(),
                                                                           skill->advanceLevel, false);
                                      // The tip callback is optional and receives the frame
                                      // object, so a slot without a frame gets no tip.
                                      if (tip)
                                          tip(*frameObj, skill);
                                  }
                              }
                          });
}

Handle<OnClickWrapper> Click(const GameObject& root, size_t i)
{
    return ClickAt(root, i);
}

std::array<Handle<GameObject>, 3> SecondListSlots(const GameObject& root)
{
    std::array<Handle<GameObject>, 3> slots;
    const std::vector<ObjectListContainer*> lists = root.GetComponents<ObjectListContainer>();
    // A row with fewer than two lists returns three empty handles, which the drawing loop in
    // BindSkillSlots skips.
    if (lists.size() > 1)
        for (size_t i = 0; i < slots.size(); ++i)
            slots[i] = At(lists[1]->pars, i);
    return slots;
}
} // namespace legionwar
} // namespace zev
