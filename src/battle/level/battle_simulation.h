#pragma once

#include "battle/level/level_behaviour.h"
#include "core/ref.h"
#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class Engine;
struct BattleEndInfo;
struct LevelInfo;

/// One recorded input: at a frame counted from DoStartBattle, what the battle screen's player did.
struct BattleInput
{
    enum class Action : int32_t
    {
        ReleaseMainSkill = 0, ///< of the player unit named by `unit`
        AutoOn = 1,
        AutoOff = 2,
        Skip = 3,
        TimeOut = 4,
    };
    int32_t frame = 0;
    Action action = Action::Skip;
    std::string unit;
};

/// A JSON list of {"frame": n, "action": "release" | "auto_on" | "auto_off" | "skip" | "timeout", "unit": name}; an
/// error names the entry and what is wrong with it.
[[nodiscard]] Result<std::vector<BattleInput>> ParseBattleInputs(std::string_view json);
/// Every named unit must be one of the level's player warriors; an error names the first entry that is not.
[[nodiscard]] Result<void> CheckBattleInputs(const std::vector<BattleInput>& inputs, const LevelInfo& level);

/// A battle run headless on the virtual clock, standing in for the battle window: the start action on 116,
/// DoStartBattle on 129, a time-out after the screen's 90 s (none in the prologue, special level 5, which ends with 126),
/// dialogues finished at once. A release input is the card's tap: in the prologue's wait it also moves it on.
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
    /// Acted on at their frames; automatic release releases every ready main skill each frame, as the screen's
    /// cards do.
    std::vector<BattleInput> inputs;
    int32_t frameLimit = DefaultFrameLimit;

    /// Runs the level on engine (which holds the message bus and the level driver) from its start to its result.
    Outcome Run(Engine& engine, Ref<LevelInfo> level);
};

/// The result as JSON: stable key order, exact integers, floats in their shortest exact form; no request or url.
[[nodiscard]] std::string BattleEndJson(const BattleEndInfo& end);
} // namespace zev
