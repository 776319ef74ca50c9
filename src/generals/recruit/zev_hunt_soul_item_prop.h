#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevHuntSoulRespItem;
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
