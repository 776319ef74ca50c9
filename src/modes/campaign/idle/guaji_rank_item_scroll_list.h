/*
 * Lists ranking entries as rows made from the template named here, leaving creation to ListOf and
 * filling to GuajiRankItem.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/campaign/idle/guaji_rank_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct GuajiPlayersInfo;

class GuajiRankItemScrollList final : public ListOf<Ref<GuajiPlayersInfo>, GuajiRankItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_guaji"); }
};
} // namespace zev
