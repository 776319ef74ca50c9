/*
 * Implements the cells and lists of the inventory grids. Each cell takes its widgets from the
 * template by position in Awake, then writes labels and picture whenever an entry is bound; the
 * lists supply the cell component for a row. A shared helper covers the common layout, and cells
 * whose template differs correct its result afterwards. Empty entries are drawn as blank cells or
 * skipped, depending on the cell type.
 */
#include "city/inventory/package_cells.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
// A position past the end gives an empty handle, so a template with fewer widgets still binds and
// the writers below skip what is absent.
template <class T> Handle<T> At(const std::vector<Handle<T>>& list, std::size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

// Labels, sprites (icon, frame, skill book, jiangling), objects (soul mark, selection) and the cell click.
template <class Cell> void TakeCellParts(Cell& cell, std::size_t countIndex, Handle<ui::Label>* name)
{
    GameObject& object = cell.gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        cell.countLabel = At(labels->labels, countIndex);
        // Count and name share the first two labels: with the count at 0 the name is at 1,
        // otherwise the name is at 0.
        if (name)
            *name = At(labels->labels, countIndex == 0 ? 1 : 0);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        cell.picture.icon = At(sprites->sprites, 0);
        cell.picture.frame = At(sprites->sprites, 1);
        cell.picture.skillBook = At(sprites->sprites, 2);
        cell.picture.jiangling = At(sprites->sprites, 3);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        cell.picture.soulMark = At(objects->pars, 0);
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        cell.onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void Write(const Handle<ui::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}
} // namespace

void ZevPackageContentProp::Awake()
{
    TakeCellParts(*this, 0, nullptr);
    // Object 0 is already taken as the soul mark, so the selection mark is the second one.
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        checkObj = At(objects->pars, 1);
}

void ZevPackageContentProp::ZevDoBindValue(const Ref<ZevPackageItemInfo>& item)
{
    const Text itemId = item ? item->itemId : Text();
    picture.Bind(itemId);
    // The count is read only when the id is not empty, which also means the item is not null. A
    // null entry therefore draws as a blank cell.
    Write(countLabel, itemId.IsNullOrEmpty() ? std::string() : std::to_string(item->count));
}

bool ZevPackageContentProp::ZevCanClickDetail()
{
    // Padding cells have no id, so this keeps them from being clicked.
    return val && !val->itemId.IsNullOrEmpty();
}

Ref<ZevPackageItemInfo> ZevPackageContentList::CreateEmptyItem()
{
    // The record keeps its default fields; the grid treats an entry without an id as blank.
    return MakeRef<ZevPackageItemInfo>();
}

Component& ZevPackageContentList::EnsureItem(GameObject& row)
{
    // Returns the component already on the row if there is one, so repeated calls do not stack
    // cells on the same object.
    if (auto* item = row.GetComponent<ZevPackageContentProp>())
        return *item;
    return row.AddComponent<ZevPackageContentProp>();
}

void ZevPackageItemProp::Awake()
{
    // Must run before the sprite block below. The helper assumes the skill book at 2 and jiangling
    // at 3, and this template has the soul mark at 2, so those handles are overwritten afterwards.
    TakeCellParts(*this, 1, &nameLabel);
    // This cell's sprites: icon, frame, soul mark, skill book, jiangling.
    if (auto* sprites = gameObject().GetComponent<UISpriteContainer>())
    {
        const Handle<ui::Sprite> soul = At(sprites->sprites, 2);
        // The soul mark is a sprite in this template, while the picture switches a whole object,
        // so the sprite's owner is stored.
        picture.soulMark = soul ? Handle<GameObject>(soul->gameObject()) : Handle<GameObject>();
        picture.skillBook = At(sprites->sprites, 3);
        picture.jiangling = At(sprites->sprites, 4);
    }
}

void ZevPackageItemProp::ZevDoBindValue(const Ref<ZevPackageItemInfo>& item)
{
    // A null entry leaves the cell as it was drawn before.
    if (!item)
        return;
    Write(nameLabel, ZevDropHelper::ZevDropTitle(item->itemId).str());
    // A stack of 5 shows as "x5", unlike the grid cell, which writes the bare number.
    Write(countLabel, "x" + std::to_string(item->count));
    picture.Bind(item->itemId);
}

Component& ZevPackageItemScrollList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevPackageItemProp>())
        return *item;
    return row.AddComponent<ZevPackageItemProp>();
}

void PackageChooseRewardProp::Awake()
{
    TakeCellParts(*this, 0, &nameLabel);
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        checkObj = At(objects->pars, 1);
}

void PackageChooseRewardProp::ZevDoBindValue(const Ref<ZevRewardItem>& item)
{
    const Text name = item ? item->itemName : Text();
    if (name.IsNullOrEmpty())
    {
        // Remembered for OnPress, so that a blank cell does not open a description. Binding a
        // named reward turns it off again.
        isNull = true;
        picture.Clear();
        Write(countLabel, "");
        return;
    }
    isNull = false;
    // The name is kept because a press arrives later, without the reward record.
    itemName = name;
    Write(nameLabel, ZevDropHelper::ZevDropTitle(name).str());
    picture.Bind(name);
    Write(countLabel, std::to_string(item->count));
}

void PackageChooseRewardProp::OnPress(bool isDown)
{
    if (isNull)
        return;
    // A negative depth means it has not been worked out yet; the result is kept for later presses.
    // Without a controller it is 3 + 1 = 4.
    if (depth < 0)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 3) + 1;
    }
    // Both press and release come through here, and `isDown` tells the description which of the
    // two it is.
    if (DescProp* desc = DescProp::instance())
        desc->ShowDetail(&gameObject().transform(), itemName, isDown, depth);
}

Component& PackageChooseRewardList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<PackageChooseRewardProp>())
        return *item;
    return row.AddComponent<PackageChooseRewardProp>();
}

ZEV_REGISTER_TYPE(ZevPackageContentProp);
ZEV_REGISTER_TYPE(ZevPackageContentList);
ZEV_REGISTER_TYPE(ZevPackageItemProp);
ZEV_REGISTER_TYPE(ZevPackageItemScrollList);
ZEV_REGISTER_TYPE(PackageChooseRewardProp);
ZEV_REGISTER_TYPE(PackageChooseRewardList);
} // namespace zev
