/*
 * Joins the soul records to their row type through ListOf and supplies the row template and the
 * padding.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
/// The bag list ("ui_item_fightsoul" rows), padded with empty rows.
class ZevFightSoulList final : public ListOf<Ref<ZevCheckedFightSoulItem>, ZevFightSoulListItem>
{
public:
    // The fresh record has a null soulItem, which the row draws as an empty frame.
    Ref<ZevCheckedFightSoulItem> CreateEmptyItem() override { return MakeRef<ZevCheckedFightSoulItem>(); }
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_fightsoul"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
};
} // namespace zev
