#pragma once

#include "core/hook_registry.h"
#include "core/text.h"
#include "engine/base/variant.h"

#include <cstdint>
#include <functional>
#include <tuple>

namespace zev
{
class UIManager;

/// What the battle screens reach above the battle layer; the feature that owns each fills it. An empty hook is
/// logged by its caller and skipped. Hooks filled under an Engine end with it. Main thread only.
struct BattleScreenHooks final
{
    /// HttpAdapter::ZevOnLuaBattleEnd: a script's battle-end action receives [record, duration, damage records].
    inline static Hook<void(const Variant& obj)> onLuaBattleEnd;
    /// ConquerBarrierZevUIManager::ReloadBarrierInfo when `current` is the conquest barrier window.
    inline static Hook<void(UIManager& current)> reloadConquerBarrier;
    /// legionWarZevUIManager::ZevRefreshValue when `current` is the legion-war window.
    inline static Hook<void(UIManager& current)> refreshLegionWar;
    /// legionwarselectZevUIManager::ZevReloadValue when `current` is the legion-war position window.
    inline static Hook<void(UIManager& current)> reloadLegionWarSelect;
    /// CountryWarZevUIManager.m_TotalWuJiangCount.
    inline static Hook<int32_t()> countryWarTotalWuJiangCount;

    static auto Members()
    {
        return ZEV_HOOKS(onLuaBattleEnd, reloadConquerBarrier, refreshLegionWar, reloadLegionWarSelect,
                        countryWarTotalWuJiangCount);
    }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// The battle screens' class-wide values. The launcher sets the skip text and the script flag before a battle
/// window opens; the stage end screens write `star` and the stage start buttons reset it. They keep their values
/// until set again, and go back to what they held when an Engine began when it ends.
struct BattleScreenStatics final
{
    inline static Text skipTips;
    inline static bool IsLuaBattle = false;
    /// battleZevUIManager::star: the stars of the last finished stage.
    inline static int32_t star = 0;
    /// The missing bagua buff-icon behaviour was logged.
    inline static bool baGuaMissingLogged = false;

    static auto Members() { return ZEV_HOOKS(skipTips, IsLuaBattle, star, baGuaMissingLogged); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
