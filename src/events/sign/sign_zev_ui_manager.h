#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>

namespace zev
{
struct SignInitResp;
struct SignReward;
class UI3DFX;
class ZevPayGiftItemRewardProp;
struct ZevRewardItem;
class ZevRewardItemProp;
class ZevSignRewardScrollList;
/// The monthly sign-in "ui_win_sign": today's sign and the cumulative reward, on the facade's sign-in state
/// (never asked of the server here). Objects 0 day list, 1 popup reward cell, 2 to 5 cumulative cells, 10 claim
/// button; labels 1 month, 2 progress; panel 0 the popup; effect 0 the lantern.
class signZevUIManager final : public UIManager
{
public:
    Handle<ZevSignRewardScrollList> signRewardScrollList;
    Handle<ui::Label> month;
    Handle<ui::Panel> rewardPanel;
    Handle<ZevRewardItemProp> rewardItemProp;
    std::array<Handle<ZevPayGiftItemRewardProp>, 4> totalRewardProps;
    Handle<GameObject> totalRewardBtn;
    Handle<ui::Label> totalRewardCount;
    Handle<UI3DFX> denglong;
    Ref<SignInitResp> signInitResp;
    Handle<GameObject> viewObj;

    void ZevInitOther() override;
    void ZevDoEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;
    void ZevDoAfterEnable() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("Sign"); }

    void OncloseZevClick(const Variant& sender);
    void OnSureBtnZevClick(const Variant& sender);
    void InitValue();
    void BindValue();
    void OnSignBtnZevClick(const Ref<SignReward>& reward);
    void OnTotalSignBtnZevClick(const Variant& sender);
    /// A copy of the day's item, its count doubled when the player's VIP level reaches the day's.
    [[nodiscard]] Ref<ZevRewardItem> getRewardItem(const Ref<SignReward>& reward) const;
    void ShowReward(const Ref<ZevRewardItem>& item);
};
} // namespace zev
