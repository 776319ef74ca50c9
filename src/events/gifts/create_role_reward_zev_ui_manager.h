#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevReceivedItemScrollList;
struct CreateRoleRewardResp;
struct ZevCheckRewardResp;
/// The new role's gifts "ui_win_CreateRoleReward": the items on offer, the wait left on the facade's shared
/// record (which the facade clock lowers), the claim once the wait is over, and the new-role ranking rewards.
/// One parameter: the opener's refresh action.
class CreateRoleRewardZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CreateRoleReward";
    static constexpr int32_t RankRewardType = 7;

    Handle<ui::Label> time;
    Handle<ZevReceivedItemScrollList> itemList;
    Handle<GameObject> lingquBtn;
    Ref<CreateRoleRewardResp> myResp;
    std::function<void()> onUpdate;
    Handle<GameObject> viewObj;

    CreateRoleRewardZevUIManager() { ShowShadow = true; }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void BindCreateRoleGift();
    Routine CreateRoleGiftTime();
    void OnLingquBtnZevClick(const Variant& sender);
    void OnRewardBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    [[nodiscard]] static Text ZevCompleteZero(int64_t num);
    /// The wait as total hours, minutes and seconds ("25:01:01" for a day, an hour, a minute and a second), as
    /// the main city's entry shows the same record.
    [[nodiscard]] static Text WaitText(int64_t milliseconds);

private:
    void OnCheckRewardReply(const Ref<ZevCheckRewardResp>& reply);
};
} // namespace zev
