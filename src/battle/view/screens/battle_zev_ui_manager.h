#pragma once

#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "engine/base/handle.h"
#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class Soldier;

/// The window "ui_win_battle", the screen of the PVE-type battles: the stage story before a campaign battle
/// (message 129 starts it), the automatic-release switch and its permission, the boss panel, the kill combo,
/// and the route of the result to the mode's end window (or back, for a skipped battle of a mode that does not
/// show one). Parameters: [units, LevelInfo, automatic-release permission, optionally the hundredths flag].
/// Main thread only.
class battleZevUIManager final : public BattleBaseZevUIManager
{
public:
    static constexpr const char* autoReleaseKey = "autoRelease";
    static constexpr int32_t ComboFull = 80;
    static constexpr float ScaleTime = 0.2f;

    Handle<ui::Sprite> autoReleaseTex;
    Handle<ui::Sprite> autoReleasebg;
    Handle<ui::Label> bossName;
    Handle<ui::Sprite> bossNuqi;
    Handle<ui::Sprite> bossXue;
    Handle<ui::Sprite> bossIcon;
    Handle<GameObject> boss;
    Handle<ui::Label> comboCountLabel;
    Handle<GameObject> comboRoot;
    Handle<ui::Sprite> ComboFront;
    Handle<GameObject> killObj;
    Handle<ui::Sprite> backIcon;
    Handle<GameObject> autoReleaseBtn;
    Handle<UI3DFX> canRealeaseFx;
    Handle<UI3DFX> killFx;
    Handle<UI3DFX> killAddFx;
    Handle<ui::Label> autoLabel;
    Handle<Soldier> bossSoldier;
    int32_t comboCount = 0;
    bool inShowCombo = false;
    float startShowTime = 0;
    bool canAutoRelease = false;

    /// battleZevUIManager.star: the stars of the last finished stage (class-wide).
    [[nodiscard]] static int32_t star();
    static void SetStar(int32_t value);

    void ZevInitOther() override;
    void ZevDoActive() override;
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void SetAutoRelease(bool autoRelease) override;
    void ZevBattleEnd(const Variant& msg) override;
    void ZevAddPerson(const Variant& msg) override;
    void ZevPersonDead(const Variant& msg) override;
    void ZevDecreaseBlood(const Variant& msg) override;
    [[nodiscard]] VariantList ZevLevelLoadedObj() const override;

    void ZevDoPVEStart(const Variant& msg);
    void ZevShowStartDialog(const std::string& key);
    void Zevinit();
    void ZevPlayReleaseFx(bool autoRelease);
    void OnautoReleaseZevClick(const Variant& sender);
    void ZevOnBossCome(const Variant& msg);
    void ZevOnBoss(Soldier& unit);
    void DecreaseBossBlood();
    void ZevSoulArrived(const Variant& msg);
    void ZevShowCombo(bool showFx);
    void ZevComboEnd(const Variant& msg);
    /// Enemy generals show the stage's star and break level, never fewer stars than their initial ones.
    static void ZevChangeHurtRecords(const List<Ref<ZevHurtRecord>>& records, const Text& table, const Text& key);
    void SkipBattle();
    [[nodiscard]] bool ShowAuto(const Variant& obj) const;

    /// "PVE_" + chapter + "_" + stage, each two digits below 10.
    [[nodiscard]] static Text XiaoGuanKey(int32_t daguanID, int32_t xiaoguanID);
    /// "L_" + general + "_" + stage, the stage two digits below 10.
    [[nodiscard]] static Text LieZhuanKey(const Text& general, int32_t stage);

private:
    void SubscribeCombo(bool on);
    void OnPVEStarted();
    static Routine ShowBoss(Handle<battleZevUIManager> self);
    static Routine BossNuqi(Handle<battleZevUIManager> self);
    static Routine DoShowCombo(Handle<battleZevUIManager> self);
    bool comboSubscribed = false;
    bool modeSubscribed = false;
};
} // namespace zev
