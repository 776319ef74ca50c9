/*
 * Declares the ranking list, which ties ranking values to ShouchengRankItem rows and adds just the
 * name of the row template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/challenge/citydefence/shoucheng_rank_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ShouChengPlayersInfo;

class ShouchengRankItemScrollList final : public ListOf<Ref<ShouChengPlayersInfo>, ShouchengRankItem>
{
public:
    // The template must hold its widgets at the indices that ShouchengRankItem::Awake reads.
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_shoucheng"); }
};
} // namespace zev
