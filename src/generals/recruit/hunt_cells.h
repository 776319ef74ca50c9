#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"

namespace zev
{
class GameObject;
struct ZevHuntHorseRespItem;
struct ZevHuntSoulRespItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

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

/// A result cell of the soul hunt: the fight soul's frame, icon, coloured name and count.
class ZevHuntSoulItemProp final : public Behaviour
{
public:
    Handle<ui::Sprite> frame;
    Handle<ui::Sprite> fightSoulIcon;
    Handle<ui::Label> soulName;
    Handle<ui::Label> count;

    void Awake() override;
    void BindValue(const Ref<ZevHuntSoulRespItem>& item);
};
} // namespace zev
