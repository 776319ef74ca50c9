#pragma once

#include "engine/base/handle.h"
#include "modes/boss_battle_screen.h"

namespace zev
{
namespace ui
{
class Sprite;
} // namespace ui

/// The city defence battle screen "ui_win_shouchengbattle": the common battle screen with the auto-cast switch;
/// the fight starts when the level reports it ready (129). Parameters: [units, LevelInfo, auto-cast permission].
class shouchengbattleZevUIManager final : public BossBattleScreen
{
public:
    Handle<ui::Sprite> autoReleaseTex;

    void ZevInitOther() override;
    void ZevDoEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void SetAutoRelease(bool autoRelease) override;
    void ZevAddPerson(const Variant& msg) override;

    void PlayReleaseFx(bool autoRelease);
    void DoPVEStart(const Variant& obj);

protected:
    void OnLevelStart(const Variant& msg) override { DoPVEStart(msg); }
    [[nodiscard]] const char* EndWindow() const override { return "ui_win_shouchengbattleend"; }
    void ShowReleaseFx(bool autoRelease) override { PlayReleaseFx(autoRelease); }
};
} // namespace zev
