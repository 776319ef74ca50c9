/*
 * Shows one legion activity as a tile with a name and a picture. Binding writes the name first, so
 * a tile without a picture widget still shows it.
 */
#include "legion/zev_legion_activity_item.h"

#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "legion/zev_legion_activity.h"
#include "ui/items/texture_loader.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace legion;

void ZevLegionActivityItem::Awake()
{
    const GameObject& root = gameObject();
    name = LabelAt(root, 0);
    if (const auto* container = root.GetComponent<UITextureContainer>())
        texture = At(container->textures, 0);
    onDetailZevClick = ClickAt(root, 0);
}

void ZevLegionActivityItem::ZevDoBindValue(const Ref<ZevLegionActivity>& val)
{
    if (!val)
        return;
    SetText(name, val->activityName.str());
    ui::TextureWidget* widget = texture.Get();
    if (!widget)
        return;
    // Status 0 gives 195/255, about 0.76, on each colour channel; status 1 gives 1, which also
    // undoes the grey of an earlier bind.
    const float tint = val->activityStatus < 1 ? ClosedTint : 1.0f;
    widget->color = ui::Color{tint, tint, tint, 1};
    GameObject& object = widget->gameObject();
    // The loader is added on the first bind and found again on later ones.
    TextureLoader* loader = object.GetComponent<TextureLoader>();
    if (!loader)
        loader = &object.AddComponent<TextureLoader>();
    loader->reload(val->Texture, nullptr);
}

ZEV_REGISTER_TYPE(ZevLegionActivityItem);
} // namespace zev
