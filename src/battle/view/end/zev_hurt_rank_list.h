/*
 * Joins ranking records to ZevHurtRankItem rows through ListOf, and itself supplies just the name
 * of the row template.
 */
#pragma once

#include "battle/view/end/zev_hurt_rank_item.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevRankPlayerInfo;
class GameObject;

class ZevHurtRankList final : public ListOf<Ref<ZevRankPlayerInfo>, ZevHurtRankItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hurtrank"); }
};
} // namespace zev
