/*
 * Draws one exchange row from a single reward list in which the materials come first and the
 * product last. The material cells are bound first, because the product's position and the
 * button's state are both worked out from them afterwards.
 */
#include "events/carnival/third_activity_item_prop.h"

#include "engine/type_registry.h"
#include "events/carnival/carnival_row_steps.h"
#include "events/carnival/dui_huan_item_reward_prop.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/carnival.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"

#include <cstdint>

namespace zev
{
using namespace events;

void thirdActivityItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    itemWord = services::LabelAt(root, 0);
    nameLabel = services::LabelAt(root, 1);
    for (std::size_t i = 0; i < materials.size(); ++i)
        materials[i] = CellOn<DuiHuanItemRewardProp>(services::ObjectAt(root, i));
    result = CellOn<ZevPayGiftItemRewardProp>(services::ObjectAt(root, 4));
    button = ButtonAt(root, 0);
}

void thirdActivityItemProp::ZevDoBindValue(const Ref<ThirdSingleActivity>& row)
{
    if (!row)
        return;
    const std::size_t n = row->rewardItemList.Count();
    int32_t bound = 0;
    for (std::size_t k = 0; k < materials.size(); ++k)
    {
        DuiHuanItemRewardProp* cell = materials[k].Get();
        if (!cell)
            continue;
        // Leaves the last entry out, as it is the product: with three entries, cells 0 and 1 are
        // bound and cells 2 and 3 hidden.
        if (k + 1 < n)
        {
            cell->BindValue(row->rewardItemList[k], 77);
            ++bound;
        }
        else
        {
            cell->gameObject().SetActive(false);
            // The count below covers hidden cells too, so a flag left from an earlier row would
            // wrongly count as owned.
            cell->isGet = false;
        }
    }
    int32_t active = 0;
    int32_t owned = 0;
    for (const auto& material : materials)
        if (const DuiHuanItemRewardProp* cell = material.Get())
        {
            active += cell->gameObject().activeSelf() ? 1 : 0;
            owned += cell->isGet ? 1 : 0;
        }
    if (ZevPayGiftItemRewardProp* slot = result.Get())
    {
        // Moves the product 100 units to the right for each visible material: two give x = 0, four
        // give x = 200.
        slot->gameObject().transform().SetLocalPosition(Vector3{static_cast<float>(active * 100 - 200), 0, 0});
        if (n > 0)
            slot->ZevBindValue(row->rewardItemList[n - 1], true);
    }
    SetText(itemWord, row->itemWord);
    // The button needs the row's own isCan and as many owned cells as bound ones: with two
    // materials bound, owning one keeps it disabled.
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(button.Get(), row->isCan && owned >= bound, false);
    SetDrag(materials, row->isSlider);
    // The product slot is not part of `materials`, so it gets its drag setting separately.
    if (ZevPayGiftItemRewardProp* slot = result.Get())
        SetDragForwarders(&slot->gameObject(), row->isSlider);
}

ZEV_REGISTER_TYPE(thirdActivityItemProp);
} // namespace zev
