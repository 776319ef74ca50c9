#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/main/main_zev_ui_manager.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/requests.h"

#include <string_view>

namespace zev
{
// The three donate events share one entry: ask the event, open its window with the reply while it runs.
template <class Reply> void mainZevUIManager::OpenDonateEvent(std::string_view request, const char* window)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || IsWindow(window))
        return;
    const Text name(window);
    facade->ZevHttpRequest<ServerAccept, Reply>(Text(request), MakeRef<ServerAccept>(),
                                                WhileAlive(*this,
                                                           [this, name](const Ref<Reply>& reply)
                                                           {
                                                               if (!reply)
                                                                   return;
                                                               if (!reply->timesup)
                                                               {
                                                                   CityToast(CityLoc("Snowman_Timesout"));
                                                                   return;
                                                               }
                                                               Pars pars = Pars::New();
                                                               pars.Add(Variant::Shared(reply));
                                                               ZevChangeWindow(Handle<GameObject>(gameObject()), name,
                                                                               pars, true, nullptr);
                                                           }),
                                                nullptr);
}

void mainZevUIManager::OnSnowmanZevClick(const Variant&)
{
    OpenDonateEvent<SnowmanInitResp>(RequestName::SnowManInit, "ui_win_Snowman");
}

void mainZevUIManager::OnCaoChuanJieJianZevClick(const Variant&)
{
    OpenDonateEvent<CaoChuanJieJianInitResp>(RequestName::ArrowByGrasShipInit, "ui_win_CaoChuanJieJian");
}

void mainZevUIManager::OnDaYanSanJunZevClick(const Variant&)
{
    OpenDonateEvent<DaYanSanJunInitResp>(RequestName::AllOfTheArmedForcesInit, "ui_win_DaYanSanJun");
}
} // namespace zev
