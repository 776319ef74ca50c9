#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "generals/cards/zev_wu_jiang_awake_item.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class UI3DFX;
/// The star page of the detail window: raises a general's stars with its souls up to 7, then activates the
/// eight awakening slots and raises the awakening level.
class StarupZevUIManager final : public WuJiangDetailUIBase<StarupZevUIManager>
{
public:
    static constexpr const char* TemplateName = "ui_win_starup";
    /// Star-up ends and awakening begins here (the server's star cap only picks the layout).
    static constexpr int32_t wuJiangMaxStar = 7;
    static constexpr int32_t AwakeSlots = 8;

    Handle<ui::Label> fromLevel, toLevel, fromLife, toLife, fromHurt, toHurt, fromNormal, toNormal, fromMagic, toMagic,
        soulCount, wujiangAwakeL, awakeLevel, awakeNeedhun, lifeAdd, hurtAdd, normalDefenseAdd, magicDefenseAdd, hitAdd,
        dodgeAdd, criteAdd, criteDefenseAdd;
    Handle<ui::Sprite> fromIcon, toIcon, fromFrame, toFrame, fromTalent, toTalent;
    Handle<GameObject> success, successShadow, fromStar, toStar, beforeObj, afterObj, beforeDesp, beforeVal, afterProp,
        stretch, hint, starUpObj, awakeupObj, awaketotalAttribute;
    std::array<Handle<ZevWuJiangAwakeItem>, AwakeSlots> wujiangAwakeItem;
    Handle<OnClickWrapper> addZevClick, starUpZevClick, awakeBtn, awakeDetialBtn, closeAwakeUpDetail;
    Handle<ui::Button> starupBtn, awakeupBtn;
    Handle<ui::Slider> slider;
    Handle<UI3DFX> successFx;
    std::function<void(bool)> onPanelActive;

    /// Opens (or reuses) the page under the detail window and hands the page object back.
    static void Show(const Handle<GameObject>& parent, const Handle<GameObject>& obj, const Ref<ZevWuJiang>& wuJ,
                     std::function<void()> update, std::function<void(bool)> onPanelActive,
                     std::function<void(Handle<GameObject>)> cacheObj);
    using WuJiangDetailUIBase<StarupZevUIManager>::Show;

    void Awake() override;
    void Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType) override;
    void ZevLoadValue() override;

    void OnAddZevClick();
    void OnStarupZevClick();
    void OnWujiangAwakeZevClick();
    void OnWujiangAwakeDetial();
    void CloseAwakeUpDetail();
    void ZevDoUpdateValue();

    // The conditions of the current general (false without one).
    [[nodiscard]] int32_t Souls() const;
    [[nodiscard]] bool ZevstarupUnlock() const;
    [[nodiscard]] bool ZevunlockLevelId() const;
    [[nodiscard]] bool ZevsoulEnough() const;
    [[nodiscard]] bool ZevnotStarupMaxLevel() const;
    [[nodiscard]] bool ZevneedawakeWuJiang() const;
    [[nodiscard]] bool ZevIsAwakeupmax() const;
    [[nodiscard]] bool ZevCanAwake() const;
    [[nodiscard]] bool ZevsoulawakeEnough() const;
    [[nodiscard]] bool ZevcanstarupWuJiang() const;
    [[nodiscard]] bool ZevcanAwakeupWuJiang() const;

private:
    [[nodiscard]] int32_t Star() const;
    [[nodiscard]] int32_t ActiveSlots() const;
    [[nodiscard]] bool ZevCheckStarUp() const;
    [[nodiscard]] bool ZevCheckAwakeUp();
    void ZevBindWujiangAwake();
    void ZevCalcPosition(bool isMaxLevel);
    void ReportSoulUse(int32_t amount) const;
    void SendAwakeup();
    static Routine ShowSuccess(Handle<StarupZevUIManager> self);
};
} // namespace zev
