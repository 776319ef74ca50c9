#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"

#include <vector>

namespace zev
{
class GameObject;
class Routine;
class Transform;

/// Shows listed children late: at its start it hides them all, then shows object i once delay i seconds of game
/// time (the game's own time factor included) have passed. Objects without a delay stay hidden; delays without
/// an object are ignored. Its start runs once, the first time its object is active.
class DelayEffectInChildren final : public Behaviour
{
public:
    std::vector<Handle<GameObject>> NeedDelayObjList;
    std::vector<float> DelayDurationList;

    void Start() override;

private:
    Routine Delay();
};

/// Turns its object towards the battle camera (the object named "BattleCam" when the component woke) every
/// frame: with LookMode only about the vertical axis, else fully. Does nothing without that camera.
class LookAtMainCamera final : public Behaviour
{
public:
    bool LookMode = false;
    Handle<Transform> CameraTran;

    void Awake() override;
    void Update() override;
};

/// Plays every clip of its object's animation component at half speed, from its start.
class AniSpeed final : public Behaviour
{
public:
    static constexpr float Speed = 0.5f;

    void Start() override;
};
} // namespace zev
