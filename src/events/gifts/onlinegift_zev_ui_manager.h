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
class ZevPayGiftItemRewardProp;
struct ZevOnlineGiftResp;
/// The online-time gifts "ui_win_onlinegift": the next gift's one or two rewards, the wait left on the facade's
/// cached state in total minutes and seconds, and the claim. The first parameter, when it is an action, runs
/// after each claim.
class onlinegiftZevUIManager final : public UIManager
{
public:
    Handle<ZevPayGiftItemRewardProp> reward0, reward1;
    Handle<GameObject> lingquBtn;
    Handle<ui::Label> time;
    Ref<ZevOnlineGiftResp> myResp;
    std::function<void()> onUpdate;
    Handle<GameObject> viewObj;

    onlinegiftZevUIManager();

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("onlinegift"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void ZevUpdateValue();
    Routine ShowTime();
    void OnLingquBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    [[nodiscard]] static Text ZevCompleteZero(int64_t num);
    /// The wait as total minutes and seconds ("65:00" for an hour and five minutes).
    [[nodiscard]] static Text WaitText(int64_t milliseconds);
};
} // namespace zev
