#pragma once

#include "battle/flock/flock.h"
#include "core/text.h"
#include "engine/base/variant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
/// A player general or holy beast in the battle result.
struct PlayerInfoOnBattleEnd
{
    std::string name;
    int64_t bloodLoss = 0; ///< kept in 64 bits like the lives it measures
    int32_t killCnt = 0;
    bool alive = false;
    float lq = 0;
    int64_t totalDam = 0;
    int32_t star = 0;
    int32_t breakLevel = 0;
    std::vector<int64_t> skillTotalDams;
    int64_t normalDam = 0;
    int64_t totalTreatmen = 0;
};

/// The result of one battle, the payload of message 111 (boxed as a shared object).
struct BattleEndInfo
{
    Text url;
    bool isWin = false;
    Variant info; ///< the request that started the level
    std::vector<EnemyInfoOnBattleEnd> enemyInfo;
    int32_t nowEnemyFlockId = 0;
    std::vector<PlayerInfoOnBattleEnd> playerInfo;
    int32_t alivePlayerCnt = 0;
    bool bSkip = false;
};
} // namespace zev
