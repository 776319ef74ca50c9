#pragma once

// The strategist parts of a formation screen: the three strategist slots, the boss slot and the list of
// the player's strategist skills.

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevWiseSkillData;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

enum class ZevWiseSkillFormationTab : int32_t
{
    All = 0,
    Start = 1,
    Middle = 2,
    Damage = 3,
};

enum class ZevFormationState : int32_t
{
    Formation = 0,
    WiseSkill = 1,
};

/// One strategist slot (0 to 2): closed below its open level, the add sign while open and empty.
class ZevFormationAddWiseSkillItem final : public Behaviour
{
public:
    int32_t Index = 0;
    std::function<void(ZevFormationAddWiseSkillItem&)> OnAddBtnZevClickAction;
    Ref<ZevWiseSkillData> Data;
    bool _hasInitUi = false;
    Handle<GameObject> _open;
    Handle<GameObject> _notOpen;
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _frame;

    void ZevDoBindValue(const Ref<ZevWiseSkillData>& data);
    /// Open: the slot's action; closed: the toast "wiseSkill_openLevel" with the slot's level.
    void OnClick();
    /// The player reaches this slot's open level; a slot without an open level is closed.
    [[nodiscard]] static bool IsOpen(int32_t index);

private:
    void InitUi();
};

/// The boss slot: shows the main formation's beast companion; its taps only explain.
class ZevFormationAddBossItem final : public Behaviour
{
public:
    bool _hasInitUi = false;
    Handle<GameObject> _notOpen;
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _frame;
    Text boss;
    Handle<ui::Sprite> flag;

    void ZevDoBindValue(const Text& bossID);
    void OnClick();

private:
    void InitUi();
};

/// A row of the strategist list; filler rows have no skill and take no taps.
class ZevWiseSkillFormationItem final : public ZevCheckedItemBase<Ref<ZevWiseSkillData>>
{
public:
    Handle<ui::Sprite> _frame;
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _type;
    Handle<ui::Label> _name;
    Handle<ui::Label> _des;
    Handle<ui::Label> _level;
    Handle<GameObject> obj;
    Handle<GameObject> _shade;
    Handle<GameObject> _levelObj;
    Handle<GameObject> locked;

    void Awake() override;
    bool ZevCanClickDetail() override;
    void ZevDoBindValue(const Ref<ZevWiseSkillData>& data) override;
};

/// The strategist list (rows "ui_item_WiseSkillFormation"), filled up with rows without a skill.
class ZevWiseSkillFormationItemList final : public ZevListBase<Ref<ZevWiseSkillData>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_WiseSkillFormation"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
    Ref<ZevWiseSkillData> CreateEmptyItem() override;
};
} // namespace zev

namespace zev
{
/// One strategist skill of a team row: hidden without a skill; press and hold shows its description.
class FormationWiseSkillItem final : public Behaviour
{
public:
    Handle<ui::Sprite> m_WiseSkillFrame;
    Handle<ui::Sprite> m_WiseSkillIcon;

    void Awake() override;
    void BindValue(const Text& skillId);
    void BindValue(const Ref<ZevWiseSkillData>& wiseskillData);

private:
    /// Shows the skill; false (hidden) without one.
    bool Show(const Text& skillId);
};

/// The beast companion of a team row: hidden without one, greyed while its feed is low.
class FormationTherionItem final : public Behaviour
{
public:
    Handle<ui::Sprite> m_TherionFrame;
    Handle<ui::Sprite> m_TherionIcon;

    void Awake() override;
    void BindValue(const Text& therionId);
};
} // namespace zev
