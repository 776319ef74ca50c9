#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "generals/cards/destiny_upgrade_wujiang_item.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
class SkeletonPlayer;
struct ZevDestiny;
struct ZevDestinyLvItem;
/// The destiny upgrade page over the detail window ("ui_win_DestinyUp"): the current and next level with
/// their bonuses, the generals the next level needs, the upgrade ("addwujiangDestiny") and its success
/// panel. A raised destiny is written into the rule record's own record, so fight power follows at once; the
/// opener's list refreshes when the success panel closes.
class DestinyUpGradePro final : public WuJiangDetailUIBase<DestinyUpGradePro>
{
public:
    static constexpr const char* TemplateName = "ui_win_DestinyUp";
    static constexpr std::size_t Cells = 5;
    static constexpr const char* format = "[FFE5D2]{0} [86C23D]{1}[-]";

    Handle<ui::Label> destinyName, currentLV, currentAtrr, nextLV, nextAtrr, successLV, successHurt, successLife,
        successCrit, successDefcrite, btnLabel;
    Handle<SkeletonPlayer> fx;
    Handle<GameObject> currentInfo, nextInfo, upgradeSuccess, upgradePanel, upgradeBtn;
    std::array<Handle<DestinyUpgradeWujiangItem>, Cells> needWujiang;
    Handle<OnClickWrapper> closeDestinyUp, destinyUpBtn, closeUpgradeSuccsee;
    std::function<void(const Ref<ZevDestiny>&)> upGradeFinish;
    Ref<ZevDestiny> curDestiny;
    bool isMeet = false;
    /// The detail window's panel depth base; the page's panels stand above it.
    int32_t detailDepth = 0;

    /// Opens (or reuses) the page for the general's destiny and hands its object to cacheObj.
    static void Show(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const Ref<ZevWuJiang>& wuJ,
                     const Ref<ZevDestiny>& destiny, std::function<void(const Ref<ZevDestiny>&)> refresh,
                     std::function<void()> propUpdate, std::function<void(const Handle<GameObject>&)> cacheObj,
                     int32_t detailDepth = 0);
    using WuJiangDetailUIBase<DestinyUpGradePro>::Show;

    void Awake() override;
    void Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType) override;
    void ZevLoadValue() override;
    void BindValue(const Ref<ZevDestiny>& destiny);
    void DestinyUpBtn();
    void ShowSuccessView(const Ref<ZevDestinyLvItem>& level);
    void CloseDestinyUpClick();
    void closeUpgradeSuccseeClick();

    /// The bonus lines of a level: hurt first, each further line after a line break.
    [[nodiscard]] static std::string AttributeLines(const ZevDestinyLvItem& level);

private:
    void OnUpgradeReply(int32_t status, const Ref<ZevDestiny>& destiny);
};
} // namespace zev
