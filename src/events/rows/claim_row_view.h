#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/widgets_fwd.h"

#include <vector>

namespace zev
{
class ZevPayGiftItemRewardProp;
/// The widgets of a claim row: button 0, sprite 0 its background, label 0 title, label 1 button text (label 2
/// for the fight row, whose label 1 is the claims label), objects 0 to n-1 the reward cells, click 0 the button.
struct ClaimRowView
{
    Handle<ui::Button> btnGet;
    Handle<ui::Sprite> spGetBtn;
    Handle<ui::Label> lbTitle, btnGetLabel;
    std::vector<Handle<ZevPayGiftItemRewardProp>> cells;
};
} // namespace zev
