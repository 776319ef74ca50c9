/*
 * Ties the robbery list to its row component and names the template for its rows; the list
 * behaviour itself comes from ListOf.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/escort/zev_hu_bao_rob_record_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevRobRecord;

/// The rows "ui_item_hubaorobrecord".
class ZevHuBaoRobRecordList final : public ListOf<Ref<ZevRobRecord>, ZevHuBaoRobRecordItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hubaorobrecord"); }
};
} // namespace zev
