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
class UI3DFX;
struct ZevSkill;
/// The cell of one of a general's three skills on the skill page.
class ZevSkillItemProp final : public Behaviour
{
public:
    Handle<ui::Sprite> icon, frame;
    Handle<ui::Label> skillName, effect, level;
    Handle<GameObject> selected, locked, hint;
    Handle<OnClickWrapper> onSkillZevClick;
    Handle<UI3DFX> fx;

    void Awake() override;
    void ZevBindValue(const Ref<ZevSkill>& skill, bool isLocked, int32_t currentType, std::function<void()> click);
};
} // namespace zev
