#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class OnClickWrapper;
struct ZevWujiangTeamInfo;
/// A candidate row of the appoint list: the general, his title, the city he governs and the ban mark; the
/// removal row (no general) says it removes the governor.
class ZevCityManagerItem final : public ZevListItemBase<Ref<ZevWujiangTeamInfo>>
{
public:
    Handle<ui::Label> wujiangName;
    Handle<ui::Label> titlelevel;
    Handle<ui::Label> cityName;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> spItemFrame;
    Handle<ui::Sprite> ban;
    Handle<OnClickWrapper> onClickWrapper;
    int32_t banCountryID = 0;

    [[nodiscard]] int32_t ZevBanCountryID() const { return banCountryID; }
    void SetZevBanCountryID(int32_t value) { banCountryID = value; }

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevWujiangTeamInfo>& value) override;
};
} // namespace zev
