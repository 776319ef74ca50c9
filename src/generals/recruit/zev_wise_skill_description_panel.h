#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "generals/recruit/zev_wise_skill_info.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class GameObject;
/// A skill's type mark, trigger, effect and bonuses (now and, when there is a next stage, after it),
/// its background as tall as the current bonuses need. Children: "Sprite_type",
/// "Label_triggerContent", "Label_effectContent", "fromObj/Label_attributeContent",
/// "toObj/Label_attributeContent", "dragWidget", "toObj"; taken on the first bind.
class ZevWiseSkillDescriptionPanel final : public Behaviour
{
public:
    bool _hasInitUi = false;
    Handle<ui::Sprite> _type;
    Handle<ui::Label> _triggerContent;
    Handle<ui::Label> _effectContent;
    Handle<ui::Label> _curAttributeContent;
    Handle<ui::Label> _nextAttributeContent;
    Handle<ui::Widget> _bgWidget;
    Handle<ui::ScrollView> _scrollView;
    Handle<GameObject> _toObj;
    int32_t _startHeight = 0;

    void ZevDoBindValue(const ZevWiseSkillInfo& info);

    /// Gets or adds the panel on the object and binds it; nothing for a missing object.
    static void BindOn(GameObject* object, const ZevWiseSkillInfo& info);
};
} // namespace zev
