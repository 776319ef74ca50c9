#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/widgets_fwd.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zev
{
class OnClickWrapper;
class UI3DFX;
struct ZevRewardItem;
/// A vitality chest along a task bar, whatever record it shows: its picture by position and status (table
/// "boxreward"; 2 below the threshold, 1 claimable, else claimed), the threshold, a glow only while claimable,
/// the first two rewards, and a detail panel shown while pressed. Parts: sprite 0 icon, label 0 count, panel 0
/// detail, click wrapper 0, objects 0 to 3 the reward cells, effect 0 the glow.
class VitalityBoxCell : public Behaviour, public ui::EventReceiver
{
public:
    static constexpr size_t Cells = 4;
    static constexpr size_t BoundCells = 2; // the other cells keep what the template says

    Handle<ui::Sprite> icon;
    Handle<ui::Label> count;
    std::vector<Handle<GameObject>> items; // the reward cells
    Handle<ui::Panel> detailPanel;
    Handle<OnClickWrapper> clickWrapper;
    Handle<UI3DFX> fx;
    int32_t depth = -1; // the detail panel's depth, fixed on the first press

    void Awake() override;
    void OnPress(bool isDown) override;
    /// The click wrapper's action: hands the bound record to the owner.
    virtual void DoClick() = 0;

protected:
    void RouteClick();
    void Show(int32_t index, int32_t status, int64_t threshold, const List<Ref<ZevRewardItem>>& rewards);
};
} // namespace zev
