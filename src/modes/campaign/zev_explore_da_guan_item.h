#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
struct ZevDaGuanIndex;
namespace ui
{
class Sprite;
} // namespace ui

/// A chapter row of the exploration's chapter list; a locked chapter takes no click.
class ZevExploreDaGuanItem final : public ZevCheckedItemBase<Ref<ZevDaGuanIndex>>
{
public:
    Handle<GameObject> lockSprite;
    Handle<ui::Sprite> icon;

    void Awake() override;
    bool ZevCanClickDetail() override;
    void ZevDoBindValue(const Ref<ZevDaGuanIndex>& value) override;
};
} // namespace zev
