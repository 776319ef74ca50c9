#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct TavernItem;
/// The chat panel's reward: a general's head and name, or the trader's item, whose description shows
/// while the cell is pressed. Parts: label 0 name; sprites 0 head, 1 frame.
class TavernChatRewardProp final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<ui::Label> lbName;
    Handle<ui::Sprite> head, frame;
    Ref<TavernItem> item;
    int32_t depth = -1; // the description's panel depth, fixed on first use

    void Awake() override;
    void ZevBindValue(const Ref<TavernItem>& eventItem);
    void OnPress(bool isPressed) override;
};
} // namespace zev
