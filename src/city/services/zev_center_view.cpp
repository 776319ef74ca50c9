#include "city/services/zev_center_view.h"

#include "api/city/city_services_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/startup.h"

#include <functional>
#include <utility>

namespace zev
{
void ZevCenterView::AfterAwake()
{
    content = services::LabelAt(gameObject(), 0);
    window = services::PanelAt(gameObject(), 0);
}

void ZevCenterView::ShowWindow(bool shown)
{
    if (ui::Panel* panel = window.Get())
        panel->gameObject().SetActive(shown);
}

void ZevCenterView::ZevShow()
{
    if (ui::Label* label = content.Get())
        label->SetText("");
    ShowWindow(false);
    StartRoutine("getCenterNotice", getCenterNotice(Handle<ZevCenterView>(*this)));
}

void ZevCenterView::ZevHide()
{
    StopRoutine(std::string_view("getCenterNotice"));
    ShowWindow(false);
}

void ZevCenterView::ZevDoGetNotice()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    std::function<void(const Ref<ZevCenterNotice>&)> handler = Weak(*this, &ZevCenterView::OnNotice);
    ZevGetCenterNotice(*facade, std::move(handler));
}

void ZevCenterView::OnNotice(const Ref<ZevCenterNotice>& reply)
{
    if (!reply || reply->noticeList.IsNullOrEmpty())
        return;
    noticeList = reply->noticeList.Clone();
    // The named start ends a display still running, so only the new list shows.
    StartRoutine("showNotice", showNotice(Handle<ZevCenterView>(*this)));
}

Routine ZevCenterView::getCenterNotice(Handle<ZevCenterView> self)
{
    self->lastTime = 0;
    self->ZevDoGetNotice();
    while (self)
    {
        // Summed frame by frame, so the asks fall on the frames they always did, while the frames between can pass
        // as idle.
        co_await WaitSum(self->lastTime, syncNoticeDeltaTime);
        if (!self)
            co_return;
        self->lastTime = 0;
        self->ZevDoGetNotice();
    }
}

Routine ZevCenterView::showNotice(Handle<ZevCenterView> self)
{
    while (self && !self->noticeList.IsNullOrEmpty())
    {
        const Ref<ZevCenterNoticeItem> entry = self->noticeList[0];
        if (ui::Label* label = self->content.Get())
            label->SetText(entry ? entry->content.str() : std::string());
        self->ShowWindow(true);
        const float seconds = entry ? static_cast<float>(entry->seconds) : 0;
        // The frame that shows an entry counts toward its time, so an entry of 0 s is gone within it.
        float shown = Time::deltaTime();
        while (shown <= seconds)
        {
            co_await NextFrame();
            if (!self)
                co_return;
            shown += Time::deltaTime();
        }
        self->ShowWindow(false);
        if (ui::Label* label = self->content.Get())
            label->SetText("");
        if (!self->noticeList.IsNullOrEmpty())
            self->noticeList->erase(self->noticeList->begin());
    }
}

ZEV_REGISTER_TYPE(ZevCenterView);
} // namespace zev
