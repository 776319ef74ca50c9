#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
struct CaoChuanJieJianDonateReward;
struct CaoChuanJieJianRewardItem;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

/// A target box of the straw-boat event: its chest by status, the common total it needs and, while pressed, its
/// rewards. Only a claimable box answers a click, with its id. Parts: objects 0 to 3 the reward cells, sprite 0
/// the chest, click wrapper 0, effect 0 the glow, panel 0 the rewards (hidden on waking), labels 0 the need and
/// 1 the hint.
class CaoChuanJieJianRewardProp final : public Behaviour, public ui::EventReceiver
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
    void BindValue(const Ref<CaoChuanJieJianRewardItem>& box, ClickAction action);
    void DoClick();
    void OnPress(bool isDown) override;

private:
    bool clickable = false;
};

/// A row of the donation table: the points of one donation, the donated item and what it gives. Parts: label 0
/// the points, object 0 the donated item, objects 1 and 2 the rewards (reward cells of the shop's kind).
class CaoChuanJieJianDonateRewardProp final : public Behaviour
{
public:
    Handle<ui::Label> _scoreLabel;
    Handle<GameObject> _donateReward;
    std::vector<Handle<GameObject>> _rewardProps;

    void Awake() override;
    void ZevBindValue(const Ref<CaoChuanJieJianDonateReward>& row);
};
} // namespace zev
