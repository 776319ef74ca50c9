#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <vector>

namespace zev
{
class GameObject;
struct ZevRewardItem;
/// A row of a donation event's table: the points of one donation, the donated item and what it gives. Parts:
/// label 0 the points, object 0 the donated item, objects 1 and 2 the rewards (reward cells of the shop's kind).
class DonationDonateRewardProp : public Behaviour
{
public:
    Handle<ui::Label> _scoreLabel;
    Handle<GameObject> _donateReward;
    std::vector<Handle<GameObject>> _rewardProps;

    void Awake() override;
    void BindRow(const Text& donateItem, int32_t donateScore, const List<Ref<ZevRewardItem>>& rewards);
};
} // namespace zev
