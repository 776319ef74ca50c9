/*
 * Runs one floating text from show to end. ZevShow stores a reference position, ZevShouldHide
 * compares it with a fresh one, and ZevUpdatePos places the item from the holder's anchor plus the
 * kind's offset. The owner has to be set first: without an owner that has a target, ZevShow does
 * nothing and ZevShouldHide reports the text as done.
 */
#include "ui/hud/zev_hud_text_item_base.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "ui/hud/hud_delegate.h"
#include "ui/hud/zev_hud_text.h"

#include <cmath>

namespace zev
{
void ZevHudTextItemBase::SetZevowner(ZevHUDText* value)
{
    owner = value ? Handle<ZevHUDText>(*value) : Handle<ZevHUDText>();
}

Vector3 ZevHudTextItemBase::TakeReference()
{
    Transform* target = owner ? owner->ZevTarget() : nullptr;
    Component* unit = target ? HudDelegate::findSoldier(target->gameObject()) : nullptr;
    soldier = unit ? Handle<Component>(*unit) : Handle<Component>();
    if (unit)
    {
        Vector3 ground = HudDelegate::soldierPos(*unit);
        // With z dropped, a unit moving only along z does not end its text.
        ground.z = 0;
        return ground;
    }
    return HudDelegate::battleCameraPos();
}

void ZevHudTextItemBase::ZevShow(const Pars& pars)
{
    if (!owner || !owner->ZevTarget())
        return;
    isFirst = true;
    cameraPos = TakeReference();
    gameObject().SetActive(true);
    ZevDoShow(pars);
    ZevRefreshFont();
}

void ZevHudTextItemBase::ZevUpdatePos(Vector3 pos, float textOffset, float time, float totalTime)
{
    if (isFirst)
        startPos = pos;
    transform().SetLocalPosition(startPos + Vector3(0, textOffset, 0) + ZevDoCalcOffset(time - startTime, totalTime));
    ZevDoUpdateOthers(time - startTime, totalTime);
    isFirst = false;
}

bool ZevHudTextItemBase::ZevShouldHide(float time, float totalTime)
{
    if (!owner || !owner->ZevTarget())
        return true;
    // Makes the next ZevUpdatePos take its pos as the anchor, so a text tested each frame follows
    // every change of the holder's anchor.
    isFirst = true;
    const Vector3 reference = TakeReference();
    if (ZevisShouldHide(time - startTime, totalTime))
        return true;
    const Vector3 moved = reference - cameraPos;
    // The axes are tested separately: 1.5 on both x and y keeps the text, 2 on x alone ends it.
    return std::fabs(moved.x) >= 2 || std::fabs(moved.y) >= 2 || std::fabs(moved.z) >= 2;
}

bool ZevHudTextItemBase::ZevIdleAt(Vector3 pos, float textOffset, float time, float totalTime) const
{
    // A pending re-anchor or a different anchor means the next move would still write startPos.
    if (!owner || !owner->ZevTarget() || isFirst || startPos != pos)
        return false;
    const std::optional<Vector3> offset = ZevStillOffset(time - startTime, totalTime);
    return offset && transform().localPosition() == startPos + Vector3(0, textOffset, 0) + *offset;
}

void ZevHudTextItemBase::ZevHide()
{
    gameObject().SetActive(false);
}

void ZevHudTextItemBase::ZevUpdateValue(const Pars& pars)
{
    isFirst = true;
    ZevDoShow(pars);
}

void ZevHudTextItemBase::ZevDoUpdateOthers(float time, float totalTime)
{
    (void)time;
    (void)totalTime;
}

Vector3 ZevHudTextItemBase::ZevDoCalcOffset(float time, float totalTime)
{
    (void)time;
    (void)totalTime;
    return {};
}

bool ZevHudTextItemBase::ZevisShouldHide(float time, float totalTime)
{
    (void)time;
    (void)totalTime;
    return false;
}

ZEV_REGISTER_TYPE(ZevHudTextItemBase);
} // namespace zev
