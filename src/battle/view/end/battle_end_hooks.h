#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class UIManager;

/// What the battle-end screens reach above the battle layer; the feature that owns each fills it.
struct BattleEndHooks
{
    /// Opens page `link` (1 level-up, 3 and 4 weapon, 5 skill, 6 fight soul) when `current` is the general
    /// detail window, and does nothing for any other window.
    inline static Hook<void(UIManager& current, int32_t link)> openDetailPage;
    /// Back to the campaign map after a lost stage.
    inline static Hook<void()> BackXiaoGuan;
    /// The top bar's power check before a re-fight: false when power is short (it then offers to buy some).
    inline static Hook<bool(int32_t needPower)> checkPower;

    static auto Members() { return ZEV_HOOKS(openDetailPage, BackXiaoGuan, checkPower); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
