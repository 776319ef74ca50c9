#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevRankPlayerInfo;
class GameObject;

class ZevHurtRankList final : public ZevListBase<Ref<ZevRankPlayerInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hurtrank"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
