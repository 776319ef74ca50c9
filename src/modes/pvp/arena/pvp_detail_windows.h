#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/cards/playerdetail_zev_ui_manager.h"

#include <array>
#include <functional>

namespace zev
{
class OnClickWrapper;
struct ZevPVPInfo;
struct ZevPVPOppResp;
struct ZevRankPlayerInfo;

/// One opponent card: name (with the zone when given), level, rank, summed fight and VIP; a click selects it
/// among the cards under the same parent and runs the select action with the player.
class ZevPVPOponentItem final : public Behaviour
{
public:
    Handle<ui::Label> playerName, level, rank, fight, vipLabel;
    Handle<GameObject> checkedObj;
    Handle<OnClickWrapper> onClickWrapper;
    std::function<void(Ref<ZevPlayerBaseInfo>)> onOpponentSelect;
    Ref<ZevPlayerBaseInfo> data;

    void Awake() override;
    void BindValue(const Ref<ZevRankPlayerInfo>& info, const Text& zone);
    void OnDetail(const Handle<GameObject>& sender);
    [[nodiscard]] bool Checked() const;
    void SetChecked(bool on);
};

/// The base of the arena's detail windows: the challenge count check, the formation window, the loading
/// screen, the way back to the arena and the battle's start through the launcher.
class PVPPlayerDetailBaseZevUIManager : public playerdetailZevUIManager
{
public:
    Ref<ZevPVPInfo> pvpInfo;

    [[nodiscard]] bool ZevCheckLeaveCount();
    void OnTiaoZhanZevClick(const Variant& sender);
    void OnFormationZevClick(const Variant& sender);
    /// [general names, strategist-skill ids] confirmed in the formation window.
    virtual void ZevOnFormationFight(const VariantList& obj);
    /// Announces the opponent, then replaces the current window by the launcher with the arena's start request.
    void StartFightClick(const List<Text>& wuJiangs, const List<Text>& wiseskillIds);
    void StartFightClick(const List<Text>& wuJiangs);
    /// The same for a given opponent, from whichever window is current (the detail window may be gone).
    static void StartFight(const Ref<ZevPlayerBaseInfo>& oppInfo, const List<Text>& wuJiangs,
                           const List<Text>& wiseskillIds);

protected:
    /// Shows the loading screen, goes back `levels` windows and starts the fight.
    void FightBack(int32_t levels, const VariantList& obj);
};

/// The opponent window "ui_win_pvpdetail": three opponents from the server, the chosen one's team, a refresh
/// and the challenge. Parameters: [unused, the arena record].
class pvpdetailZevUIManager final : public PVPPlayerDetailBaseZevUIManager
{
public:
    std::array<Handle<ZevPVPOponentItem>, 3> opponents;
    Handle<GameObject> tiaozhanBtn;
    Ref<ZevPVPOppResp> pvpResp;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("PVPOpponent"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShow3D() override;
    void ZevAfterReloadValue() override;
    void ZevLoadValue() override;
    void ZevLoadValue(const Ref<ZevPVPOppResp>& resp);
    void ZevOnPlayerDetail(const Ref<ZevPlayerBaseInfo>& info);
    void OnChangeZevClick(const Variant& sender);
    /// The last card that shows an opponent, selected.
    void SelectLast();
};

/// The revenge window "ui_win_pvphostilitydetail": the attacker of a lost defence and the strike back once
/// the cooldown is over. Parameters: [the attacker, the arena record].
class pvphostilitydetailZevUIManager final : public PVPPlayerDetailBaseZevUIManager
{
public:
    Handle<GameObject> formationBtn, tiaozhanBtn;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("PVPHostility"); }
    void ZevLoadOtherParam(const Pars& pars) override;
    void ZevLoadValue() override;
    void ZevDoEnable() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override;
    void ZevOnFormationFight(const VariantList& obj) override;
    static Routine ShowTime(Handle<pvphostilitydetailZevUIManager> self);
};
} // namespace zev
