#pragma once

#include "core/list.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/component.h"

#include <cstdint>
#include <optional>

namespace zev
{
class ZevHUDText;

/// One floating text over a target: its holder (ZevHUDText) creates it, sets its start time, shows it
/// and asks it each frame whether it is done and where it goes. Item kinds derive from it and decide the
/// look and the motion through the Do… steps. Times are game seconds.
class ZevHudTextItemBase : public Behaviour
{
public:
    using Pars = List<Variant>;

    float startTime = 0;
    Vector3 startPos;
    bool isFirst = true;
    Vector3 cameraPos;
    /// The battle unit on the holder's target (HudDelegate), when there is one.
    Handle<Component> soldier;

    [[nodiscard]] float ZevStartTime() const { return startTime; }
    void SetZevStartTime(float value) { startTime = value; }
    [[nodiscard]] ZevHUDText* Zevowner() const { return owner.Get(); }
    void SetZevowner(ZevHUDText* value);
    void SetZevdepth(int32_t value) { ZevSetDepth(value); }

    /// Nothing without an owner or a target; otherwise takes the unit and the reference position,
    /// activates the item, then ZevDoShow and ZevRefreshFont.
    void ZevShow(const Pars& pars);
    /// Local position = the anchor + (0, textOffset, 0) + ZevDoCalcOffset; the first call after a show
    /// (or a hide test) re-anchors at pos.
    void ZevUpdatePos(Vector3 pos, float textOffset, float time, float totalTime);
    /// Done when the owner or its target is gone, when the kind says so, or when the unit (or, with no
    /// unit, the battle camera) has moved 2 or more on some axis since the show.
    [[nodiscard]] bool ZevShouldHide(float time, float totalTime);
    /// Whether ZevShouldHide then ZevUpdatePos at time would change nothing, read-only: the kind's steps are
    /// still, the item stands where pos puts it and is not due to end. The reference is not re-read (that runs
    /// game code); a frame in which nothing runs cannot move it.
    [[nodiscard]] bool ZevIdleAt(Vector3 pos, float textOffset, float time, float totalTime) const;
    void ZevHide();
    void ZevUpdateValue(const Pars& pars);

    virtual void ZevRefreshFont() {}
    virtual void ZevDoUpdateOthers(float time, float totalTime);
    [[nodiscard]] virtual Vector3 ZevDoCalcOffset(float time, float totalTime);
    [[nodiscard]] virtual bool ZevisShouldHide(float time, float totalTime);
    virtual void ZevDoShow(const Pars& pars) { (void)pars; }
    /// The offset ZevDoCalcOffset gives at time, when ZevDoUpdateOthers and ZevisShouldHide would change
    /// nothing there; nothing for a kind that is busy at every time (the default).
    [[nodiscard]] virtual std::optional<Vector3> ZevStillOffset(float time, float totalTime) const
    {
        (void)time;
        (void)totalTime;
        return std::nullopt;
    }
    virtual void ZevSetDepth(int32_t value) { (void)value; }

private:
    /// Re-reads the unit of the owner's target and gives the reference position.
    Vector3 TakeReference();

    Handle<ZevHUDText> owner;
};
} // namespace zev
