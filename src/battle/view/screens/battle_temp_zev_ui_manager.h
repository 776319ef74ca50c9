#pragma once

#include "core/text.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <string>

namespace zev
{
/// The window "ui_win_BattleTemp", the doorway into every battle: it frees memory, sets the battle screens' skip
/// text and script flag, starts the level by the path its parameters fit, and on message 116 (subscribed while it
/// is the current window) replaces itself with the mode's battle screen, whose completion starts the battle and
/// hides the loading screen. Parameters: [bytes, [request name, window name, ...]] for a script battle, [spec id,
/// ...], [start request, up to six values] or [LevelInfo, three to five values]. Parameters that start nothing, and
/// a loaded level that fits no window, step back instead of leaving the player on an empty screen. Main thread only.
class BattleTempZevUIManager final : public UIManager
{
public:
    static constexpr const char* PVPAutoReleaseKey = "PVPAutoReleaseKey";

    Variant ext1;
    Variant ext2;
    Variant ext3;
    Variant req;
    Variant ext4;
    Variant ext5;
    Variant ext6;
    int32_t count = 0;
    std::string windowName;
    VariantList objs;

    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevLevelLoaded(const Variant& msg);

    /// A server-run battle from a start request the launcher knows by the name `url`, sent by that start's
    /// descriptor from the battle level (LevelBehaviour::StartLevel); false, and logged, without a battle level,
    /// for a name that is no battle start or for a record not of that start's type.
    static bool StartServerLevel(const Text& url, const Variant& request);

private:
    /// Starts the level by the first matching row; false when none matches.
    bool StartLevel();
    void StepBack(const std::string& why);
    bool subscribed = false;
};
} // namespace zev
