#pragma once

#include "api/modes/stage_modes_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "modes/mode_kit.h"
#include "ui/ui_manager.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zev
{
class UIManager;

/// What the cross-server and melee windows share: the automatic fight series the facade runs for them, the
/// real-time clock their countdowns read and their own 3D scene.
namespace pvp
{
/// Seconds of real time since the program started.
[[nodiscard]] double RealNow();
/// The whole seconds from `noted` to `now`, taken off: `noted` moves on by them and keeps the fraction.
[[nodiscard]] int64_t WholeSeconds(double& noted, double now);
/// The main city's scene hides and the window's own shows, by day.
void ShowSeasonScene(const Text& scene);

/// One step of the countdown before a series' fight: `second` (3 down to 0) goes out to the countdown's views.
void ShowHostCountdown(int32_t second);
/// A battle of the series has started: the facade counts it.
void CountHostedFight();
/// A series runs.
[[nodiscard]] bool InHostingFight();
/// The window manager's current window is the one named `name`.
[[nodiscard]] bool CurrentIs(const std::string& name);
/// The series has fought and is over (out of fights, or told to stop): its summary is due.
[[nodiscard]] bool HostingSummaryDue();
/// A refusal during a series: the warning whose button calls `stop`; an empty text calls it at once.
void ShowHostingTips(UIManager& window, const Text& text, const std::function<void()>& stop);

/// Opens the series' matching window above `self`'s window, its refusals reported through the window's tips;
/// once shown, the window's stop button hides and `shown` runs on it (if it is still there).
template <class W>
void ShowMatching(const Handle<W>& self, const char* matchingWindow, bool before3D, std::function<void(W&)> shown)
{
    W* window = self.Get();
    if (!window)
        return;
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(std::make_shared<std::function<void(const Text&)>>(
        [self](const Text& tips)
        {
            if (W* w = self.Get())
                w->ShowTips(tips);
        })));
    window->ZevShowWindow(Handle<GameObject>(window->gameObject()), Text(matchingWindow), pars, before3D,
                          [self, shown = std::move(shown)]
                          {
                              if (W* w = self.Get())
                              {
                                  SetActive(w->stopHostingFightObj, false);
                                  shown(*w);
                              }
                          });
}

/// Stops a running series from `window` (nothing when none runs): the facade stops it, then the window leaves
/// its refresh, hides its stop button and stops waiting for a fight, and `showSummary` says whether the summary
/// took over; if not, the series' record is cleared. That happens at once when the current window is `window`
/// (the same object, or one of its name when `byName`), else once the current one went back a step.
template <class W> void StopSeries(W& window, bool byName, std::function<bool()> showSummary)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->PlayerFields().InHostingFight)
        return;
    facade->StopHosting();
    auto finish = WhileAlive(window,
                             [&window, showSummary = std::move(showSummary)]
                             {
                                 ZevHttpWrapper* f = kit::Facade();
                                 ZEV_FAIL_NULL(f);
                                 window.inRefresh = false;
                                 SetActive(window.stopHostingFightObj, false);
                                 window.StopRoutine("WaitForFight");
                                 if (!showSummary())
                                     ClearHostingFight(*f);
                             });
    UIManager* current = CurrentUIWindow();
    const bool here =
        !current || (byName ? current->gameObject().name == window.gameObject().name : current == &window);
    if (here)
        finish();
    else
        current->ZevReturnBack(Handle<GameObject>(current->gameObject()), 1, finish);
}
} // namespace pvp
} // namespace zev
