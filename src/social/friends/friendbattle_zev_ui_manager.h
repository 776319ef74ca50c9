#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstddef>
#include <functional>

namespace zev
{
class WuJiangItem;
struct ZevPlayerBaseInfo;
/// The friend duel preview "ui_win_friendbattle": both teams as head icons, both summed fights, both
/// strategist-skill sets and bosses; start hands both profiles to the opener's action. Parameters: [0] the
/// player, [1] the opponent (profiles), [2] the battle action, and from the guild window [3] the duels fought
/// today and [4] the duels allowed.
class friendbattleZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr size_t SlotCount = 5;
    using BattleAction = std::function<void(const Ref<ZevPlayerBaseInfo>&, const Ref<ZevPlayerBaseInfo>&)>;

    Handle<ui::Label> title, oppFight, myFight, countLabel;
    std::array<Handle<GameObject>, SlotCount> oppWuJiangObjs, myWuJiangObjs;
    std::array<Handle<WuJiangItem>, SlotCount> oppWuJiangs, myWuJiangs;
    Ref<ZevPlayerBaseInfo> myInfo, oppInfo;
    BattleAction doBattle;
    Handle<GameObject> hint;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void OnBattleZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The window parameter that carries a battle action.
    [[nodiscard]] static Variant BattlePar(BattleAction action);

private:
    static constexpr int32_t MaxWaitFrames = 600;
    static Routine StepBackWhenShown(Handle<friendbattleZevUIManager> self);
};
} // namespace zev
