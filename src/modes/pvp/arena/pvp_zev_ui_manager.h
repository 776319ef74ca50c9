#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev
{
class ZevPVPLadderRankList;
class ZevPVPWuJiangItem;
struct ZevFightRecord;
struct ZevPlayerBaseInfo;
struct ZevPVPInfo;
struct ZevPVPLadderResp;
struct ZevRankPlayerInfo;
namespace ui
{
class Label;
} // namespace ui

/// The arena window "ui_win_pvp": rank, challenges and cooldown, the defence formation and the top of the
/// ladder, read from the facade's arena cache; from it the opponents, purchases of challenges and of the
/// cooldown's end, the defence formation, the fight records, the rank rewards and the store. Takes no
/// parameters.
class pvpZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* Group = "PVPLadder";
    /// The message-bus id on which the detail windows announce the chosen opponent.
    static constexpr int32_t Notify_PVPBattle = 28;

    Handle<ui::Label> rank, unRank, fight, leaveCount, totalCount, LeaveTimeLabel;
    Handle<GameObject> leaveCountLayout, buyBtn, opponentBtn, duihuanBtn;
    Handle<ZevPVPLadderRankList> rankList;
    std::array<Handle<ZevPVPWuJiangItem>, 5> wuJiangs;
    Ref<ZevPVPLadderResp> initInfo;
    Ref<ZevPVPInfo> pvpInfo;
    Ref<ZevPlayerBaseInfo> oppInfo;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevdoUnhide() override;
    void ZevDoShow3D() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override;

    void InitValue(Action onFinished);
    void ZevLoadValue(const Ref<ZevPVPInfo>& info);
    void ZevUpdateValue();
    void ZevUpdateFight();
    void ZevLoadRankList(const Ref<ZevPVPLadderResp>& info);
    static Routine ShowTime(Handle<pvpZevUIManager> self);

    void ZevSetOppInfo(const Variant& obj);
    void ZevLevelLoaded(const Variant& obj);

    void OnOpponentZevClick(const Variant& sender);
    void OnBuyZevClick(const Variant& sender);
    void OnChangeFormationZevClick(const Variant& sender);
    void OnFightRecordZevClick(const Variant& sender);
    void OnRewardZevClick(const Variant& sender);
    void OnstoreZevClick(const Variant& sender);
    void onCloseBtnZevClick(const Variant& sender);
    void OnRankItemDetailZevClick(const Ref<ZevRankPlayerInfo>& player);
    void OnPVPRecordZevClick(const Ref<ZevFightRecord>& record);
    void ZevShowRecord(const Ref<ZevFightRecord>& record);
    void ZevChangeFormation(const Variant& obj);

    /// The fight of the arena formation, scaled by its strategist skills.
    [[nodiscard]] static int64_t ArenaFight();
    /// A cooldown as the window shows it: "mm:ss", with the hours in front ("h:mm:ss") from one hour on.
    [[nodiscard]] static std::string CooldownText(int64_t milliseconds);

private:
    void Subscribe(bool on);
    /// Opens a detail window above this one with the others hidden, then deactivates this window.
    void ShowDetail(const char* windowName, const Pars& pars);
};
} // namespace zev
