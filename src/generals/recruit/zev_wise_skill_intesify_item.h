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
struct ZevIntensifyItem;
/// One material cell of the intensify window: icon, frame, experience per piece and the owned count;
/// shaded with an add button (to the drop guide) while none is owned. Template: objects hint, shade,
/// add button; sprites icon, frame; labels experience, owned; clicks the cell, then the add button.
class ZevWiseSkillIntesifyItem final : public Behaviour
{
public:
    std::function<void(const Ref<ZevIntensifyItem>&, ZevWiseSkillIntesifyItem&)> DoOnIntensifyItemZevClick;
    Handle<OnClickWrapper> OnIntensifyItemZevClick;
    Handle<OnClickWrapper> OnAddBtnZevClick;
    Text _itemId;
    int32_t count = 0; ///< the bound material's experience
    Ref<ZevIntensifyItem> _intensifyItem;
    Handle<GameObject> _hint;
    Handle<GameObject> _shade;
    Handle<GameObject> _addBtn;
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _frame;
    Handle<ui::Label> _exp;
    Handle<ui::Label> _own;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevIntensifyItem>& material);
    /// With one piece owned the window feeds it; otherwise a toast.
    void IntensifyItemClick();
    /// The drop guide for the material, with the owned count alone (a needed count of 0).
    void AddBtnClick();
};
} // namespace zev
