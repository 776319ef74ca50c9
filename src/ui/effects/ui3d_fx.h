#pragma once

#include "core/static_reset.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class GameObject;

/// An effect shown among a window's widgets. The effect template is cached in this component's
/// own object-cache group; the effect player (EffectHooks::playLocalFx) makes the instance a child
/// of this object. The instance takes this object's layer, sorts above the enclosing panel
/// (panel's starting render queue, or 3000, + depth), its particles are scaled with the UI scale,
/// and it ends when it finishes, on Stop, or when this component is disabled; each play's callback
/// then runs. A play is dropped while another is pending or running. Main thread only.
class UI3DFX final : public Behaviour
{
public:
    using Callback = std::function<void()>;
    static constexpr const char* groupNamePre = "UI3DFX_";
    /// Base render queue of an effect outside any panel.
    static constexpr int32_t NoPanelRenderQueue = 3000;
    /// Counts the components woken in this Engine; the last one owns group "UI3DFX_" + index.
    inline static int32_t index = 0;

    std::string fxName;
    int32_t depth = 0;
    bool isStop = false;
    bool isPlaying = false;
    std::string groupName;
    bool isInitialized = false;
    bool bInCache = false;
    bool toPlay = false;
    Callback onFinished;
    bool isPlayed = false;

    void Play(Callback onFinished = {});
    /// An empty name does nothing; a new name is cached before it plays.
    void Play(const std::string& name, Callback onFinished = {});
    /// Ends the current or pending play; a running instance ends one frame later.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    /// Changes the effect and starts caching it; the old template stays in the group.
    void setFxName(const std::string& name);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Its step only starts a flagged play.
    [[nodiscard]] bool UpdateIdle() const override { return !toPlay; }
    void OnDestroy() override;

private:
    /// This component while its object is active in the hierarchy, else the window manager's.
    [[nodiscard]] Behaviour* RoutineHost();
    void StartCaching();
    static Routine Caching(Handle<UI3DFX> self);
    static Routine DelayPlay(Handle<UI3DFX> self, Callback onFinished);
    static Routine DoPlay(Handle<UI3DFX> self, Callback onFinished);
    /// Layer, render queues and particle sizes of a new instance.
    void OnInstanceStart(GameObject& instance) const;

    static void ResetStatics() { index = 0; }
    inline static StaticReset statics{&UI3DFX::ResetStatics};
};

/// Lists the effects of a template so that a window can take them by position.
class UI3DFxContainer final : public Component
{
public:
    std::vector<Handle<UI3DFX>> ui3dFx;
};
} // namespace zev
