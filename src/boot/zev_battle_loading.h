#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zev
{
namespace ui
{
class Label;
class Panel;
class Sprite;
class TextureWidget;
} // namespace ui

/// The full-screen loading screen of a battle (or another long change): a random picture and tip, a progress bar
/// that never moves back, and, while the hot update downloads in the background, that download's progress. The
/// game scene completion makes the one instance from the template "BattleLoading" and the reset destroys it.
/// Parts: the first sprite, label, panel and texture of its containers, and the label at "window/Anchor/DownTips".
/// Main thread only.
class ZevBattleLoading final : public SingletonBehaviour<ZevBattleLoading>
{
public:
    static constexpr int32_t fadeFrame = 6;
    static constexpr std::string_view Group = "battleloading";

    Handle<ui::TextureWidget> background;
    Handle<ui::Sprite> bar;
    Handle<ui::Panel> panel;
    Handle<ui::Label> tip;
    Handle<ui::Label> PressLabel;
    bool isLoading = false;
    Text formatStr = Text("");

    void AfterAwake() override;
    /// The picture's group goes at once: the screen is shown rarely and its pictures are large.
    void OnDisable() override;

    /// Offers the background download when it waits, then caches a random picture and shows the screen; callback
    /// runs in the frame after the fade-in reached full alpha.
    void ZevResetShow(std::function<void()> callback);
    /// Progress 0 to 1: the bar takes the larger of it and its fill; the background download's line shows it.
    void ZevOnLoading(float percent);
    /// Fades out over six frames, then hides every part.
    void ZevHide();
    [[nodiscard]] bool ZevisShowing() const { return isLoading; }
    /// BattleLoadingHooks::onBattleLoading and hideBattleLoading to this screen.
    void RegisterHooks();

    /// The background download's line for a progress: percent × 100 to one decimal, truncated.
    [[nodiscard]] static Text PressText(const Text& format, float percent);

private:
    Routine ShowRoutine(std::function<void()> callback);
    Routine HideRoutine();
    void ShowPicture(const Text& texture, std::function<void()> callback);
    void SetAlpha(float alpha);
};

/// Binds the battle loading hooks to the screen that lives when they are called: before the first screen is made,
/// and on a road that has none (a simulated battle), progress and hiding show nowhere.
void InstallBattleLoadingHooks();
} // namespace zev
