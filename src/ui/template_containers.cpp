/*
 * Registers the containers through which a template exposes its parts by index, and offers short
 * look-ups for labels, sprites and objects. It also holds the component that frees its object once
 * that object is disabled, after running a finish callback.
 */
#include "ui/template_containers.h"

#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "ui/ui_event.h"

namespace zev
{
// Decorating an object twice keeps one component, and the later callback replaces the earlier.
// Returns null when there is no component to set up.
DestroyOnDisable* DestroyOnDisable::Decorate(const Handle<GameObject>& gb, std::function<void()> onFinish)
{
    DestroyOnDisable* component = LocalUtils::Utils::GetOrAddComponent<DestroyOnDisable>(gb);
    if (component)
        component->onFinish = std::move(onFinish);
    return component;
}

void DestroyOnDisable::OnDisable()
{
    // Runs before the object is freed, so the callback can still use it.
    if (onFinish)
        onFinish();
    // Destroying an object disables it too; the check keeps it from being freed a second time.
    if (!gameObject().IsPendingDestroy())
        LocalUtils::Utils::Free(ObjectHandle(gameObject()));
}

// The property names are plain strings, so renaming a field does not rename its property.
ZEV_REGISTER_TYPE(UIButtonContainer).Property("buttons", &UIButtonContainer::buttons);
ZEV_REGISTER_TYPE(UIGridContainer).Property("grids", &UIGridContainer::grids);
ZEV_REGISTER_TYPE(UIInputContainer).Property("inputs", &UIInputContainer::inputs);
ZEV_REGISTER_TYPE(UILabelContainer).Property("labels", &UILabelContainer::labels);
ZEV_REGISTER_TYPE(UIPanelContainer).Property("panels", &UIPanelContainer::panels);
ZEV_REGISTER_TYPE(UISliderContainer).Property("sliders", &UISliderContainer::sliders);
ZEV_REGISTER_TYPE(UISpriteContainer).Property("sprites", &UISpriteContainer::sprites);
ZEV_REGISTER_TYPE(UITextureContainer).Property("textures", &UITextureContainer::textures);
ZEV_REGISTER_TYPE(ObjectListContainer).Property("pars", &ObjectListContainer::pars);
ZEV_REGISTER_TYPE(OnClickContainer).Property("onClickWrappers", &OnClickContainer::onClickWrappers);
ZEV_REGISTER_TYPE(DestroyOnDisable);

Handle<ui::Label> LabelAt(const GameObject& object, std::size_t i)
{
    // The member pointer names both the container type and the list to index.
    return At(object, &UILabelContainer::labels, i);
}

Handle<ui::Sprite> SpriteAt(const GameObject& object, std::size_t i)
{
    return At(object, &UISpriteContainer::sprites, i);
}

Handle<GameObject> ObjectAt(const GameObject& object, std::size_t i)
{
    return At(object, &ObjectListContainer::pars, i);
}
} // namespace zev
