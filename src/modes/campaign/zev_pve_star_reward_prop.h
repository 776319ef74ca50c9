#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
class ZevRewardItemProp;
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A star box of the chapter map. Parts from the box's containers: sprite 0 the box icon; labels 0 the star count,
/// 1 the hint; objects 0 the effect, 1 the reward panel (shown while pressed), 2 to 5 its reward cells.
class ZevPVEStarRewardProp final : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(int32_t star, int32_t status)>;
    static constexpr size_t Cells = 4;

    int32_t star = 0;
    int32_t status = 0;
    ClickAction clickAction;
    /// Panel depth of the reward panel; fixed at the first press.
    int32_t depth = -1;

    Handle<ui::Sprite> boxIcon;
    Handle<ui::Label> starCount, hint;
    Handle<GameObject> effect, rewardPanel;
    std::vector<Handle<ZevRewardItemProp>> cells;

    void Awake() override;
    /// A claimable box (status 1) glows and takes clicks; a closed or opened one takes none.
    void BindValue(const List<Ref<ZevRewardItem>>& items, int32_t star, int32_t status, ClickAction action,
                   int32_t index);
    void OnPress(bool isDown) override;
    void OnClick() override { DoClick(); }
    void DoClick();
};
} // namespace zev
