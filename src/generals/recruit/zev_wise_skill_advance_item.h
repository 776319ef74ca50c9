#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
/// One of the two advance costs of the selected skill: icon, frame, name and owned/required; its add
/// button opens the drop guide, which rebinds the panel after a sweep. Children "Sprite_shade",
/// "Sprite_hint", "Sprite_frame", "Sprite_icon", "Label_name", "Label_own" and "AddBtn".
class ZevWiseSkillAdvanceItem final : public Behaviour
{
public:
    std::function<void()> UpdateValue;
    Text _itemId;
    bool _hasInit = false;
    int32_t _lackCount = 0; ///< the count the drop guide is asked for: the required count
    Handle<ui::Sprite> _frame;
    Handle<ui::Sprite> _icon;
    Handle<ui::Label> _name;
    Handle<ui::Label> _own;
    Handle<GameObject> _shade;
    Handle<GameObject> _hint;
    Handle<OnClickWrapper> _addBtn;

    void ZevInitUi();
    void ZevDoBindValue(const Text& itemId, int32_t required);
    void OnAddBtnZevClick();
};
} // namespace zev
