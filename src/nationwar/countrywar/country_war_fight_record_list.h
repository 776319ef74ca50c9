/*
 * Ties the generic list to fight records and their row class, and names the template for its rows.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/countrywar/country_war_fight_record_item.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/lists/list_of.h"

namespace zev
{
class CountryWarFightRecordList final : public ListOf<Ref<CountryWarFightRecord>, CountryWarFightRecordItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarFightRecord"); }
};
} // namespace zev
