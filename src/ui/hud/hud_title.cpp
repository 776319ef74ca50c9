/*
 * Puts one pooled title under a holder and decides each frame whether the holder hides, moves or
 * stays. A bind recycles the old children, makes the new title and leaves the holder hidden;
 * UpdateValue shows it and runs a step at once, and Update repeats that step. The title's kind
 * makes the decisions, from the computed position and the real time.
 */
#include "ui/hud/hud_title.h"

#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"
#include "ui/hud/hud_position.h"
#include "ui/hud/hud_type_lookup.h"
#include "ui/hud/zev_hud_title_base.h"

#include <vector>

namespace zev
{
void HudTitle::BindObject(Camera* targetCamera, Camera* hudCamera, const std::string& titleName, const Pars& pars,
                          float titleHeight, std::string_view itemType)
{
    gameCamera = targetCamera ? Handle<Camera>(*targetCamera) : Handle<Camera>();
    uiCamera = hudCamera ? Handle<Camera>(*hudCamera) : Handle<Camera>();
    RecycleChildren();
    // The old title has just been recycled with the other children, so its handle must not outlive
    // it here, even if no new instance can be made.
    title = {};
    ObjectCache* cache = ObjectCache::instance();
    GameObject* instance = cache ? cache->CreateObject(titleName, true, &transform()) : nullptr;
    if (instance)
    {
        // A pooled copy may bring an old pose. Resetting it puts the title exactly on the holder,
        // which is the node that Step moves.
        instance->transform().SetParent(&transform(), false);
        instance->transform().SetLocalPosition({});
        instance->transform().SetLocalRotation(Quaternion::identity());
        instance->transform().SetLocalScale(Vector3::one());
        // The whole title, not its root alone: a collider left on its template's layer is ray-cast by that
        // layer's camera, under whatever the HUD camera draws it over.
        LocalUtils::Utils::SetLayer(Handle<GameObject>(*instance), gameObject().layer());
        if (auto* kind = detail::GetOrAddKind<ZevHudTitleBase>(*instance, itemType))
        {
            // A reused component may come back disabled, and Step skips a title that is not
            // enabled.
            kind->SetEnabled(true);
            title = Handle<ZevHudTitleBase>(*kind);
        }
    }
    gameObject().SetActive(false);
    if (title)
    {
        title->ZevBindValue(pars);
        title->SetZevLastTime(Time::realTime());
    }
    height = titleHeight;
}

void HudTitle::UpdateValue(const Pars& pars)
{
    // Shown before the step below, because Step returns early while the title is inactive under a
    // hidden holder.
    if (!gameObject().activeSelf())
        gameObject().SetActive(true);
    if (!title)
        return;
    title->ZevUpdateValue(pars);
    // Stamped before Step, so the hide check there measures from this update and not from an older
    // one.
    title->SetZevLastTime(Time::realTime());
    Step();
}

void HudTitle::ClearTitle()
{
    if (title)
        if (ObjectCache* cache = ObjectCache::instance())
            cache->Recycle(&title->gameObject());
    title = {};
}

void HudTitle::RecycleChildren()
{
    ObjectCache* cache = ObjectCache::instance();
    // The children are gathered first, since recycling or destroying one can change the list being
    // walked.
    std::vector<GameObject*> children;
    for (Transform* child : transform().children())
        children.push_back(&child->gameObject());
    for (GameObject* child : children)
    {
        if (cache)
            cache->Recycle(child);
        else
            child->world().Destroy(*child);
    }
}

Vector3 HudTitle::CalcPos(bool& isVisible)
{
    const HudPosition at = CalcHudPosition(target.Get(), height, gameCamera.Get(), uiCamera.Get(), disableIfInvisible);
    isVisible = at.visible;
    SetVisible(isVisible);
    return at.position;
}

void HudTitle::Update()
{
    Step();
}

void HudTitle::Step()
{
    ZevHudTitleBase* t = title.Get();
    if (!t || !t->isActiveAndEnabled())
        return;
    bool visible = false;
    const Vector3 pos = CalcPos(visible);
    // Hiding the holder makes its title inactive too, so later steps do nothing until UpdateValue
    // shows it again.
    if (t->ZevShouldHide(pos, Time::realTime()))
        gameObject().SetActive(false);
    else if (t->ZevShouldUpdatePos())
    {
        transform().SetLocalPosition(pos);
        t->ZevAfterUpdatePos(pos);
    }
}

ZEV_REGISTER_TYPE(HudTitle).Property("disableIfInvisible", &HudTitle::disableIfInvisible);
} // namespace zev
