#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevYaoShuiItem;
/// An experience potion cell: a held one shows its count and takes taps; one not held shows the get-more
/// button instead.
class ZevYaoShuiPropItem final : public ZevListItemBase<Ref<ZevYaoShuiItem>>
{
public:
    Handle<ui::Label> num;
    Handle<ui::Label> exp;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevYaoShuiItem>& val) override;
    bool ZevCanClickDetail() override;
    bool ZevCanClickBtn() override;
    /// The guide hides the get-more button of the cell it points at.
    void HideBtn();

private:
    [[nodiscard]] int32_t Held() const;
};
} // namespace zev
