#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct LeftSingledata;
/// An activity's row in the hub: labels 0 intro, 1 name; sprite 1 icon background; objects 0 red dot, 1 check.
class JiaNianHuaItemProp final : public ZevCheckedItemBase<Ref<LeftSingledata>>
{
public:
    Handle<ui::Label> intro, iconName;
    Handle<ui::Sprite> iconBackground;
    Handle<GameObject> isGet;

    void Awake() override;
    void ZevDoBindValue(const Ref<LeftSingledata>& val) override;
};
} // namespace zev
