#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "generals/cards/wu_jiang_kill_list.h"
#include "generals/cards/zev_wu_jiang_kill_item_prop.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
struct ZevKillDetail;
struct ZevWuJiang;
struct ZevYaoShuiItem;
/// Tab page 3 of the detail window (a component on its battle-spirit panel, not a window): the steps of the
/// general with the comparison of a tapped step, the points towards the next, and three potion slots.
class wujiangkillZevUIManager final : public Behaviour
{
public:
    static constexpr std::size_t PotionSlots = 3;
    static constexpr std::size_t Arrows = 4;

    Handle<WuJiangKillList> killList;
    Handle<GameObject> killBtn;
    Handle<ui::Label> addVal, needNum, killNum, nextAddVal;
    Handle<ui::Slider> slider;
    std::array<Handle<ZevWuJiangKillItemProp>, PotionSlots> props;
    std::array<Handle<ui::Sprite>, Arrows> arrows;
    Ref<ZevWuJiang> wuJiang;
    std::function<void()> updateWuJiang;
    KillPotionAction yaoshuiItem;

    /// Takes the widgets (the potion slots once), routes the step taps, then onFinish.
    void ZevBindValue(const std::function<void()>& onFinish);
    void ZevLoadValue(const Ref<ZevWuJiang>& wujiang, std::function<void()> updateWujiang,
                      KillPotionAction yaoshuiItem);
    /// After a potion: the comparison of the next step again, and the slots.
    void ZevUpdateValue();
    void OnKillItemZevClick(const Ref<ZevKillDetail>& detail);
    void OnYaoShuiItemZevClick(const Ref<ZevYaoShuiItem>& yaoshuiItem);

private:
    [[nodiscard]] Ref<ZevKillDetail> NextOrFirst() const;
    void BindPotions();
    void OnPotionStatus(int32_t status, int32_t potionId);
};
} // namespace zev
