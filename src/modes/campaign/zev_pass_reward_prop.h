#pragma once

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
struct ZevPassReward;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A pass reward row. Parts from the row's containers: sprites 0 the frame, 1 the icon; label 0 the description;
/// objects 0 the star row, 1 the detail panel (shown while pressed), 2 the effect, 3 the taken mark, 4 to 7 the
/// detail's reward cells.
class ZevPassRewardProp final : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(const Ref<ZevPassReward>&)>;
    static constexpr size_t Cells = 4;

    Ref<ZevPassReward> myVal;
    ClickAction clickAction;
    int32_t depth = -1;
    /// The row is due and not taken: a click takes it.
    bool canTake = false;

    Handle<ui::Sprite> frame, icon;
    Handle<ui::Label> description;
    Handle<GameObject> starRow, detailPanel, effect, takenMark;
    std::vector<Handle<ZevRewardItemProp>> cells;

    void Awake() override;
    /// difficulty 0 normal, 1 hard, 2 hell; curLevelId the level number the caller measures progress by.
    void ZevBindValue(int32_t index, const Ref<ZevPassReward>& val, ClickAction action, int32_t difficulty,
                      int32_t curLevelId);
    void OnPress(bool isDown) override;
    void OnClick() override { DoClick(); }
    void DoClick();
};
} // namespace zev
