#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct CountryWarRankPlayer;

class CountryWarRankList final : public ZevListBase<Ref<CountryWarRankPlayer>>
{
public:
    bool BMyCountry = false;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarRankItem"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<CountryWarRankPlayer>& val, GameObject& row) override;
};
} // namespace zev
