#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <optional>
#include <string>

namespace zev
{
/// A horse of the drop guide: its item id, a key of table "horse".
struct ZevhorseDrop final
{
    Text horseName;
};

/// A horse row of the drop guide: name, the two description lines, icon and frame. Parts: labels 0 and 1 the
/// lines ("desc2", "desc3"), 2 the name; sprites 0 icon, 1 frame; object 0 the check mark; click relay 0.
class ZevhorseDropItem final : public ZevCheckedItemBase<Ref<ZevhorseDrop>>
{
public:
    Handle<ui::Label> desp01;
    Handle<ui::Label> desp02;
    Handle<ui::Label> name;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> fram;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevhorseDrop>& drop) override;
};
} // namespace zev
