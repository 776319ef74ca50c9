#pragma once

#include "generals/recruit/hunt_window_base.h"

namespace zev
{
class ZevHuntHorseItemProp;
struct ZevHuntHorseInitResp;
struct ZevHuntHorseResp;

/// The horse hunt window "ui_win_hunthorse": horses, horse souls and fodder for gold, over the
/// facade's cached hunt-horse record itself.
class hunthorseZevUIManager final : public HuntWindowOf<ZevHuntHorseItemProp, ZevHuntHorseInitResp, ZevHuntHorseResp>
{
public:
    void OngoldhunthorseZevClick(const Variant& sender);
    void OngoldhunthorsetenZevClick(const Variant& sender);
    void OnequiphorseZevClick(const Variant& sender);

protected:
    [[nodiscard]] const HuntWindowNames& Names() const override;
    [[nodiscard]] HuntPrices Prices() const override;
    void LoadState() override;
    void SendHunt(int32_t count) override;
    void BindProp(ZevHuntHorseItemProp& prop, int32_t item) override;
    void OpenEquipPage(wujiangdetailZevUIManager& detail) override;
};
} // namespace zev
