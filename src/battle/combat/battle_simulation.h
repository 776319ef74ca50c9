#pragma once

#include "battle/level/level_behaviour.h"
#include "core/ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zev
{
class Engine;
struct BattleEndInfo;
struct LevelInfo;

/// A battle run headless on the virtual clock, standing in for the battle window: the start action on 116,
/// DoStartBattle on 129, a time-out after the screen's 90 s, dialogues finished at once.
struct BattleSimulation
{
    static constexpr float TimeOutSeconds = 90;
    static constexpr int32_t DefaultFrameLimit = 30 * 200;

    struct Outcome
    {
        bool finished = false; ///< 111 (or 126) came before the frame limit
        bool prologueEnd = false;
        int32_t frames = 0; ///< steps from the level's 116
        LevelBehaviour::GameOverType type = LevelBehaviour::GameOverType::Win;
        std::shared_ptr<BattleEndInfo> end;
    };

    /// Called once per frame after DoStartBattle with the frame counted from it (recorded inputs act here).
    std::function<void(int32_t frame)> onFightFrame;
    int32_t frameLimit = DefaultFrameLimit;

    /// Runs the level on engine (which holds the message bus and the level driver) from its start to its result.
    Outcome Run(Engine& engine, Ref<LevelInfo> level);
};

/// The result as JSON: stable key order, exact integers, floats in their shortest exact form; no request or url.
[[nodiscard]] std::string BattleEndJson(const BattleEndInfo& end);
} // namespace zev
