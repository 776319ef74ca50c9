#pragma once

#include "engine/base/vector.h"
#include "engine/routine.h"

#include <cstdint>

namespace zev
{
class LevelBehaviour;

/// The camera show of a won fight: slow motion with a zoom and an exposure swell, from row "win" of "gameover".
struct GameOverFX
{
    GameOverFX();
    Routine DoGameOverShowWin();

    float slowFactor = 0.3f;
    float slowTime = 0.8f;
    float beginSlowF = 0.6f;
    float zoomInDist = 2.5f;
    float exposeFactor = 2.5f;
    int32_t zoomInTween = 25;
};

/// What the player sees of the fight's end on the driver: the souls of fallen enemies flying to the kill
/// counter, the victory show, the cheering general and the hero who stays on the field. Owned by the driver and
/// lives as long as it; main thread only.
class VictoryShow final
{
public:
    explicit VictoryShow(LevelBehaviour& level) : level(level) {}

    /// A soul flies from an enemy's death place to the kill counter (message 136).
    void PlaySoulFx(Vector2 deathPos);
    /// The victory show of modes 1, 10 and 11: one hero stays on the field for the camera.
    Routine PlaySpecialWin();
    /// After the win show of the other modes: every player unit wins, one drawn general cheering.
    void Cheer();

private:
    Routine DoPlaySoulFX(Vector2 deathPos);

    LevelBehaviour& level;
};
} // namespace zev
