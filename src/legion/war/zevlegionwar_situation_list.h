/*
 * Declares the list of the war's fighters: ListOf joins the reward entry to its row class, and
 * TemplateName names the row's template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "legion/war/zevlegionwar_situation_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
class GameObject;
struct ZevLegionWarRewardItem;

class ZevlegionwarSituationList final : public ListOf<Ref<ZevLegionWarRewardItem>, ZevlegionwarSituationItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionwarSituation"); }
};
} // namespace zev
