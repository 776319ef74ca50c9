/*
 * Opens the three donate event windows from their city buttons. Each handler hands its own request
 * function, reply type and window name to one shared template, which asks the server and then
 * opens the window with the reply or shows a toast that the event is over.
 */
#include "api/city/city_services_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/requests.h"

#include <string_view>

namespace zev
{
// The three donate events share one entry: ask the event, open its window with the reply while it runs.
template <class Reply>
void mainZevUIManager::OpenDonateEvent(void (*ask)(ZevHttpWrapper&, std::function<void(const Ref<Reply>&)>,
                                                   std::function<void()>),
                                       const char* window)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Pressing the entry while its window is already current sends no request.
    if (IsWindow(window))
        return;
    // The reply comes later, so the callback keeps its own Text of the name.
    const Text name(window);
    ask(*facade,
        WhileAlive(*this,
                   [this, name](const Ref<Reply>& reply)
                   {
                       // An empty reply ends silently, and so does a failed request, whose
                       // callback is null. Only a reply with timesup false brings the toast.
                       if (!reply)
                           return;
                       if (!reply->timesup)
                       {
                           kit::Toast("Snowman_Timesout");
                           return;
                       }
                       Pars pars = Pars::New();
                       // The window receives the reply itself as its first parameter.
                       pars.Add(Variant::Shared(reply));
                       ZevChangeWindow(Handle<GameObject>(gameObject()), name, pars, true, nullptr);
                   }),
        nullptr);
}

void mainZevUIManager::OnSnowmanZevClick(const Variant&)
{
    OpenDonateEvent<SnowmanInitResp>(&ZevSnowManInit, "ui_win_Snowman");
}

void mainZevUIManager::OnCaoChuanJieJianZevClick(const Variant&)
{
    OpenDonateEvent<CaoChuanJieJianInitResp>(&ZevArrowByGrasShipInit, "ui_win_CaoChuanJieJian");
}

void mainZevUIManager::OnDaYanSanJunZevClick(const Variant&)
{
    OpenDonateEvent<DaYanSanJunInitResp>(&ZevAllOfTheArmedForcesInit, "ui_win_DaYanSanJun");
}
} // namespace zev
