/*
 * Declares the player list, which holds one own-country flag for all its rows.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/countrywar/country_war_rank_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct CountryWarRankPlayer;

class CountryWarRankList final : public ListOf<Ref<CountryWarRankPlayer>, CountryWarRankItem>
{
public:
    // True gives the rows the sprite "ui_gz_zan", false "ui_gz_cai".
    bool BMyCountry = false;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarRankItem"); }
    void PrepareCell(const Ref<CountryWarRankPlayer>& val, CountryWarRankItem& item) override;
};
} // namespace zev
