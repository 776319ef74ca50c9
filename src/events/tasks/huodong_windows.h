#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHuoDongGuideList;
struct ZevHuoDongGuideItem;
namespace ui
{
class Label;
} // namespace ui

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

/// The gold guide "ui_win_huodongguide": the rows of table "huodongguide" with their state (1 open, 2 locked,
/// 3 ended), the total gold of every row, and the way to each activity.
class huodongguideZevUIManager final : public UIManager
{
public:
    Handle<ZevHuoDongGuideList> huodongguideList;
    Handle<ui::Label> totalgoldslable;
    List<Ref<ZevHuoDongGuideItem>> entries = List<Ref<ZevHuoDongGuideItem>>::New();

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("HuoDongGuideGroup"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void OnBtnZevClick(const Ref<ZevHuoDongGuideItem>& entry);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The state of a guide entry from the facade's flags and the arena's unlock rule.
    [[nodiscard]] static int32_t StatusOf(int32_t id);
    /// The reward-centre tab a guide entry opens (0: none).
    [[nodiscard]] static int32_t RewardTabOf(int32_t id);

private:
    void ReturnBackThen(int32_t id);
};

/// Returns back from `window` and, once back, runs `action` when the main window is then the current one.
void ZevBackToMain(UIManager& window, std::function<void(UIManager& main)> action);
/// Changes to the reward centre and then selects its tab.
void ZevOpenRewardTab(int32_t tab);
} // namespace zev
