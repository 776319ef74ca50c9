#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
struct ZevRewardItem;
/// A target box of a donation event: its chest by status, the common total it needs and, while pressed, its
/// rewards. Only a claimable box answers a click, with its id. Parts: objects 0 to 3 the reward cells, sprite 0
/// the chest, click wrapper 0, effect 0 the glow, panel 0 the rewards (hidden on waking), labels 0 the need and
/// 1 the hint. Each event's box row derives from it and binds its own record.
class DonationRewardProp : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(int32_t)>;

    std::vector<Handle<GameObject>> rewardCells;
    Handle<ui::Sprite> icon;
    Handle<OnClickWrapper> onBtnZevClick;
    Handle<UI3DFX> fx;
    Handle<ui::Panel> rewardPanel;
    Handle<ui::Label> starCount;
    Handle<ui::Label> starHint;
    int32_t id = 0;
    ClickAction clickAction;
    int32_t depth = -1; // the reward panel's depth, fixed on the first press

    void Awake() override;
    /// status: 0 not reached, 1 claimable, 2 claimed.
    void BindBox(int32_t boxId, int32_t status, int32_t needCount, const List<Ref<ZevRewardItem>>& rewards,
                 ClickAction action);
    void DoClick();
    void OnPress(bool isDown) override;

private:
    bool clickable = false;
};
} // namespace zev
