#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class GameObject;
struct ZevHuntHorseRespItem;
/// A result cell of the horse hunt: fodder by its drop title and quality, a horse or a horse soul
/// by its horse row (the soul mark tells the soul apart).
class ZevHuntHorseItemProp final : public Behaviour
{
public:
    Handle<ui::Sprite> frame;
    Handle<ui::Label> name;
    Handle<ui::Sprite> icon;
    Handle<GameObject> soul;

    void Awake() override;
    void ZevBindValue(const Ref<ZevHuntHorseRespItem>& item);
};
} // namespace zev
