#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "events/gifts/timed_gift_steps.h"
#include "events/jiangli/panel_steps.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class OnClickWrapper;
struct ZevCallOutGiftResp;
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
} // namespace zev
