#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "resources/resource_manager.h"

#include <functional>
#include <string>

namespace zev
{
class GameObject;
class UI3DFX;
namespace ui
{
class TextureWidget;
} // namespace ui

/// A typed read of the local configuration: def when the dictionary is absent, lacks the key or holds
/// another type there.
[[nodiscard]] bool LoadConfigBool(const ConfigDict* dict, std::string_view tag, bool def);
[[nodiscard]] std::string LoadConfigString(const ConfigDict* dict, std::string_view tag, std::string def);

/// The backdrop behind the main city: the lit 3D city scene on its own camera or, when the configuration
/// asks for it ("is2DMain"), the flat 2D backdrop. Decides the mode on its first frame and keeps it; loads
/// the 3D scene on first need; hides and shows whichever is in use as windows change; frees the 3D scene
/// for a battle on memory-saving devices. Answers MainSceneHooks::showMainScene, clearMainScene (the battle
/// screens call it) and deactivateMainBackground (the battle loading screen), which InstallCitySceneHooks fills
/// (also as it wakes, for a city made without the program). Main thread only.
class ZevMainSceneLoader final : public SingletonBehaviour<ZevMainSceneLoader>
{
public:
    static constexpr const char* groupName = "MainScene";
    static constexpr const char* SceneName = "dljm";

    Handle<GameObject> scene;
    Handle<GameObject> cfwCam;
    bool isShow = false;
    bool isLoad2dMain = false;

    void AfterAwake() override;
    void Start() override;

    void ShowScene(bool show);
    /// Loads the scene into the group and makes its one instance, inactive, under this object.
    void Load(std::function<void()> onFinished);
    void LoadCamera();
    /// At a battle's start: hides the backdrop, or frees the 3D scene on memory-saving devices.
    void clear();

private:
    void MakeVisible();
    void Show2D(bool show);
    std::string sceneFullName;
};

/// The flat backdrop: three picture layers and two effects, on its own orthographic camera.
class ZevMainBackground final : public SingletonBehaviour<ZevMainBackground>
{
public:
    Handle<GameObject> window;
    Handle<ui::TextureWidget> back1, back2, back3;
    Handle<UI3DFX> fx2, fx3;
    Handle<GameObject> cfwCam;
    bool loaded = false;

    void AfterAwake() override;
    void OnDestroy() override;
    void show(bool show);
    void DoDeactive();

private:
    void CreateCamera();
    void LoadContent();
};
} // namespace zev
