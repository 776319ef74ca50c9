/*
 * Declares the list of ranking-type buttons, built by ListOf on the checked list base, so that its
 * rows carry a check state.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/countrywar/country_war_rank_btn_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct CountryWarRankBtnInfo;

class CountryWarRankBtnList final
    : public ListOf<Ref<CountryWarRankBtnInfo>, CountryWarRankBtnItem, ZevCheckedListBase<Ref<CountryWarRankBtnInfo>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_rankBtn"); }
};
} // namespace zev
