#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <functional>
#include <string>

namespace zev
{
class UI3DFX;
class ZevReceivedItemScrollList;
struct ZevConditionGiftResp;
struct ZevConditionGiftTab;
namespace ui
{
class Label;
}

/// The tomorrow gift "ui_win_TomorrowGift": a condition gift that turns claimable once its delay on the facade's
/// clock has run out. Parameter 0 the gift. Objects 0 claim button, 1 reward list, 2 show-skill button;
/// labels 0 countdown, 1 button text; effects 0 and 1.
class TomorrowGiftZevUIManager final : public UIManager
{
public:
    Handle<GameObject> btnGetFirstPay, scrollObj, showSkillBtn;
    Ref<ZevConditionGiftTab> items;
    Handle<ZevReceivedItemScrollList> receiveList;
    std::function<void()> onUpdate;
    Handle<UI3DFX> fx, rewardFx;
    Handle<ui::Label> desp, btnDesp;
    Text wuJiangName;
    Handle<GameObject> viewObj;
    Ref<ZevConditionGiftResp> curResp;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("TomorrowGift"); }

    void ZevBindValue();
    void ZevLoadGift();
    void ZevInitFirstPayGift();
    void OnReceiveZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnShowSkillBtnZevClick(const Variant& sender);

    /// The countdown's "hh:mm:ss" in total hours.
    [[nodiscard]] static std::string TotalHours(int64_t ms);

private:
    static Routine TomarrowGiftTime(Handle<TomorrowGiftZevUIManager> self);
};
} // namespace zev
