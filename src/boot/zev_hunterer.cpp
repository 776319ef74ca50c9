/*
 * Opens web pages and tracks the one now open through static state: the close callback, the load
 * flag and the busy-indicator flag. OpenURL stores the callback and loadUrl opens the frame
 * window; closeHunter ends either road. Both openers arm the static reset before they change that
 * state.
 */
#include "boot/zev_hunterer.h"

#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "protocol/loading_hooks.h"
#include "ui/ui_controller.h"

#include <memory>
#include <string>
#include <utility>

namespace zev
{
namespace
{
bool IsWebAddress(std::string_view url)
{
    const auto colon = url.find("://");
    if (colon == std::string_view::npos || colon + 3 >= url.size())
        return false;
    const std::string scheme = AsciiLower(url.substr(0, colon));
    return scheme == "http" || scheme == "https";
}
} // namespace

void ZevHunterer::ResetStatics()
{
    OnCloseWindow = nullptr;
    loadUrlValue = false;
    loadingShown = false;
}

bool ZevHunterer::OpenURL(std::string_view url, Action onClose)
{
    if (!IsWebAddress(url) || !Application::OpenURL(url))
    {
        LogWarning("ZevHunterer: refused to open \"" + std::string(url) + "\": only http and https pages open");
        return false;
    }
    statics.Arm();
    OnCloseWindow = std::move(onClose);
    return true;
}

void ZevHunterer::closeHunter()
{
    loadUrlValue = false;
    // An indicator that loadUrl did not raise is left alone.
    if (loadingShown)
    {
        loadingShown = false;
        LoadingHooks::hideLoading();
    }
    if (OnCloseWindow)
    {
        const Action onClose = OnCloseWindow; // the callback may open the next page
        onClose();
    }
}

void ZevHunterer::loadUrl(std::string_view)
{
    statics.Arm();
    loadUrlValue = true;
    UIController* windows = UIController::instance();
    if (!windows)
    {
        LogWarning("ZevHunterer: no window manager to open \"ui_win_unhunter\"");
        return;
    }
    auto close = std::make_shared<std::function<void()>>(&ZevHunterer::closeHunter);
    auto pars = UIController::Pars::New();
    pars->push_back(Variant::Shared(close));
    windows->ShowWindow(Handle<GameObject>(), Text("ui_win_unhunter"), pars, true,
                        []
                        {
                            // If the window reports itself shown again, the flag keeps one
                            // showLoading for the one hideLoading in closeHunter.
                            if (loadingShown)
                                return;
                            loadingShown = true;
                            LoadingHooks::showLoading();
                        });
}
} // namespace zev
