#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"

namespace zev
{
class GameObject;
struct ZevWiseSkillData;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The activation success panel: icon, frame, name and the description of the skill now active.
/// Sprites frame, icon; label name; object 2 the description.
class ZevWiseskillActiveSuccessPanel final : public Behaviour
{
public:
    Handle<ui::Sprite> _frame;
    Handle<ui::Sprite> _icon;
    Handle<ui::Label> _name;
    Handle<GameObject> _desPanel;

    void Awake() override;
    void ZevBindValue(const Text& skillId);
};

/// The intensify success panel: as the activation one, with the new level (label 1).
class WiseSkillIntensifySuccessPanel final : public Behaviour
{
public:
    Handle<ui::Sprite> _frame;
    Handle<ui::Sprite> _icon;
    Handle<ui::Label> _name;
    Handle<ui::Label> _level;
    Handle<GameObject> _desPanel;

    void Awake() override;
    void ZevBindValue(const Text& skillId);
};

/// The advance success panel: the skill before and after, and the stage caps 10 × (stage + 1).
/// Labels before, after; objects the item before, the item after.
class ZevWiseskillAdvanceSuccessPanel final : public Behaviour
{
public:
    Handle<ui::Label> _levelPre;
    Handle<ui::Label> _levelLater;
    Handle<GameObject> _wiseskillItemPre;
    Handle<GameObject> _wiseskillItemLater;

    void Awake() override;
    void BindValue(const Ref<ZevWiseSkillData>& before, const Ref<ZevWiseSkillData>& after);
    /// "Sprite_icon", "Sprite_frame", "Label_wiseskillName" and "levelObj/Label_level" of the item.
    static void LoadItemInfo(GameObject* item, const Ref<ZevWiseSkillData>& data);
};
} // namespace zev
