#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
/// The once-per-start activity popup "ui_win_huodong" over the main city: the month card gift and the login
/// gift from the level of the rule record's `mainHuoDongLevel`. Every button closes it first and acts only when
/// the main window is current again.
class huodongZevUIManager final : public UIManager
{
public:
    Handle<GameObject> monthcardBtn, logingiftBtn, paygiftBtn;
    Handle<ui::Label> desLabel;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("huodong"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void OnCloseBtnZevClick(const Variant& sender);
    void OnmonthcardBtnZevClick(const Variant& sender);
    void OnlogingiftBtnZevClick(const Variant& sender);
    void OnpaygiftBtnZevClick(const Variant& sender);
};

/// Returns back from `window` and, once back, runs `action` when the main window is then the current one.
void ZevBackToMain(UIManager& window, std::function<void(UIManager& main)> action);

/// Changes to the reward centre and then selects its tab.
void ZevOpenRewardTab(int32_t tab);
} // namespace zev
