#pragma once

#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"

namespace zev
{
class UI3DFX;
struct ShouchengBattleEndReq;
struct ShouchengBattleEndResp;
namespace ui
{
class Label;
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

/// The city defence battle end "ui_win_shouchengbattleend": reports the result with the three defenders' kills
/// ("defenceCityFightEnd") and shows the defenders, their kills and the silver, or only the defeat. Parameters:
/// [BattleEndInfo, the battle screen's cards].
class shouchengbattleendZevUIManager final : public BattleBaseZevUIManager
{
public:
    Handle<ui::Label> silver;
    Handle<ui::Label> names[3], levels[3], shadis[3];
    Handle<ui::Sprite> icons[3], waikuangs[3];
    Handle<GameObject> win, center, fail, sureBtn;
    Ref<ShouchengBattleEndResp> shouchengBattleEndResp;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDeActive() override;
    void fuzhi(const ShouchengBattleEndResp& resp);
    void OnSureClick(const Variant& sender);

    /// The request of a result: kills of the first three player entries, 0 for those missing.
    [[nodiscard]] static Ref<ShouchengBattleEndReq> RequestOf(const BattleEndInfo& result);

private:
    void ShowFail();
};
} // namespace zev
