#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/equipment/horse_talent_refresh_result_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

#include <array>

namespace zev
{
struct ZevHorseTalentRefreshResult;

/// The candidate sets of one batch refresh; a click only checks its row.
class HorseTalentRefreshResultList final : public ListOf<Ref<ZevHorseTalentRefreshResult>, HorseTalentRefreshResultItem,
                                                         ZevCheckedListBase<Ref<ZevHorseTalentRefreshResult>>>
{
public:
    [[nodiscard]] Text TemplateName() const override;
};
} // namespace zev
