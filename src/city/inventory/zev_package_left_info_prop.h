#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <array>
#include <cstdint>

namespace zev
{
class GameObject;
struct ZevHorsePackageItem;
struct ZevPackageItemInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The inventory's detail panel: the current item (or horse-bag entry) with the action buttons of its kind,
/// laid out along one row.
class ZevPackageLeftInfoProp final : public Behaviour
{
public:
    Handle<ui::Label> nameLabel;
    Handle<ui::Label> descLabel;
    Handle<ui::Label> priceLabel;
    Handle<ui::Label> levelLabel;
    Handle<ui::Label> countLabel;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Sprite> skillBook;
    Handle<ui::Sprite> jiangling;
    Handle<GameObject> soulMark;
    Handle<GameObject> sellBtn;
    Handle<GameObject> useBtn;
    Handle<GameObject> sellPriceDetail;
    Handle<GameObject> batchUseBtn;
    Handle<GameObject> compoundBtn;
    Handle<GameObject> decompoundBtn;
    Handle<GameObject> batchDecompoundBtn;

    void Awake() override;
    void ZevBindValue(const Ref<ZevPackageItemInfo>& item);
    /// `type` 8 for a horse, 9 for horse pieces.
    void BindHorseValue(const Ref<ZevHorsePackageItem>& item, int32_t type);
    /// The buttons of an item kind (or of the horse-bag types 8 and 9), moved along the row.
    void ZevShowBtns(int32_t type);
    void ZevSetActive(bool sell, bool use, bool batchUse, bool compound, bool decompound, bool batchDecompound);

private:
    void ClearAll();
};
} // namespace zev
