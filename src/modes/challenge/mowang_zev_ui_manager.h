#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/challenge/boss_window_base.h"

#include <cstdint>

namespace zev
{
class Routine;
class ZevRecommendWuJiangView;
struct ZevMoWangResp;
namespace ui
{
class Button;
class Label;
} // namespace ui

/// The demon king boss mode "ui_win_mowang": the cached mode record with its two fight windows, attempts and
/// the attack and life buffs bought for gold; ranking and rank rewards, on its own 3D scene with the boss.
/// Fights go through the formation window, whose confirmed team comes back as event 125.
class mowangZevUIManager final : public BossWindowBase
{
public:
    static constexpr const char* Group = "mowang";
    static constexpr const char* bossName = "wujiang_bosszhangjiao";
    static constexpr const char* Scene = "worldboss";
    static constexpr int32_t RankType = 2;
    static constexpr int32_t RankCount = 30;

    Handle<ui::Label> leaveCount, totalCount, attackMoney, lifeMoney, attackLimit, lifeLimit, currentAttack,
        currentLife, battleTime;
    Handle<ui::Button> fightBtn, rankBtn, attackBtn, lifeBtn;
    Handle<GameObject> buffLayout, currentAttackObj, currentLifeObj;
    Handle<ZevRecommendWuJiangView> recommendWuJiangView;
    Ref<ZevMoWangResp> myResp;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override { ZevReloadValue(); }

    void ZevReloadValue();
    void ZevLoadValue();
    void ZevUpdateValue() { ZevLoadValue(); }
    /// Fighting and buying are possible: a fight window is open and attempts remain.
    [[nodiscard]] bool CanFight() const;

    bool ZevInTheBattleTime();
    bool ZevCheckLeaveCount();
    bool ZevInTheCheckOutTime();

    /// A bought buff as shown: one decimal, ties to even.
    [[nodiscard]] static double ZevRoundBuff(double value);
    /// The line of a bought buff shows unless it rounds to nothing.
    [[nodiscard]] static bool ZevBuffShown(double value);
    /// The purchase dialog's text: a first purchase, or a change of what was bought.
    [[nodiscard]] static const char* ZevBuffDialogKey(double value);

    void OnFightZevClick(const Variant& sender);
    void ZevOnFormationFight(const VariantList& result);
    void ZevStartFightClick(const Variant& payload);
    void ZevDoStartFightClick(const Variant& payload);
    void OnAttackZevClick(const Variant& sender);
    void OnLifeZevClick(const Variant& sender);
    void OnRankZevClick(const Variant& sender);
    void OnRewardZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);

protected:
    void OnFightEvent(const Variant& payload) override { ZevStartFightClick(payload); }

private:
    static Routine MoWangTime(Handle<mowangZevUIManager> self);
    /// The opening once the assets are cached.
    void OpenCached(Action onFinished);
    void BuyBuff(int32_t kind);
};
} // namespace zev
