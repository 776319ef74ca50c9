/*
 * Declares the list of fight records: ListOf joins the record type to its row class, and
 * TemplateName names the row's template.
 */
#pragma once

#include "core/ref.h"
#include "legion/war/zevlegionwar_battle_record_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
class GameObject;
struct ZevLegionWarFightRecord;

class ZevlegionwarBattleRecordList final : public ListOf<Ref<ZevLegionWarFightRecord>, ZevlegionwarBattleRecordItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionwarBattleRecord"); }
};
} // namespace zev
