/*
 * Declares the city award list by pairing ZevCityAwardItem records with ZevConquerStateAwardProp
 * rows and naming the template those rows use.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/conquest/zev_conquer_state_award_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevCityAwardItem;

class ZevConquerStateAwardList final : public ListOf<Ref<ZevCityAwardItem>, ZevConquerStateAwardProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ConquerStateAward"); }
};
} // namespace zev
