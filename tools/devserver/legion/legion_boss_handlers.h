#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace zev::devserver
{
class HandlerTable;

/// One boss every legion has: its unit (the model and icon the client shows), level, life and kill reward.
struct LegionBossRule
{
    std::string_view bossId;
    int32_t level;
    int64_t life;
    int32_t killReward; // legion contribution ("jt") for the killing blow
    std::string_view rewardItem;
    int32_t rewardCount;
};

struct LegionBossRules
{
    static constexpr int32_t AttacksPerDay = 3;
    static constexpr int64_t CoolDownMs = 8LL * 3600 * 1000; // after a kill, until it can be summoned again
    static constexpr int64_t DamagePerSilver = 10;           // one silver for every ten points of damage
    static constexpr int32_t RankShown = 10;

    static const std::array<LegionBossRule, 2> Bosses;
};

/// "InitLegionBoss", "ActiveLegionBoss", "ReloadLegionBossItem", "StartLegionBoss" (with the folder's
/// "level_limitboss.json") and "LegionBossBattleEnd" on the caller's legion's stored bosses, in place of any
/// earlier answers of those names, on the request's clock.
void RegisterLegionBossHandlers(HandlerTable& table, std::filesystem::path levelFolder);
} // namespace zev::devserver
