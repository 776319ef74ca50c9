#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "events/jiangli/panel_steps.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
class ZevHuoDongGiftList;
struct ZevCallOutGiftResp;
struct ZevHuoDongGift;
struct ZevSpendGoldGiftResp;
namespace ui
{
class Button;
class Label;
} // namespace ui

namespace timedgift
{
/// The countdown's days and "hh:mm:ss" of a remaining time in milliseconds.
[[nodiscard]] int64_t Days(int64_t ms);
[[nodiscard]] std::string Clock(int64_t ms);
} // namespace timedgift

/// The spend-gold gifts ("ui_win_spendgold", reward-centre tab 13 and the daily-spend frame): gifts unlocked by
/// the gold spent today while the activity runs, on the facade's cached record. Objects 0 list, 1 running,
/// 2 ended; labels 0 range, 1 days, 2 time; click 0 recharge.
class spendgoldZevUIManager final : public ZevJiangLiUIBase<spendgoldZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_spendgold";

    Handle<ZevHuoDongGiftList> huoDongGiftList;
    Handle<GameObject> timeObj, endObj;
    Handle<ui::Label> timeLabel, leaveDayLabel, leaveTimeLabel;
    Handle<OnClickWrapper> payBtn;
    Ref<ZevSpendGoldGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitValue();
    void ZevBindValue();
    void OnGetBtnZevClick(const Ref<ZevHuoDongGift>& gift);
    void OnPayBtnZevClick(const Variant& sender);

private:
    static Routine ShowTime(Handle<spendgoldZevUIManager> self);
};

/// The call-out gift ("ui_win_calloutgift", reward-centre tab 17): a gift earned by posting its text in chat
/// while it runs; go leads back to the chat with the text. Objects 0 to 3 rewards, 4 running, 5 ended;
/// button 0 go; labels 0 go text, 1 days, 2 time, 3 rule, 4 content; click 0 go.
class CallOutGiftZevUIManager final : public ZevJiangLiUIBase<CallOutGiftZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_calloutgift";

    jiangli::Cells rewards;
    Handle<ui::Button> btnLingqu;
    Handle<ui::Label> lbBtn, leaveDayLabel, leaveTimeLabel, ruleLabel, contentLabel;
    Handle<GameObject> timeObj, endObj;
    Handle<OnClickWrapper> lingquBtn;
    Ref<ZevCallOutGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitPayGift();
    void ZevBindPayGift();
    /// The go button is on exactly while the gift runs and is not received.
    void ZevLoadCallOutGift();
    void OnGoBtnZevClick(const Variant& sender);

private:
    void OnCallOutGiftReply(const Ref<ZevCallOutGiftResp>& state);
    static Routine ShowTime(Handle<CallOutGiftZevUIManager> self);
};

/// The daily-spend frame "ui_win_dailyconsumejl": the spend-gold panel alone in a popup, above the window it
/// opens over. Parameter 0, an action, is the panel's refresh. Object 0 receives the panel.
class dailyconsumejlZevUIManager final : public UIManager
{
public:
    Handle<GameObject> window, panelObj;
    std::function<void()> onUpdate;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
