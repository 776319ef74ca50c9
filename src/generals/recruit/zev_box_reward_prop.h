#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class OnClickWrapper;
class UI3DFX;
class ZevRewardItemProp;
struct ZevBoxRewardItem;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

/// A reward chest of an event: its picture by position and status (table "boxreward"), the points it
/// needs, a glow while it can be claimed, and up to four rewards in a tooltip shown while pressed. A
/// click hands the chest record to the owner at any status. Parts: sprite 0 icon, label 0 count,
/// panel 0 tooltip, click wrapper 0, objects 0 to 3 the reward cells, effect 0 the glow.
class ZevBoxRewardProp final : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(const Ref<ZevBoxRewardItem>&)>;
    static constexpr size_t Cells = 4;

    Handle<ui::Sprite> icon;
    Handle<ui::Label> count;
    std::vector<Handle<GameObject>> items; // the reward cells
    Handle<ui::Panel> detailPanel;
    Handle<OnClickWrapper> clickWrapper;
    Handle<UI3DFX> fx;
    ClickAction clickAction;
    Ref<ZevBoxRewardItem> myVal;
    int32_t depth = -1; // the tooltip's depth, fixed on the first press

    void Awake() override;
    void ZevBindValue(int32_t index, const Ref<ZevBoxRewardItem>& val, ClickAction clickEvent);
    void OnPress(bool isPressed) override;

    /// The "boxreward" column of a status: 0 "cannotreceive", 1 "canreceive", any other "received".
    [[nodiscard]] static const char* IconColumn(int32_t status);
};
} // namespace zev
