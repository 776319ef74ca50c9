#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/conquest/zev_city_manager_item.h"
#include "ui/lists/list_of.h"

#include <cstdint>

namespace zev
{
struct ZevWujiangTeamInfo;

/// The candidate list of the appoint window; tells each row the state's banned country before binding it.
class ZevCityManagerScrollList final : public ListOf<Ref<ZevWujiangTeamInfo>, ZevCityManagerItem>
{
public:
    int32_t banCountryID = 0;

    [[nodiscard]] int32_t ZevBanCountryID() const { return banCountryID; }
    void SetZevBanCountryID(int32_t value) { banCountryID = value; }

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conquerCityManager"); }
    void PrepareCell(const Ref<ZevWujiangTeamInfo>& val, ZevCityManagerItem& item) override;
};
} // namespace zev
