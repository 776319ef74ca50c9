#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

#include <array>

namespace zev
{
struct ZevHorseTalentRefreshResult;

/// The candidate sets of one batch refresh; a click only checks its row.
class HorseTalentRefreshResultList final : public ZevCheckedListBase<Ref<ZevHorseTalentRefreshResult>>
{
public:
    [[nodiscard]] Text TemplateName() const override;
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
