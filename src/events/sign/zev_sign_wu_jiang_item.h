#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// A general's cell of the sign-in widgets: labels 0 title, 1 position; sprite 0 icon; object 0 star root.
class ZevSignWuJiangItem final : public Behaviour
{
public:
    Handle<ui::Sprite> logo;
    Handle<ui::Label> title, pos;
    Handle<GameObject> starRoot;

    void Awake() override;
    void ZevBindValue(const Text& wuJiangName);
};
} // namespace zev
