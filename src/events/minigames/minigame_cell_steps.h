#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "events/rows/row_widgets.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>

namespace zev
{
class UI3DFX;
class UIManager;

namespace events
{
/// What the dice board's and the roulette wheel's item cells share. Parts: sprites 0 the icon, 1 the frame;
/// label 2 the count; object 0 the badge; effect 0.
class MinigameItemCell : public ZevItemBase
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Label> count;
    Handle<GameObject> soul;
    Handle<UI3DFX> fx;

    void Awake() override;

protected:
    /// No icon, an empty frame and no badge; the cell counts as empty, so a press shows no detail.
    void ShowEmpty();
    /// The item's icon, count and frame: a soul's head frame with its badge, a general's head frame without a
    /// count, a chip's badge, else the item's drop colour.
    void ShowItem(const Text& name, int32_t amount);
};

/// Asks which rewards the ranking of rankRewardType holds and shows them ("ui_win_rankreward") over the window,
/// while it lives.
void ShowRankRewards(UIManager& window, int32_t rankRewardType);
/// The score the ranking of rankType needs, on the label; hidden below 1 and when no entry names the ranking.
void ShowIntegralLimit(const Handle<ui::Label>& label, int32_t rankType);
} // namespace events
} // namespace zev
