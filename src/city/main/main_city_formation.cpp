/*
 * Opens the formation window from the city and saves the formation chosen there. The window is
 * given a save callback that leads to ZevChangeFormation, which sends the names to the server.
 * Success returns to the city and reloads the main data so the generals are placed anew; failure
 * just returns.
 */
#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "protocol/messages/main_data.h"
#include "ui/ui_controller.h"

#include <memory>

namespace zev
{
namespace
{
// The window the formation screen is: the window manager's current one.
Handle<GameObject> CurrentWindow(GameObject& fallback)
{
    // The controller is looked up at each call, because another window may have become current by
    // the time a reply arrives.
    const UIController* controller = UIController::instance();
    if (controller && controller->uiManager)
        return Handle<GameObject>(controller->uiManager->gameObject());
    return Handle<GameObject>(fallback);
}

UIManager* CurrentManager()
{
    const UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}
} // namespace

void mainZevUIManager::OnFormationZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The callback is bound weakly, since the formation window holds it and may call it after this
    // screen is gone.
    auto save = std::make_shared<FormationSave>(Weak(*this, &mainZevUIManager::ZevChangeFormation));
    Pars pars = Pars::New();
    // The order of the parameters matters, as they are added without names: formation, save
    // callback, button text, then an empty value.
    pars.Add(Variant::Shared(BattleFormation(*facade)));
    pars.Add(Variant::Shared(save));
    pars.Add(Variant(kit::Loc("sure")));
    pars.Add(Variant());
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"), pars, false, nullptr);
}

void mainZevUIManager::ZevChangeFormation(const VariantList& names)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    List<Text> wuJiangs = List<Text>::New();
    // The chosen names come as a list inside the first argument, for example {{"zhaoyun",
    // "liubei"}}. With no argument at all an empty list is sent.
    if (!names.empty())
        for (const Variant& name : names[0].AsList())
            wuJiangs.Add(Text(name.AsString()));
    // The reload is built while the window lives and runs after it went back: its reply checks the window again.
    const auto reload = [this]
    {
        return [loaded = WhileAlive(*this,
                                    [this](const Ref<ZevMainPBResponse>& reply)
                                    {
                                        // The new reply must be stored first, because the later
                                        // steps read the formation from resp. Recycling then puts
                                        // the standing models into the kept list, clearing
                                        // destroys those no longer in the formation, and loading
                                        // reuses the rest. Going from zhaoyun and liubei to
                                        // zhaoyun and guanyu keeps one model, destroys one and
                                        // builds one.
                                        resp = reply;
                                        ZevDoInit(nullptr);
                                        ZevRecycle();
                                        ZevClearUnbattledWuJiang();
                                        ZevDoLoadWuJiangs();
                                    }),
                failed = WhileAlive(*this,
                                    [this]
                                    {
                                        // If the reload fails, the screen is set up again from the
                                        // data it already had, if any.
                                        if (resp)
                                            ZevDoInit(nullptr);
                                    })]
        {
            ZevHttpWrapper* api = kit::Facade();
            ZEV_FAIL_NULL(api);
            api->ZevLoadMain(loaded, failed);
        };
    };
    // The qualifier is needed: inside this method the plain name would find the member of the same
    // name, not the free function that sends the request.
    zev::ZevChangeFormation(*facade, wuJiangs,
                            WhileAlive(*this,
                                       [this, reload]
                                       {
                                           if (UIManager* current = CurrentManager())
                                               current->ZevReturnBack(CurrentWindow(gameObject()), reload());
                                       }),
                            WhileAlive(*this,
                                       [this]
                                       {
                                           if (UIManager* current = CurrentManager())
                                               current->ZevReturnBack(CurrentWindow(gameObject()), nullptr);
                                       }));
}
} // namespace zev
