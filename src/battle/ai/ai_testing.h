#pragma once

// Test-only: marching units with a body, a controller and a reach, in the level driver's lists.

#include "battle/ai/soldier_steer.h"
#include "battle/level/level_testing.h"
#include "battle/skills/soldier_parts.h"
#include "core/layer_manager.h"
#include "core/math/range_box_2d.h"
#include "engine/physics/character_controller.h"
#include "engine/transform.h"

#include <memory>

namespace zev::testing
{
class MarchTest : public LevelTest
{
protected:
    // A fixture's units may be made before its level wakes and binds their parts.
    MarchTest() { skills::BindUnitLifeHooks(); }

    void SetUp() override
    {
        LevelTest::SetUp();
        level->roadMaxX = 6;
        engine.Step(Engine::DefaultStep); // the frame time the steering reads
    }

    /// A walker of the camp at a ground position: radius 0.5, height 2, speed 3, reach 1, sight 30.
    Soldier& Walker(CampType camp, Vector2 at, int32_t flag = 0, bool listed = true)
    {
        Soldier& unit = listed ? Enter(camp, 100, at, flag) : MakeUnit(camp, 100, at, flag);
        unit.gameObject().SetLayer(LayerManager::GetBodyLayer(static_cast<int32_t>(camp)));
        auto& controller = unit.gameObject().AddComponent<CharacterController>();
        controller.center = {0, 1, 0};
        controller.height = 2;
        controller.radius = 0.5f;
        unit.cc = Handle<CharacterController>(controller);
        unit.SetBodyRadius(0.5f);
        unit.midHeight = 1;
        unit._speed = 3;
        unit.maxSpeed = 3;
        unit.atkRange = 1;
        unit.visionRange = 30;
        unit.inRangeBox = std::make_unique<LocalUtils::AdditionalMath::Circle2D>(0.5f);
        unit.MoveBody({at.x, 0, at.y});
        return unit;
    }

    void Step(int32_t n = 1)
    {
        for (int32_t i = 0; i < n; ++i)
            engine.Step(Engine::DefaultStep);
    }

    /// The id of the state routine that runs now (4 to 10), or 0 when none does.
    static int32_t Running(const Soldier& unit)
    {
        for (const auto& [id, rec] : unit.routines())
            if (rec->running && !rec->suspended && id >= 4)
                return id;
        return 0;
    }
};
} // namespace zev::testing
