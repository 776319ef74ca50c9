#pragma once

#include "engine/component.h"
#include "engine/ui/color.h"
#include "resources/resource_settings.h"

#include <cstdint>
#include <string>

namespace zev
{
class GameObject;

/// Which platform the client runs on, and the battle driver of the current scene. No state.
class ZevPlatformWrapper final
{
public:
    /// What the engine reports; this build is the Linux player (tests set others).
    inline static RuntimePlatform platform = RuntimePlatform::LinuxPlayer;

    [[nodiscard]] static bool IsIOS() { return platform == RuntimePlatform::IPhonePlayer; }
    [[nodiscard]] static bool IsAndriod() { return platform == RuntimePlatform::Android; }
    [[nodiscard]] static bool IsEditor()
    {
        return platform == RuntimePlatform::OSXEditor || platform == RuntimePlatform::WindowsEditor;
    }
    /// The live scene object "LevelBehaviour", or null.
    [[nodiscard]] static GameObject* FindLevelBehaviourObj();
    /// Its component registered as "LevelBehaviour", or null.
    [[nodiscard]] static Component* FindLevelBehaviour();
};

/// The diagnostic overlay: the frame rate measured over windows of two seconds of game time, and the
/// Lua host's memory. Headless, the interface pass is the late update: it keeps the label it would
/// draw (text, rectangle, colour, font size) for tests and the log.
class ShowFps final : public Behaviour
{
public:
    float fpsMeasuringDelta = 2.0f;
    float timePassed = 0;
    int32_t m_FrameCount = 0;
    float m_FPS = 0;
    std::string lua;

    struct Label
    {
        std::string text;
        int32_t x = 0, y = 0, width = 0, height = 0;
        ui::Color color{1.0f, 0.5f, 0.0f, 1.0f};
        int32_t fontSize = 40;
    };
    Label label;

    void Start() override;
    void Update() override;
    void LateUpdate() override { OnGUI(); }
    void OnGUI();
};
} // namespace zev
