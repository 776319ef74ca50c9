/*
 * Declares the talent cell and the widget handles that it fills on each bind.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
struct FactionSkillInfo;
/// The talent cell of the skill page.
class WuJiangTalentSkillItem final : public Behaviour
{
public:
    Handle<ui::Sprite> icon, frame;
    Handle<ui::Label> skillName, effect, level;
    Handle<GameObject> locked;
    Handle<OnClickWrapper> onSkillZevClick;

    void Awake() override;
    // A null skill is accepted and gives an empty cell; curBreakLevel is compared with the server
    // rules' unlock level, and click becomes the cell's click action.
    void ZevBindValue(const Ref<FactionSkillInfo>& skill, int32_t curBreakLevel, std::function<void()> click);
};
} // namespace zev
