/*
 * Connects hooks to the views, audio and texts that answer them. The lambdas capture nothing and
 * look up their singleton on each call, so they can be installed before those objects exist and
 * hold no pointer that could go stale. InstallUiHooks includes InstallWindowViewHooks, so a caller
 * needs just one of the two.
 */
#include "ui/ui_hooks.h"

#include "engine/base/log.h"
#include "engine/ui/ui_self_tween.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/localization.h"
#include "protocol/local_text_hooks.h"
#include "resources/audio_manager.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/items/item_display_hooks.h"
#include "ui/picking/go_to_single_effect.h"
#include "ui/popups/zev_float_view.h"
#include "ui/scale_manager.h"
#include "ui/sound_hooks.h"
#include "ui/window_hooks.h"

namespace zev
{
void InstallUiHooks()
{
    StateHooks::showFloat = [](const Text& hint, float moveTime, float waitTime)
    {
        // A missing toast view is logged because the player would miss a message. The hide and
        // clear hooks below stay silent, since without a view there is nothing to remove.
        if (ZevFloatView* toast = ZevFloatView::instance())
            toast->ZevShow(hint, moveTime, waitTime);
        else
            LogWarning("no toast view for \"" + hint.str() + "\"");
    };
    InstallItemDisplayHooks();
    InstallWindowViewHooks();
    // The metrics are supplied as a function, so design size and scale are read when asked for.
    // Without a ScaleManager the default ScreenMetrics is returned.
    ui::UISelfTween::SetScreenMetrics(
        []
        {
            const ScaleManager* scaling = ScaleManager::instance();
            return scaling
                       ? ui::UISelfTween::ScreenMetrics{scaling->DesignWidth, scaling->DesignHeight, scaling->Scale()}
                       : ui::UISelfTween::ScreenMetrics{};
        });
}

void InstallWindowViewHooks()
{
    WindowHooks::hideFloatHint = []
    {
        if (ZevFloatView* hint = ZevFloatView::instance())
            hint->ZevHide();
    };
    WindowHooks::HideGoToEffect = []
    {
        if (GoToSingleEffect* pointer = GoToSingleEffect::instance())
            pointer->Hide();
    };
    WindowHooks::clearHudText = []
    {
        if (HUDTextManager* texts = HUDTextManager::instance())
            texts->ZevClearText();
    };
    SoundHooks::playUISound = [](const Text& sound)
    {
        if (AudioManager* audio = AudioManager::instance())
            audio->PlayUI(sound.str());
    };
    LocalTextHooks::getLocalStr = [](const Text& key)
    {
        // Without a Localization the key itself is returned, so the caller still has a text to
        // show.
        const Localization* texts = Localization::instance();
        return texts ? texts->Get(key) : key;
    };
}
} // namespace zev
