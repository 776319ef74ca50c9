/*
 * Runs a scrolling notice bar and, apart from it, a timed line for VIP chat. StartMove starts a
 * polling routine that sends a request at once and then after each wait; OnNotice appends the
 * reply's texts to sysNoticeList and starts the scroll routine, which takes them from the front
 * until the queue is empty. isLabelMoving tells OnNotice whether a scroll is already at work. The
 * routines hold a handle to the view and test it again after waiting, since the view may be gone
 * by then.
 */
#include "city/services/zev_sys_notice_view.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/scene_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_hooks.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/type_binders.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/startup.h"
#include "ui/widget_setters.h"

#include <utility>

namespace zev
{
using services::LabelAt;
using services::ObjectAt;

void ZevSysNoticeView::AfterAwake()
{
    GameObject& self = gameObject();
    notice = LabelAt(self, 0);
    vipLabel = LabelAt(self, 1);
    vipLevel = LabelAt(self, 2);
    vipLevelSprite = services::SpriteAt(self, 0);
    window = ObjectAt(self, 0);
    vipwindow = ObjectAt(self, 1);
}

void ZevSysNoticeView::OnDisable()
{
    // A scroll cut off by the disable never reaches its own reset, and a flag left true would keep
    // OnNotice from starting another.
    isLabelMoving = false;
}

void ZevSysNoticeView::StartMove()
{
    if (ui::Label* label = notice.Get())
        label->SetText("");
    SetActive(window, true);
    StartRoutine("getSysNotice", getSysNotice(Handle<ZevSysNoticeView>(*this)));
    started = true;
}

void ZevSysNoticeView::EndMove()
{
    SetActive(window, false);
    SetActive(vipwindow, false);
    StopRoutine(std::string_view("getSysNotice"));
    started = false;
}

void ZevSysNoticeView::DoGetNotice()
{
    // Only the request is skipped here; the polling routine keeps its rhythm and asks again next
    // time.
    if (const GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && (sdk->HideActivity() || sdk->HideChannel))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<ServerAccept>();
    req->accStr = lastNoticeTime;
    facade->ZevsyncSysInfo(std::move(req), Weak(*this, &ZevSysNoticeView::OnNotice), nullptr);
}

void ZevSysNoticeView::OnNotice(const Ref<ZevSysNotice>& reply)
{
    // Done before the reply is looked at, so a poll that brings no notices still refreshes the top
    // bar.
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
    if (!reply || reply->noticeList.IsNullOrEmpty())
        return;
    for (const Text& text : reply->noticeList)
        sysNoticeList.push_back(text);
    // Starting the routine again under the same name would cut off the notice now on screen, so a
    // running scroll is left to find the new texts itself. On an inactive object they stay queued.
    if (!isLabelMoving && gameObject().activeInHierarchy())
        StartRoutine("noticeLabelMoving", noticeLabelMoving(Handle<ZevSysNoticeView>(*this)));
}

void ZevSysNoticeView::ReceiveSystemMsg(int32_t chatType, const Text& msg)
{
    // This only queues: a running scroll reaches the text in its turn, otherwise it waits for the
    // next reply that carries notices.
    if (chatType == 6)
        sysNoticeList.push_back(msg);
}

void ZevSysNoticeView::ReceiveVipChatMsg(const VipChatLine& line)
{
    if (line.chatType != 5)
        return;
    SetActive(vipwindow, true);
    ui::Label* label = vipLabel.Get();
    if (label)
        label->SetText(Format("【S{0}.{1}】:{2}", {line.zone, line.nickName, line.content}));
    BindMsgVIPInfo(line.vipLevel, vipLevelSprite, vipLevel);
    if (ui::Sprite* badge = vipLevelSprite.Get(); badge && label)
    {
        // The badge sits 25 units left of the label's left edge, taking x as the label's middle: x
        // = 0 and width 300 give 0 - 150 - 25 = -175. The width depends on the text, so this must
        // follow SetText.
        const float x = label->transform().localPosition().x;
        const int32_t half = label->width() / 2;
        badge->transform().SetLocalPosition({x - static_cast<float>(half) - 25, 0, 0});
    }
    StartRoutine("OccupyScreenTiming", OccupyScreenTiming(Handle<ZevSysNoticeView>(*this)));
}

Routine ZevSysNoticeView::getSysNotice(Handle<ZevSysNoticeView> self)
{
    self->lastTime = 0;
    self->DoGetNotice();
    while (self)
    {
        // Summed frame by frame, so the asks fall on the frames they always did, while the frames between can pass
        // as idle.
        co_await WaitSum(self->lastTime, syncNoticeDeltaTime);
        if (!self)
            co_return;
        // The wait adds up in lastTime, so it has to start from 0 again for each round.
        self->lastTime = 0;
        self->DoGetNotice();
    }
}

Routine ZevSysNoticeView::noticeLabelMoving(Handle<ZevSysNoticeView> self)
{
    while (self)
    {
        if (self->sysNoticeList.empty())
        {
            self->isLabelMoving = false;
            co_return;
        }
        const Text text = self->sysNoticeList.front();
        self->sysNoticeList.pop_front();
        // Set before the first wait, so a reply that arrives during the scroll sees it.
        self->isLabelMoving = true;
        ui::Label* label = self->notice.Get();
        if (!label)
        {
            self->isLabelMoving = false;
            co_return;
        }
        label->SetText(text.str());
        const float w = static_cast<float>(label->width());
        const Vector3 from{self->noticeStart, 0, 0};
        const Vector3 to{self->noticeEnd - w, 0, 0};
        // The width counts here, so it is read after SetText. With the default borders a text 120
        // wide gets (240 + 120) / 60 = 6 s to go from 240 to -110 - 120 = -230.
        const float duration = (self->noticeStart + w) / ScrollSpeed;
        Handle<ui::Label> moving(*label);
        moving->transform().SetLocalPosition(from);
        float elapsed = 0;
        while (elapsed < duration)
        {
            co_await NextFrame();
            // The label can be destroyed while the view lives on, so both handles are tested after
            // each frame.
            if (!self || !moving)
                co_return;
            elapsed += Time::unscaledDeltaTime();
            // Capped at 1 so that a long last frame can't carry the text past its end position.
            const float t = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
            moving->transform().SetLocalPosition({from.x + (to.x - from.x) * t, 0, 0});
        }
        moving->transform().SetLocalPosition(to);
    }
}

Routine ZevSysNoticeView::OccupyScreenTiming(Handle<ZevSysNoticeView> self)
{
    float timer = 0;
    while (self && timer < showVipWindowTime)
    {
        // The time is counted in whole waits of 1 s, ten of them for a limit of 10.
        co_await WaitSeconds(1);
        timer += 1;
    }
    if (!self)
        co_return;
    if (ui::Label* label = self->vipLabel.Get())
        label->SetText("");
    SetActive(self->vipwindow, false);
}

void ZevSysNoticeView::RegisterHooks()
{
    SceneHooks::endNoticeMove = []
    {
        // The instance is looked up at the call, so the hook captures no view and does nothing
        // when none exists.
        if (ZevSysNoticeView* view = instance())
            view->EndMove();
    };
}

ZEV_REGISTER_TYPE(ZevSysNoticeView);
namespace
{
const bool noticeViewBound =
    TypeBinders::Register("ZevSysNoticeView", [](Component&) { ZevSysNoticeView::RegisterHooks(); });
} // namespace
} // namespace zev
