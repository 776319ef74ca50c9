#pragma once

#include "engine/base/handle.h"
#include "engine/base/quaternion.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class Component;
class StageUnit;

/// Shows the effects of the buffs a battle unit carries, one at a time per body position (head, chest, feet,
/// both hands). Several active buffs of one position take turns of 1.5 s in falling buff-id order; a single one
/// shows until it stops. Which buff shows where comes from table "skill_buff_res" (first cell after the key: the
/// effect, second: the position), read once per Engine. The unit's buff set owns one player per unit. The lists
/// are shared with the running effects' turn tests, so a player may go before its effects. Main thread only.
class BuffFxPlayer final
{
public:
    static constexpr int32_t POS_HEAD = 0;
    static constexpr int32_t POS_CHEST = 1;
    static constexpr int32_t POS_FOOT = 2;
    static constexpr int32_t POS_DOUBLE_HAND = 3;
    static constexpr int32_t POS_CNT = 4;
    static constexpr int32_t BuffCnt = 52;

    struct PlayRec
    {
        int32_t posId = 0;
        std::string fxFullName;
        bool isActive = false;
    };

    struct PlayList
    {
        static constexpr float TOTAL_SEC = 1.5f;

        std::vector<PlayRec> items; ///< in table order: falling buff id
        int32_t activeCnt = 0;
        int32_t playing = -1; ///< index of the record showing, or -1
        int32_t routineId = -1;

        /// Unbounded below two active records, else TOTAL_SEC.
        [[nodiscard]] float TimeSlice() const;
        void StopAll();
    };

    struct BuffIndex
    {
        int32_t posId = -1; ///< -1: the buff has no effect
        int32_t listId = -1;
    };

    /// The player of a unit, with copies of the four position lists.
    explicit BuffFxPlayer(StageUnit* owner);

    /// Shows the buff's effect at once in its position (nothing for a buff without effect or the one showing).
    void Play(int32_t buffId);
    /// Marks the buff inactive; the showing effect notices at its next frame check.
    void Stop(int32_t buffId);
    /// Resets the four lists (the records' flags stay): every showing effect ends at its next check.
    void StopAll();
    [[nodiscard]] static bool ShowInTurn(int32_t posId) { return posId == POS_HEAD; }

    [[nodiscard]] const PlayList& playList(int32_t posId) const { return (*lists)[static_cast<size_t>(posId)]; }
    [[nodiscard]] static BuffIndex IndexOf(int32_t buffId);
    /// Euler (270, 90, 0): the head and chest effects' local rotation.
    [[nodiscard]] static Quaternion RotationHead();

    using Lists = std::array<PlayList, POS_CNT>;

private:
    static void DoPlay(const std::shared_ptr<Lists>& lists, const Handle<Component>& owner, int32_t posId,
                       int32_t index);

    std::shared_ptr<Lists> lists;
    Handle<Component> owner;
};
} // namespace zev
