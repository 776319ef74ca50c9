#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "generals/recruit/zev_selected_wise_skill_item_press_helper.h"
#include "generals/recruit/zev_wise_skill_info.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class GameObject;
class ZevWiseSkillAdvanceItem;
class ZevWiseSkillDescriptionPanel;
/// The selected skill: icon, frame, name and level, its bar (activation items while inactive,
/// experience while growing, full at the top), and by state the activation button, the intensify
/// button and the description, or the two advance costs. Template objects: 0 the icon, 1 level holder,
/// 2 intensify button, 3 advance description, 4 advance panel, 5 and 6 the advance costs, 7 the
/// description, 8 activation button, 10 chip badge, 11 experience badge, 12 the part hidden while the
/// icon is pressed; sprites frame, icon, bar; labels name, level, percentage, owned.
class ZevSelectedWiseSkillPanel final : public Behaviour
{
public:
    ZevWiseSkillInfo _wiseSkillInfo;
    ZevWiseSkillState _wiseSkillState = ZevWiseSkillState::inactive;
    Handle<ZevSelectedWiseSkillItemPressHelper> _selectedWiseSkillItem;
    Handle<ZevWiseSkillDescriptionPanel> _advanceDesPanel;
    Handle<ZevWiseSkillDescriptionPanel> _desPanel;
    Handle<ZevWiseSkillAdvanceItem> _wiseSkillAdvanceItem1;
    Handle<ZevWiseSkillAdvanceItem> _wiseSkillAdvanceItem2;
    Handle<ui::Sprite> _frame;
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _front;
    Handle<ui::Label> _name;
    Handle<ui::Label> _level;
    Handle<ui::Label> _own;
    Handle<ui::Label> _pencentage;
    Handle<GameObject> _levelObj;
    Handle<GameObject> _intensifyBtn;
    Handle<GameObject> _advancePanel;
    Handle<GameObject> _activeBtn;
    Handle<GameObject> _chip;
    Handle<GameObject> _exp;
    Handle<GameObject> _managerObj;

    void Awake() override;
    void ZevDoBindValue(const ZevWiseSkillInfo& info);
    void ZevDoUpdateValue();
    void ZevLoadWiseSkillState();
    void ZevLoadItemInfo();
    void ZevLoadSliderInfo();
    void ZevLoadDataByState();
    void ZevLoadAdvanceItemInfo();
    void ZevOnSelectedWiseSkillZevPress(bool pressed);

    /// The bar's fill: count ÷ need, full when nothing is needed.
    [[nodiscard]] static float Fill(int32_t count, int32_t need);
};
} // namespace zev
