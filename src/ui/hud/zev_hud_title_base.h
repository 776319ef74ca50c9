#pragma once

#include "core/list.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/component.h"

#include <cstdint>

namespace zev
{
/// A name bar's title over one target, driven by its holder (HudTitle): the holder binds and updates its
/// values, and asks each frame whether it hides and whether it moves. Title kinds derive from it.
/// Times are real seconds.
class ZevHudTitleBase : public Behaviour
{
public:
    using Pars = List<Variant>;
    /// A target that moved this far on some axis from where the title stands hides it.
    static constexpr float HideDistance = 10;

    bool followTarget = false;
    int32_t updateFrameCount = 2;
    int32_t count = 0;
    float lastTime = 0;
    bool isFirst = true;
    Vector3 targetPos;

    [[nodiscard]] float ZevLastTime() const { return lastTime; }
    void SetZevLastTime(float value) { lastTime = value; }

    void ZevBindValue(const Pars& pars);
    void ZevUpdateValue(const Pars& pars);
    /// Never right after a bind or update; then when the kind says so for the time since the last one, or
    /// when pos is HideDistance or more away from the last placed position on some axis.
    [[nodiscard]] bool ZevShouldHide(Vector3 pos, float time);
    /// Right after a bind or update; then, when following, every updateFrameCount-th ask.
    [[nodiscard]] bool ZevShouldUpdatePos();
    void ZevAfterUpdatePos(Vector3 pos) { targetPos = pos; }

    [[nodiscard]] virtual bool ZevisShouldHide(float time);
    [[nodiscard]] virtual bool ZevisShouldUpdate();
    virtual void ZevDoBindValue(const Pars& pars) { (void)pars; }
    virtual void ZevDoUpdateValue(const Pars& pars) { (void)pars; }
};
} // namespace zev
