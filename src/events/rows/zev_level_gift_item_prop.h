#pragma once

#include "core/ref.h"
#include "events/rows/claim_row_view.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevLevelGiftItem;

/// A level gift ("ui_item_levelgift"): claimable from the player's level on.
class ZevLevelGiftItemProp final : public ZevListItemBase<Ref<ZevLevelGiftItem>>
{
public:
    ClaimRowView view;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLevelGiftItem>& gift) override;
};
} // namespace zev
