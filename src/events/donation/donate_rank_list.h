/*
 * Joins the generic list to KuafuRank entries and donateItemProp rows, and names the template the
 * rows are built from.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/donation/donate_item_prop.h"
#include "ui/lists/list_of.h"
#include "ui/ui_manager.h"

namespace zev
{
struct KuafuRank;

class donateRankList final : public ListOf<Ref<KuafuRank>, donateItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_donaterank"); }
};
} // namespace zev
