#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevBookTech;
/// One technique of the book list: big icon, name, the lock while inactive and the red dot while its
/// book can activate it; the icon is greyed while inactive. Template: objects mark, lock, hint; sprite
/// icon; label name.
class ZevBookTechItem final : public ZevCheckedItemBase<Ref<ZevBookTech>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> techName;
    Handle<GameObject> lockIcon;
    Handle<GameObject> hint;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevBookTech>& tech) override;
};
} // namespace zev
