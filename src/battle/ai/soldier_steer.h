#pragma once

#include "core/math/mean_filter.h"
#include "engine/base/vector.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class Soldier;

/// Turns one frame's wishes of a unit's state (seek, keep a lane, stay off the walls, go along, catch up) into a
/// velocity under a force budget, moves the unit through its character controller and smooths its heading over
/// the last five frames. Requests live for one frame. Main thread only.
class SoldierSteer final
{
public:
    static constexpr int32_t STATE_SEEK = 1;
    static constexpr int32_t STATE_FLEE = 2;
    static constexpr int32_t STATE_PURSUIT = 4;
    static constexpr int32_t STATE_EVADE = 8;
    static constexpr int32_t STATE_ARRIVE = 16;
    static constexpr int32_t STATE_AVOID_WALL = 32;
    static constexpr int32_t STATE_KEEP_FORWARD = 64;
    static constexpr int32_t STATE_SEPERATE = 128;
    static constexpr int32_t STATE_FORWARD = 256;
    static constexpr int32_t STATE_KEEP_LANE = 512;
    static constexpr int32_t STATE_KEEP_BEHIND = 1024;
    static constexpr int32_t STATE_GO_DIR = 2048;
    static constexpr int32_t STATE_CATCH_UP = 4096;
    static constexpr int32_t STATE_BACKWARD = 8192;
    static constexpr int32_t STATE_SEEK_DIR = 16384;

    static constexpr float MAX_STEER_FORCE = 40;
    static constexpr float WEIGHT_AVOID_WALL = 2000;
    static constexpr float WEIGHT_KEEP_LANE = 200;
    static constexpr float WEIGHT_GO_DIR = 100;
    static constexpr float WEIGHT_SEEK = 20;
    static constexpr float WEIGHT_FLEE = 20;
    static constexpr float WEIGHT_FORWARD = 20;
    static constexpr float WEIGHT_SEEK_DIR = 20;
    static constexpr float WEIGHT_PURSUIT = 20;
    static constexpr float WEIGHT_EVADE = 20;
    static constexpr float WEIGHT_ARRIVE = 20;
    static constexpr float WEIGHT_BACKWARD = 20;
    static constexpr float WEIGHT_KEEP_FORWARD = 2000;
    static constexpr float WEIGHT_SEPERATE = 40;
    static constexpr float WEIGHT_KEEP_BEHIND = 400;
    static constexpr float STEER_FACTOR = 20;
    static constexpr float CATCH_UP_DIS = 0.1f;
    static constexpr float CATCH_UP_SPEED_FACTOR = 1.25f;
    static constexpr float ARRIVE_RADIUS = 1;
    static constexpr float AVOID_TEST_LENGTH = 0.5f;
    static constexpr float LANE_EPS = 0.5f;
    static constexpr int32_t HEAD_SMOOTH_CNT = 5;

    explicit SoldierSteer(Soldier& soldier);

    // Requests for this frame.
    void Seek(Vector2 p);
    void SeekDir(Vector2 nDir);
    void Flee(Vector2 p);
    void AvoidWall(float sx, float tx);
    void Forward(Vector2 f);
    void KeepLane(float x);
    void CatchUp(float targetY);
    /// Adds dir to this frame's direction; opposite calls cancel.
    void GoAlong(Vector2 dir);

    /// Combines the requests, integrates and clamps the velocity, moves the unit and smooths the heading.
    void Update(const std::function<Vector2(Vector2)>& afterComputeForce = {});

    [[nodiscard]] Vector2 SmoothedHead();
    void SetSmoothedHead(Vector2 value);
    [[nodiscard]] Vector2 Force() const { return force; }
    [[nodiscard]] bool TouchLeftWall() const { return touchLeftWall; }
    [[nodiscard]] bool TouchRightWall() const { return touchRightWall; }
    [[nodiscard]] int32_t State() const { return state; }
    [[nodiscard]] Vector2 Head() const { return head; }

    // The force functions.
    [[nodiscard]] Vector2 DoSeek(Vector2 targetPos) const;
    [[nodiscard]] Vector2 DoFlee(Vector2 targetPos) const;
    [[nodiscard]] Vector2 DoSeekDir(Vector2 dir) const;
    [[nodiscard]] Vector2 DoGoDir(Vector2 dir) const;
    [[nodiscard]] Vector2 DoForward() const { return forward; }
    [[nodiscard]] Vector2 DoKeepLane(float x) const;
    [[nodiscard]] Vector2 DoAvoidWall(float sx, float tx);
    void DoAvoidWallTest(float sx, float tx, Vector2 testPos, Vector2& accImpulse);
    [[nodiscard]] Vector2 DoPursuit(const Soldier& target) const;
    [[nodiscard]] Vector2 DoEvade(const Soldier& target) const;
    [[nodiscard]] Vector2 DoArrive(Vector2 targetPos) const;
    [[nodiscard]] Vector2 DoKeepFoward() const;
    [[nodiscard]] Vector2 DoSeperate() const;
    [[nodiscard]] Vector2 DoKeepBehind(float targetY, float behindDis) const;
    void FinalCatchUp(float targetY);

    /// Adds newForce under the budget, which sums the lengths of the added forces; true once it is full.
    static bool AccumForce(Vector2 newForce, Vector2& accForce, float& accForceLen);

    /// Turns the unit's body to look along heading (not zero) over the ground. Most units keep their heading from
    /// frame to frame: a turn to the heading of the last one, which left the body as it still is, is not made again.
    void TurnTo(Vector2 heading);

private:
    Vector2 force;
    int32_t state = 0;
    Soldier* entity;
    Vector2 head;
    Vector2 smoothHead;
    Vector2 nSmoothHead;
    bool smoothHeadRecalc = false;
    LocalUtils::AdditionalMath::FixedMeanFilter<Vector2, HEAD_SMOOTH_CNT> headFilter;
    Vector2 seekPos;
    Vector2 fleePos;
    float wallLeftX = 0;
    float wallRightX = 0;
    bool touchLeftWall = false;
    bool touchRightWall = false;
    float laneX = 0;
    float catchUpY = 0;
    Vector2 goDir;
    Vector2 forward;
    Vector2 seekDir;
    std::array<uint32_t, 11> turned{}; // the last turn's bits: heading, parent's turn, rotation left
    bool hasTurned = false;
};
} // namespace zev
