/*
 * Declares the situation log's list, which joins the log entries to their row class and names the
 * template for the rows.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/countrywar/country_war_situation_log_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct CountryWarLog;

class CountryWarSituationLogList final : public ListOf<Ref<CountryWarLog>, CountryWarSituationLogItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarSituationLog"); }
};
} // namespace zev
