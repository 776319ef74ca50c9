/*
 * Draws one tab of the reward centre: a title looked up by tab id, a hint object shown when the
 * tab's gift check on the facade answers true, and a look that follows the checked state. The hint
 * is worked out while binding, so a gift claimed later does not change it until the row is bound
 * again or the hint is set from elsewhere.
 */
#include "events/rows/zev_jiang_li_item_prop.h"

#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace events;

void ZevJiangLiItemProp::Awake()
{
    GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    checkObj = services::ObjectAt(root, 0);
    hint = services::ObjectAt(root, 1);
    btn = services::SpriteAt(root, 0);
}

bool ZevJiangLiItemProp::HasHint(int32_t id)
{
    // The checks below read from the facade; without one the answer is false.
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    const ZevHttpWrapper& f = *facade;
    // A new tab id needs its own case here, or its hint stays off.
    switch (id)
    {
    case 0:
        return ZevHasFirstPayGift(f);
    case 1:
        return ZevHasMonthCard(f);
    case 2:
        return ZevHasLoginGift(f);
    case 3:
        return ZevHasLevelGift(f);
    case 4:
        return ZevHasVIPGift(f);
    case 5:
        return ZevHasPayGift(f);
    case 6:
        return ZevHasGrowthFund(f);
    case 8:
        return ZevHasLookForGift(f);
    case 9:
        return ZevHasPayDayGift(f);
    case 10:
        return ZevHasCaiShen(f);
    case 11:
        return ZevHasFightReward(f);
    case 12:
        return ZevHasDailyPayGift(f);
    case 13:
        return ZevHasSpendGoldGift(f);
    case 14:
        return ZevHasHuntSoulGift(f);
    case 16:
        return HasLifeTimeCard(f);
    case 17:
        return ZevHasCallOutGift(f);
    default:
        return false; // 7 has nothing to claim; 15 and unknown tabs have no check
    }
}

void ZevJiangLiItemProp::ZevDoBindValue(const int32_t& id)
{
    SetText(title, ResTableFullNameWrapper::GetItem(Text("jiangli"), Text(std::to_string(id)), Text("title")));
    SetActive(hint, HasHint(id));
}

void ZevJiangLiItemProp::ZevafterCheck(bool checked)
{
    // Colour channels run from 0 to 1, hence the division: 228 / 255.0f is about 0.894.
    if (ui::Label* label = title.Get())
        label->color = checked ? ui::Color(255 / 255.0f, 228 / 255.0f, 208 / 255.0f)
                               : ui::Color(223 / 255.0f, 215 / 255.0f, 214 / 255.0f);
    // The button sprite belongs to the unchecked look and is hidden on the selected tab.
    SetActive(btn, !checked);
}

ZEV_REGISTER_TYPE(ZevJiangLiItemProp);
} // namespace zev
