#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevWujiangTeamInfo;

/// The candidate list of the appoint window; tells each row the state's banned country before binding it.
class ZevCityManagerScrollList final : public ZevListBase<Ref<ZevWujiangTeamInfo>>
{
public:
    int32_t banCountryID = 0;

    [[nodiscard]] int32_t ZevBanCountryID() const { return banCountryID; }
    void SetZevBanCountryID(int32_t value) { banCountryID = value; }

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conquerCityManager"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevWujiangTeamInfo>& val, GameObject& row) override;
};
} // namespace zev
