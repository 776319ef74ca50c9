#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"

#include <functional>

namespace zev
{
class UI3DFX;
struct ExclusiveAttributeItem;
struct ExclusiveWeapon;
struct QuenchingMaterialItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A weapon row: icon, frame, coloured title with its forge level and the state marks. It has no check
/// mark, so clicking the chosen row shows its weapon again; the chosen row plays its selection effect on
/// the layer of the forge's selection camera.
class ZevExclusiveWeaponItem final : public ZevCheckedItemBase<Ref<ExclusiveWeapon>>
{
public:
    Handle<ui::Label> _weaponName;
    Handle<GameObject> _hintQuenching;
    Handle<GameObject> _hintForging;
    Handle<GameObject> _hintNotGet;
    Handle<GameObject> _hintNotOpen;
    Handle<ui::Sprite> _weaponFrame;
    Handle<ui::Sprite> _weaponIcon;
    Handle<GameObject> _hintForgeComplete;
    Handle<UI3DFX> _selectedFx;

    void Awake() override;
    void ZevDoBindValue(const Ref<ExclusiveWeapon>& weapon) override;
    void ZevafterCheck(bool checked) override;
};

/// The forge's weapon list (rows "ui_item_ExclusiveForgeWeapon").
class ZevExclusiveWeaponList final : public ZevCheckedListBase<Ref<ExclusiveWeapon>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ExclusiveForgeWeapon"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One forge material slot: icon, frame, owned and needed counts, and the add button that leads to
/// where the item is found. Pressing it shows no description.
class ZevExclusiveForgeMatProp final : public ZevItemBase
{
public:
    Handle<OnClickWrapper> addClick;
    Handle<ui::Label> materialNumLabel;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> spItemFrame;
    Text itemID = Text("");
    int32_t needCount = 0;
    std::function<void(const Text&, int32_t)> clickBack;

    void Awake() override;
    void ZevBindValue(const Text& id, int32_t ownCount, int32_t need, std::function<void(const Text&, int32_t)> back);
};

/// A quenching material row: frame, icon and the owned count; its check mark shows the chosen one.
class ZevExclusiveQuenchingMaterialItem final : public ZevCheckedItemBase<Ref<QuenchingMaterialItem>>
{
public:
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _frame;
    Handle<ui::Label> _num;

    void Awake() override;
    void ZevDoBindValue(const Ref<QuenchingMaterialItem>& material) override;
};

/// The owned quenching materials (rows "ui_item_ExclusiveForgeQuenchingMaterial").
class ZevExclusiveQuenchingMaterialList final : public ZevCheckedListBase<Ref<QuenchingMaterialItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ExclusiveForgeQuenchingMaterial"); }
    Component& EnsureItem(GameObject& row) override;
};

/// An attribute row: now and after the next forge, or the value alone at the highest forge level.
class ZevExclusiveForgeAttributeItem final : public ZevListItemBase<Ref<ExclusiveAttributeItem>>
{
public:
    bool ZevIsMaxLevel = false;
    Handle<ui::Label> _attributeName;
    Handle<ui::Label> _attributeFormer;
    Handle<ui::Label> _attributeLater;
    Handle<ui::Label> _singleAttributeName;
    Handle<ui::Label> _singleAttribute;
    Handle<GameObject> _twoAttributeWindow;
    Handle<GameObject> _oneAttributeWindow;

    void Awake() override;
    void ZevDoBindValue(const Ref<ExclusiveAttributeItem>& item) override;
};

/// The weapon's attribute rows (rows "ui_item_ExclusiveForgeAttribute").
class ZevExclusiveForgeAttributeList final : public ZevListBase<Ref<ExclusiveAttributeItem>>
{
public:
    bool ZevIsMaxLevel = false;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ExclusiveForgeAttribute"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ExclusiveAttributeItem>& val, GameObject& row) override;
};
} // namespace zev
