#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
/// One forge material slot: icon, frame, owned and needed counts, and the add button that leads to
/// where the item is found. Pressing it shows no description.
class ZevExclusiveForgeMatProp final : public ZevItemBase
{
public:
    Handle<OnClickWrapper> addClick;
    Handle<ui::Label> materialNumLabel;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> spItemFrame;
    Text itemID = Text("");
    int32_t needCount = 0;
    std::function<void(const Text&, int32_t)> clickBack;

    void Awake() override;
    void ZevBindValue(const Text& id, int32_t ownCount, int32_t need, std::function<void(const Text&, int32_t)> back);
};
} // namespace zev
