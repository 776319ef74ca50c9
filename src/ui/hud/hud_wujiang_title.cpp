/*
 * Shows a general's name, level and stars on widgets taken from the containers on the same object.
 * The widgets are looked up once, by Awake or by the first bind, whichever comes first.
 */
#include "ui/hud/hud_wujiang_title.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

namespace zev
{
void HudWuJiangTitle::Awake()
{
    followTarget = true;
    updateFrameCount = 2;
    TakeWidgets();
}

void HudWuJiangTitle::TakeWidgets()
{
    // Also on a bind before the first wake: a title made under a hidden holder has not woken yet.
    if (taken)
        return;
    // Set before the lookup, so a second call cannot append the same stars again.
    taken = true;
    if (const auto* labels = GetComponent<UILabelContainer>())
    {
        // Order matters: the first label is the name, the second the level. A missing one leaves
        // its handle empty and is skipped on binding.
        if (labels->labels.size() > 0)
            playerName = labels->labels[0];
        if (labels->labels.size() > 1)
            level = labels->labels[1];
    }
    if (const auto* objects = GetComponent<ObjectListContainer>())
        for (size_t i = 0; i < objects->pars.size() && i < MaxStars; ++i)
            stars.push_back(objects->pars[i]);
}

void HudWuJiangTitle::ZevDoBindValue(const Pars& pars)
{
    TakeWidgets();
    // A shorter list changes nothing, so the widgets keep their earlier content.
    if (pars.Count() < 3)
        return;
    if (playerName)
        playerName->SetText(pars[0].AsString());
    if (level)
        level->SetText(ZevStarHelper::ZevLevelFormat(pars[1].AsInt()).str());
    // With five stars, 7 lights indices 0 to 4, 3 lights 0 to 2, and zero or less turns all off.
    const int32_t shown = pars[2].AsInt();
    for (size_t i = 0; i < stars.size(); ++i)
        if (GameObject* star = stars[i].Get())
            star->SetActive(static_cast<int32_t>(i) < shown);
}

ZEV_REGISTER_TYPE(HudWuJiangTitle);
} // namespace zev
