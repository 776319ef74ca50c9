/*
 * Measures the frame rate and composes the overlay label, and looks up the scene's battle driver
 * by name. Update counts frames and game time until a window closes and then stores the rate;
 * OnGUI, run from the late update, rebuilds the label from the last stored rate. Between two
 * closings the label therefore repeats the same number.
 */
#include "scripting/show_fps.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "scripting/lua_helper.h"

#include <cstdio>

namespace zev
{
GameObject* ZevPlatformWrapper::FindLevelBehaviourObj()
{
    Engine* engine = Engine::Current();
    return engine ? engine->world().Find("LevelBehaviour") : nullptr;
}

Component* ZevPlatformWrapper::FindLevelBehaviour()
{
    GameObject* object = FindLevelBehaviourObj();
    if (!object)
        return nullptr;
    // The battle driver is found by its registered name: this layer does not see the battle's classes.
    for (Component* c : object->Components())
        if (c->typeInfo() && c->typeInfo()->name == "LevelBehaviour")
            return c;
    return nullptr;
}

void ShowFps::Start()
{
    timePassed = 0;
}

void ShowFps::Update()
{
    ++m_FrameCount;
    timePassed += Time::deltaTime();
    // Divides by the time really passed, not by the nominal window, so the overshoot does not skew
    // the rate: 61 frames in 2.033 s give 30. The strict comparison with a positive window also
    // keeps the divisor above zero.
    if (timePassed > fpsMeasuringDelta)
    {
        m_FPS = static_cast<float>(m_FrameCount) / timePassed;
        timePassed = 0;
        m_FrameCount = 0;
    }
}

void ShowFps::OnGUI()
{
    if (const auto* host = Client::Library::LuaHelper::instance())
        lua = "  Lua: " + std::to_string(host->MemoryKb());
    char fps[32];
    // Seven significant digits without trailing zeros: a rate of 0 prints as "0" and 30 as "30".
    std::snprintf(fps, sizeof fps, "%.7g", static_cast<double>(m_FPS));
    ui::UiSystem* screen = ui::UiSystem::Current();
    const int32_t screenWidth = screen ? screen->screenWidth() : 1280;
    label.text = std::string("FPS: ") + fps + lua;
    label.x = screenWidth / 2 - 40;
    label.y = 0;
    label.width = 200;
    label.height = 200;
}

ZEV_REGISTER_TYPE(ShowFps);
} // namespace zev
