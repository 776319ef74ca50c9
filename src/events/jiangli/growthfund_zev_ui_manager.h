#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <functional>

namespace zev
{
struct ZevGiftItem;
struct ZevGrowthFundLevelItem;
class ZevGrowthFundList;
struct ZevGrowthFundResp;

/// The reward centre's growth fund tab ("ui_win_growthfund"): the purchase row (level 0, the gold granted at
/// purchase) and one row per level, claimed once the player reaches it; the buy button opens recharge.
/// Parts: labels 1 description, 2 buy text; object 0 the list; click 0 buy.
class growthfundZevUIManager final : public ZevJiangLiUIBase<growthfundZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_growthfund";
    static constexpr const char* RowTemplate = "ui_item_growthfund";

    Handle<ui::Label> fundDesp, buyBtnLb;
    Handle<ZevGrowthFundList> growthFundList;
    Handle<OnClickWrapper> buyBtn;
    Ref<ZevGrowthFundResp> growthFundResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitGrowthFund();
    void ZevBindGrowthFund(const Ref<ZevGiftItem>& giftItem);
    void BindGrowthFundList(const Ref<ZevGrowthFundResp>& fund);
    void OnGrowthFundItemZevClick(const Ref<ZevGrowthFundLevelItem>& item);
    void OnPayBtnZevClick(const Variant& sender);
};
} // namespace zev
