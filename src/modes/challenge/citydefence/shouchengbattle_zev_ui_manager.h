#pragma once

#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "engine/base/handle.h"

namespace zev
{
class UI3DFX;
namespace ui
{
class Sprite;
} // namespace ui

/// The city defence battle screen "ui_win_shouchengbattle": the common battle screen with the auto-cast switch;
/// the fight starts when the level reports it ready (129). Parameters: [units, LevelInfo, auto-cast permission].
class shouchengbattleZevUIManager final : public BattleBaseZevUIManager
{
public:
    static constexpr const char* autoReleaseKey = "autoRelease";

    Handle<ui::Sprite> autoReleaseTex;
    Handle<GameObject> autoReleaseBtn;
    Handle<UI3DFX> canRealeaseFx;
    bool canAutoRelease = false;

    void ZevInitOther() override;
    void ZevDoActive() override;
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void SetAutoRelease(bool autoRelease) override;
    void ZevBattleEnd(const Variant& msg) override;
    void ZevAddPerson(const Variant& msg) override;
    void ZevDecreaseBlood(const Variant& msg) override;

    void PlayReleaseFx(bool autoRelease);
    void OnautoReleaseZevClick(const Variant& sender);
    void DoPVEStart(const Variant& obj);

private:
    bool startSubscribed = false;
};
} // namespace zev
