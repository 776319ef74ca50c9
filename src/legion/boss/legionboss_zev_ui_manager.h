#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "legion/boss/zev_legion_boss_list.h"
#include "modes/challenge/boss_window_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>

namespace zev
{
class Camera;
class Routine;
class ZevHurtRankList;
class ZevRewardItemProp;
struct ZevActiveLegionBossResp;
struct ZevLegionBoss;
struct ZevLegionBossItem;
struct ZevLegionInfo;
struct ZevSelfInfo;
/// The legion boss "ui_win_legionboss": the legion's bosses over the "worldboss" scene with the chosen boss's
/// model, summoning by a chief or sub-chief, the summoned boss's life and damage ranking, and the attack through
/// the limited boss's formation window and the battle launcher. Parameters: [0] the "InitLegionBoss" answer,
/// [1] ZevLegionInfo, [2] ZevSelfInfo.
class legionbossZevUIManager final : public BossWindowBase
{
public:
    static constexpr const char* Group = "legionboss";
    static constexpr const char* CamName = "LegionBossCam";
    static constexpr const char* SceneName = "worldboss";

    Ref<ZevLegionBoss> legionBoss;
    Ref<ZevLegionBossItem> currentBoss;
    Ref<ZevLegionInfo> legionInfo;
    Ref<ZevSelfInfo> selfInfo;

    Handle<ZevHurtRankList> rankList;
    Handle<ZevLegionBossList> bossList;
    Handle<GameObject> rankObj, activeObj, fightObj, lifeObj, activeBtn, timeObj, fightBtn;
    std::array<Handle<GameObject>, 4> rewardObjs;
    std::array<Handle<ZevRewardItemProp>, 4> rewards;
    Handle<ui::Label> nextActiveTime, leaveCount, totalCount, myRank, myHurt, life, title;
    Handle<ui::Sprite> progress;
    Handle<Camera> main3DCamera;
    Handle<GameObject> bossObj;
    bool sceneLoaded = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDoShowUI() override;
    void ZevDoShow3D() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue();
    void ZevBindActiveObj();
    void ZevReloadBoss();
    void ZevLoad3DModel();
    void ZevRecycle3DModel();
    /// Takes the whole seconds of real time passed since `mark` off every unsummoned boss still cooling down;
    /// the fraction stays in `mark`. Returns whether any second was taken.
    bool TickActiveTime(double now);

    void OnBossZevClick(const Ref<ZevLegionBossItem>& boss);
    void OnactivebtnZevClick(const Variant& sender);
    void OnfightbtnZevClick(const Variant& sender);
    void OnRewardZevClick(const Variant& sender);
    void OnFormationFight(const VariantList& obj);
    void StartFightClick(const Variant& payload);
    void DoStartFightClick(const VariantList& obj);

    /// The life text's argument: "100" at full life, else the per cent with two decimals; "0.00" without life.
    [[nodiscard]] static Text LifeText(int64_t leaveLife, int64_t totalLife);
    /// The life bar's fill: 0 without life.
    [[nodiscard]] static float LifeFill(int64_t leaveLife, int64_t totalLife);
    /// The countdown's hours (total, may pass 23) and minutes, each two digits at least.
    [[nodiscard]] static std::array<Text, 2> FreeTimeParts(int64_t leaveTimeMs);
    /// This window's own button look: the collider follows enable (or forceEnabled), the first sprite
    /// takes enableSprite or disableSprite, the first label its text and outline colours.
    static void ZevSetButtonEnabled(GameObject* button, bool enable, const Text& enableSprite,
                                    const Text& disableSprite, bool forceEnabled);

    double mark = 0; ///< real time the countdown counted from

protected:
    void OnFightEvent(const Variant& payload) override { StartFightClick(payload); }

private:
    /// Once the templates are in: the boss scene (loaded once), the boss list with the current boss checked.
    void ShowBosses();
    void OnLegionBossItemReply(const Ref<ZevLegionBossItem>& reply);
    void OnActiveLegionBossReply(const Ref<ZevActiveLegionBossResp>& reply);
    static Routine RefreshActiveTime(Handle<legionbossZevUIManager> self);
    static Routine ShowFreeTime(Handle<legionbossZevUIManager> self);
    void ShowCamera(bool on);
    [[nodiscard]] bool IsLeader() const;
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
};
} // namespace zev
