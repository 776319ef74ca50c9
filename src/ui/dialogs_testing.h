#pragma once

// Test-only: one recorder for the dialogs and UI sounds that lower layers ask for; the city fixture holds one,
// and so does any fixture that records dialogs without the city.

#include "protocol/alert_hooks.h"
#include "ui/sound_hooks.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
/// Records, in one form: an alert as "title/content" and a price dialog as "title/content/cost" (then "/icon"
/// when recorded with icons), both in alerts in the order asked; a warning as "title/content" in warnings; a UI
/// sound by name in sounds. The buttons of the latest wait unpressed: an alert's or a price dialog's sure and
/// cancel in lastSure and lastCancel, a warning's only button in lastBack. Only the hooks asked for are filled,
/// so code that checks for an empty hook runs as it would without it; Stop empties those hooks again.
struct DialogsPart
{
    void RecordAlerts()
    {
        alertsHooked = true;
        AlertHooks::showAlertView = [this](const Text& title, const Text& content, const Text&,
                                           std::function<void()> onCancel, const Text&, std::function<void()> onSure,
                                           bool, bool, bool, std::function<void()>)
        {
            alerts.push_back(title.str() + "/" + content.str());
            lastSure = std::move(onSure);
            lastCancel = std::move(onCancel);
        };
    }
    void RecordPrices(bool withIcon = false)
    {
        pricesHooked = true;
        AlertHooks::showBuyCountAlertView = [this, withIcon](const Text& title, const Text& content, int32_t cost,
                                                             const Text&, std::function<void()> onCancel, const Text&,
                                                             std::function<void()> onSure, bool, const Text& icon,
                                                             const Text&)
        {
            alerts.push_back(title.str() + "/" + content.str() + "/" + std::to_string(cost) +
                             (withIcon ? "/" + icon.str() : ""));
            lastSure = std::move(onSure);
            lastCancel = std::move(onCancel);
        };
    }
    void RecordWarnings()
    {
        warningsHooked = true;
        AlertHooks::showWarning =
            [this](const Text& title, const Text& content, const Text&, std::function<void()> onBack, bool)
        {
            warnings.push_back(title.str() + "/" + content.str());
            lastBack = std::move(onBack);
        };
    }
    void RecordSounds()
    {
        soundsHooked = true;
        SoundHooks::playUISound = [this](const Text& sound) { sounds.push_back(sound.str()); };
    }

    void Stop()
    {
        if (alertsHooked)
            AlertHooks::showAlertView = {};
        if (pricesHooked)
            AlertHooks::showBuyCountAlertView = {};
        if (warningsHooked)
            AlertHooks::showWarning = {};
        if (soundsHooked)
            SoundHooks::playUISound = {};
        alertsHooked = pricesHooked = warningsHooked = soundsHooked = false;
    }

    std::vector<std::string> alerts;
    std::vector<std::string> warnings;
    std::vector<std::string> sounds;
    std::function<void()> lastSure;
    std::function<void()> lastCancel;
    std::function<void()> lastBack;

private:
    bool alertsHooked = false;
    bool pricesHooked = false;
    bool warningsHooked = false;
    bool soundsHooked = false;
};
} // namespace zev::testing
