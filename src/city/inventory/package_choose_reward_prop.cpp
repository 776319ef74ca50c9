#include "city/inventory/package_choose_reward_prop.h"

#include "city/inventory/package_cell_parts.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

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
    if (isNull)
        return;
    if (depth < 0)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 3) + 1;
    }
    if (DescProp* desc = DescProp::instance())
        desc->ShowDetail(&gameObject().transform(), itemName, isDown, depth);
}

ZEV_REGISTER_TYPE(PackageChooseRewardProp);
} // namespace zev
