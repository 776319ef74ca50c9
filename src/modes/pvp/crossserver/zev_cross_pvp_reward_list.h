#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevCrossPvpRewardItem;

/// The tiers' list; the own title goes to every row before it binds.
class ZevCrossPvpRewardList final : public ZevListBase<Ref<ZevCrossPvpRewardItem>>
{
public:
    Text myOfficial = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_crosspvprankreward"); }
    [[nodiscard]] const Text& MyOfficial() const { return myOfficial; }
    void SetMyOfficial(const Text& value) { myOfficial = value; }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevCrossPvpRewardItem>& val, GameObject& row) override;
};
} // namespace zev
