#pragma once

#include "core/hook_registry.h"
#include "core/text.h"
#include "engine/base/variant.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

namespace zev
{
class GameObject;

/// What the prologue needs to know of a unit that the battle announces.
struct PrologueSoldier
{
    bool red = false;  ///< of camp Red
    bool boss = false; ///< Soldier.IsBoss
    std::string objectName;
    Text name; ///< the general's id, which its card shows
};

/// What the prologue window asks of the battle level, its camera, its general cards and the guide, all above
/// the boot layer. Their owners fill these; an empty hook is skipped (a unit nobody describes gets no card).
/// Hooks filled under an Engine end with it. Main thread only.
struct PrologueHooks final
{
    /// LevelBehaviour.StartPrologueLevel: plays the local level "spec5".
    inline static Hook<void()> startPrologueLevel;
    /// Stops every routine of the battle level (the skip).
    inline static Hook<void()> stopLevelRoutines;
    inline static Hook<void(bool wait)> openBattleCamera;
    inline static Hook<void()> closeBattleCamera;
    /// The facts of a Notify_SoldierCreate payload; nothing for a payload that is no unit.
    inline static Hook<std::optional<PrologueSoldier>(const Variant& soldier)> describeSoldier;
    /// Makes the card object a prologue battle card of the unit (ZevFightWuJiang, added when missing: its
    /// wujiangId, ZevIsPrologue, ZevInit with the unit, ZevReset).
    inline static Hook<void(GameObject& card, const Variant& soldier, const Text& wujiangId)> bindCard;
    inline static Hook<void(GameObject& card)> stopCard;
    inline static Hook<void(GameObject& card, int32_t lost)> decreaseBlood;
    /// Whether the card on the object has its skill ready.
    inline static Hook<bool(GameObject& card)> isSkillReady;
    /// ZevNewGuideController.ChangeWindow, when the guide exists.
    inline static Hook<void(const Text& window)> guideChangeWindow;

    static auto Members()
    {
        return ZEV_HOOKS(startPrologueLevel, stopLevelRoutines, openBattleCamera, closeBattleCamera, describeSoldier,
                        bindCard, stopCard, decreaseBlood, isSkillReady, guideChangeWindow);
    }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
