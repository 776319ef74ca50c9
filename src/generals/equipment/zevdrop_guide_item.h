#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct ZevDropSourceItem;
struct ZevDropTableItem;
/// A row of the drop sources list: the source's title and subtitle, its state and its remaining attempts.
/// Only a source that is open (state 2, 3 or 4) reports its detail click. Parts: labels 0 the title, 1 the
/// subtitle, 2 the state (text of the template), 3 the attempts; object 0 the check mark; click relay 0.
class ZevdropGuideItem final : public ZevCheckedItemBase<Ref<ZevDropSourceItem>>
{
public:
    Handle<ui::Label> title;
    Handle<ui::Label> xiaoguanTitle;
    Handle<ui::Label> status;
    Handle<ui::Label> leaveCount;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevDropSourceItem>& item) override;
    bool ZevCanClickDetail() override;

    /// The row title of a source by its type; " " + "NoWayToGet" for a type without a source.
    [[nodiscard]] static std::string ZevDropTitle(const ZevDropTableItem& source);
    /// The row subtitle of a source by its type; empty for the types without one.
    [[nodiscard]] static std::string ZevDropXiaoGuanTitle(const ZevDropTableItem& source);
    /// The difficulty key of a campaign chapter: "dropGuidePveModel_2" above 200, "_1" above 100, else "_0".
    [[nodiscard]] static const char* ZevDifficultyKey(int32_t chapter);
    /// Writes the remaining attempts of the bound source into `leaveCount`, at once from a cache or when the
    /// answer arrives; a late answer is dropped once the row shows another source.
    void ZevBindLeaveCount(const Ref<ZevDropSourceItem>& item);
};
} // namespace zev
