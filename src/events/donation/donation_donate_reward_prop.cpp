/*
 * Fills a donation table row with the points, the donated item and up to two rewards. Awake
 * collects the parts from the object's containers, and BindRow then writes to them, adding the
 * reward component to a cell that lacks it.
 */
#include "events/donation/donation_donate_reward_prop.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "events/donation/donation_cell_steps.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace events;

void DonationDonateRewardProp::Awake()
{
    GameObject& object = gameObject();
    if (const auto* labels = object.GetComponent<UILabelContainer>())
        _scoreLabel = At(labels->labels, 0);
    // Cleared first, so that running Awake again does not double the cells.
    _rewardProps.clear();
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
    {
        _donateReward = At(objects->pars, 0);
        for (size_t i = 1; i <= 2; ++i)
            _rewardProps.push_back(At(objects->pars, i));
    }
}

void DonationDonateRewardProp::BindRow(const Text& donateItem, int32_t donateScore,
                                       const List<Ref<ZevRewardItem>>& rewards)
{
    if (ui::Label* label = _scoreLabel.Get())
        label->SetText(kit::LocFormat("Snowman_GetScore", donateScore));
    if (auto* donated = PropOn<ZevPayGiftItemRewardProp>(_donateReward))
    {
        // The donated item has just a name, so it is wrapped as a reward of count 1 to fit the
        // same kind of cell.
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = donateItem;
        item->count = 1;
        donated->ZevBindValue(item, true);
    }
    for (size_t i = 0; i < _rewardProps.size(); ++i)
    {
        const Ref<ZevRewardItem> reward = i < rewards.Count() ? rewards[i] : nullptr;
        // Set in both directions, so a rebound row shows again a cell that an earlier, shorter
        // list had hidden.
        if (GameObject* cell = _rewardProps[i].Get())
            cell->SetActive(reward != nullptr);
        if (reward)
            if (auto* prop = PropOn<ZevPayGiftItemRewardProp>(_rewardProps[i]))
                prop->ZevBindValue(reward, true);
    }
}
} // namespace zev
