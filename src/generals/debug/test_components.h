#pragma once

// Small components that exercise the engine clock, routines, rotations, the seeded generator, colliders and a
// sliding button bar. Registered by name for test scenes; no code adds them.

#include "engine/component.h"
#include "engine/physics/trigger_receiver.h"
#include "engine/routine.h"
#include "engine/ui/event_hooks.h"

#include <string>

namespace zev
{
class ButtonList;

class test final : public Behaviour
{
};

/// Reads its built-in horse-equip reply envelope when it wakes and logs the reply.
class testAwake final : public Behaviour
{
public:
    static const char* const Envelope; ///< Base64 of a ZevObjPackage<ZevEquipHorseResp>
    void Awake() override;
};

class TestCollider final : public Behaviour, public TriggerReceiver
{
public:
    TestCollider() : TriggerReceiver(HearsEnter) {}
    void OnTriggerEnter(Collider& other) override;
};

class TestCorePlay final : public Behaviour
{
public:
    void Start() override;
};

class testCoroutine final : public Behaviour
{
public:
    struct Info
    {
        bool running = false;
    };
    void Update() override;
    void LateUpdate() override;

    Routine CoroutineA();
    Routine CoroutineB();
    Routine CoroutineC();
    Routine CoroutineD();
    Routine CoroutineE();
    Routine CoroutineX(const Info* info);
    Routine Forever();
};

class TestQuaternion final : public Behaviour
{
public:
    void Start() override;
};

class TestRand final : public Behaviour
{
public:
    static constexpr int Draws = 400;
    void Start() override;
};

/// Slides its bar out, then in, on alternate clicks.
class TestSlide final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<ButtonList> list;
    bool slideOut = true;
    void OnClick() override;
};

class TestDestroy2 final : public Behaviour
{
public:
    static constexpr const char* Effect = "art/fx_person_buff_baoji";
    Handle<GameObject> fx, fx1;
    void Start() override;
    void Update() override;
};

/// Logs its object's TestDestroy2 by name while it lives, "null" once it is gone.
class TestDestroy1 final : public Behaviour
{
public:
    Handle<TestDestroy2> other;
    void Start() override;
    void Update() override;
};

class TestLM final : public Behaviour
{
public:
    static constexpr const char* Scene = "art/scene_zc_def";
    static constexpr const char* Lightmaps[2] = {"art/lm_day_scene_zc_atk_lm2_3", "art/lm_day_scene_zc_atk_lm2_4"};
    void Start() override;
};

class testTimeScale final : public Behaviour
{
public:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    Routine CoroutineA();
    static void Line(const char* label, float& last);
    float lastUpdate = -1, lastFixed = -1, lastLate = -1, lastRoutine = -1;
};
} // namespace zev
