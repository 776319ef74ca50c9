/*
 * Takes a choose-reward cell's widgets once in Awake, then fills them from a reward on each bind.
 * Binding records in isNull whether the reward has a name, and that flag decides later whether a
 * press reaches the description popup.
 */
#include "city/inventory/package_choose_reward_prop.h"

#include "city/inventory/package_cell_parts.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/held_item_detail.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace package_cells;

void PackageChooseRewardProp::Awake()
{
    TakeCellParts(*this, 0, &nameLabel);
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        checkObj = At(objects->pars, 1);
}

void PackageChooseRewardProp::ZevDoBindValue(const Ref<ZevRewardItem>& item)
{
    // A null reward and a reward without a name both end up on the empty path, so item is
    // dereferenced below only after a name was found.
    const Text name = item ? item->itemName : Text();
    if (name.IsNullOrEmpty())
    {
        isNull = true;
        picture.Clear();
        Write(countLabel, "");
        return;
    }
    isNull = false;
    itemName = name;
    Write(nameLabel, ZevDropHelper::ZevDropTitle(name).str());
    picture.Bind(name);
    Write(countLabel, std::to_string(item->count));
}

void PackageChooseRewardProp::OnPress(bool isDown)
{
    if (!isNull)
        ShowHeldItemDetail(gameObject().transform(), itemName, isDown, depth, 3);
}

ZEV_REGISTER_TYPE(PackageChooseRewardProp);
} // namespace zev
