#pragma once

#include "generals/recruit/hunt_window_base.h"

namespace zev
{
class ZevHuntSoulItemProp;
struct ZevHuntSoulInitResp;
struct ZevHuntSoulResp;

/// The soul hunt window "ui_win_huntsoul": fight souls for gold, over the facade's cached hunt-soul
/// record itself, refused while the souls would not fit the current VIP level's bag.
class huntsoulZevUIManager final : public HuntWindowOf<ZevHuntSoulItemProp, ZevHuntSoulInitResp, ZevHuntSoulResp>
{
public:
    void OngoldhuntsoulZevClick(const Variant& sender);
    void OngoldhuntsoultenZevClick(const Variant& sender);
    void OnequipsoulZevClick(const Variant& sender);

    /// The fight-soul capacity of the player's VIP level now (a level reached while the window lives
    /// counts at once).
    [[nodiscard]] int32_t FightSoulMaxCount() const;
    /// Whether `count` more fight souls fit beside those held (experience souls do not count).
    [[nodiscard]] bool ZevCheckFightSoulCount(int32_t count) const;

protected:
    [[nodiscard]] const HuntWindowNames& Names() const override;
    [[nodiscard]] HuntPrices Prices() const override;
    [[nodiscard]] bool CheckCapacity(int32_t count) override;
    void LoadState() override;
    void SendHunt(int32_t count) override;
    void BindProp(ZevHuntSoulItemProp& prop, int32_t item) override;
    void OpenEquipPage(wujiangdetailZevUIManager& detail) override;
};
} // namespace zev
