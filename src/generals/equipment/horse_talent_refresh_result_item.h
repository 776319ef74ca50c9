#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

#include <array>

namespace zev
{
class HorseTalentRefreshItem;
struct ZevHorseTalentRefreshResult;

/// One candidate set of the batch refresh: its four talents side by side and the check mark.
class HorseTalentRefreshResultItem final : public ZevCheckedItemBase<Ref<ZevHorseTalentRefreshResult>>
{
public:
    std::array<Handle<HorseTalentRefreshItem>, 4> talentBtachRefreshItems;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHorseTalentRefreshResult>& result) override;
};
} // namespace zev
