/*
 * Pairs ranking records with their row component: ListOf supplies the list behaviour, and this
 * class only names the row template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/countrywar/country_war_super_rank_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct CountryWarRank;

class CountryWarSuperRankList final : public ListOf<Ref<CountryWarRank>, CountryWarSuperRankItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarSuperRank"); }
};
} // namespace zev
