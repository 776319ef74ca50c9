#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <vector>

namespace zev
{
class BiographyRewardItem;
struct BiographyInfo;
struct ZevWuJiang;
class BiographyItem final : public ZevCheckedItemBase<Ref<BiographyInfo>>
{
public:
    Handle<ui::Label> limit;
    Handle<ui::Sprite> suo, bg;
    Handle<ui::Panel> detailPanel;
    std::vector<Handle<BiographyRewardItem>> rewards;
    int32_t index = -1;
    Ref<ZevWuJiang> detail;
    bool isClose = false;
    int32_t depth = -1;

    void Awake() override;
    void ZevDoBindValue(const Ref<BiographyInfo>& val) override;
    void OnPress(bool isDown);
    /// "Sworn_Lock" with the relation title of step index + 1 of the sex; empty for another sex.
    [[nodiscard]] static Text GetUnlockCondition(int32_t index, int32_t sex);
};
} // namespace zev
