#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <string>

namespace zev
{
class AnimationBehaviour;
class GameObject;
class Routine;
class SceneSoldierAniRec;

/// Runs the idle and victory clips of a scene's decorative soldiers ("xiaobing") and generals ("jiangling"):
/// each listed model idles for a random time within its bounds, plays its victory clip once, and idles again,
/// until the model goes. The clips are cached under a group of this scene's own, released when this component is
/// destroyed with its scene. Added to the scene object by ZevPlay. Main thread only.
class ZevPlaySceneSoldierAni final : public Behaviour
{
public:
    static constexpr int32_t IdleAniId = 0;
    static constexpr int32_t WinAniId = 1;
    static constexpr float CrossFade = 0.15f;

    /// The hook CoreDelegate::playSceneSoldierAni points at: the scene's player (added when missing) runs DoPlay.
    static void ZevPlay(Handle<GameObject> scene, const List<Ref<SceneSoldierAniRec>>& list);
    /// Caches the records' clips under a fresh group, then ZevPlaySceneAni.
    void DoPlay(List<Ref<SceneSoldierAniRec>> list);
    /// Binds the clips to the matching models and starts one routine per record and model.
    void ZevPlaySceneAni(const List<Ref<SceneSoldierAniRec>>& list);

    void OnDestroy() override;

    std::string groupTag; ///< "psa" + real time since start-up + a draw from 1 to 9999

private:
    [[nodiscard]] bool GroupsActive() const;
    Routine PlayNextFrame(List<Ref<SceneSoldierAniRec>> list);
    static Routine DoSoldierAni(Handle<AnimationBehaviour> ab, int32_t idleAni, int32_t winAni, float minIdleSec,
                                float maxIdleSec);
};
} // namespace zev
