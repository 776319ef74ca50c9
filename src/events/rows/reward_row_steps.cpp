/*
 * Shared steps for claim rows: TakeClaimRow caches a row's widgets in a view, BindCells fills its
 * reward cells, and ShowClaim or ShowStatus sets the button's look. The view must be taken before
 * the other steps, since they work only on its stored handles.
 */
#include "events/rows/reward_row_steps.h"

#include "protocol/messages/shared_records.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"

namespace zev::events
{
void TakeClaimRow(GameObject& root, ClaimRowView& view, std::size_t cells, std::size_t buttonLabel)
{
    view.btnGet = ButtonAt(root, 0);
    view.spGetBtn = services::SpriteAt(root, 0);
    view.lbTitle = services::LabelAt(root, 0);
    view.btnGetLabel = services::LabelAt(root, buttonLabel);
    // Emptied first so that taking the same view twice does not double its cells.
    view.cells.clear();
    for (std::size_t i = 0; i < cells; ++i)
        view.cells.push_back(events::RewardCellOn(services::ObjectAt(root, i)));
}

void BindCells(const std::vector<Handle<ZevPayGiftItemRewardProp>>& cells, const List<Ref<ZevRewardItem>>& rewards)
{
    // Three cells with two rewards hide the third cell; with five rewards, the last two are not
    // shown.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (ZevPayGiftItemRewardProp* cell = cells[i].Get())
        {
            if (i < rewards.Count())
                cell->ZevBindValue(rewards[i], true);
            else
                cell->gameObject().SetActive(false);
        }
}

void ShowClaim(const ClaimRowView& view, ClaimState state)
{
    // Only Claimable enables the button.
    switch (state)
    {
    case ClaimState::Received:
        SetSprite(view.spGetBtn, "", false);
        SetButton(view.btnGet, false);
        SetText(view.btnGetLabel, Localized("gift_RECEIVED"));
        break;
    case ClaimState::Claimable:
        SetSprite(view.spGetBtn, "ui_com_anniu1", false);
        SetButton(view.btnGet, true);
        SetText(view.btnGetLabel, Localized("gift_CAN_RECEIVE"));
        break;
    case ClaimState::NotYet:
        SetSprite(view.spGetBtn, "ui_com_anniu2", false);
        SetButton(view.btnGet, false);
        SetText(view.btnGetLabel, Localized("gift_CANNOT_RECEIVE"));
        break;
    }
}

// An unknown status leaves the widgets untouched, so a caller that reuses rows has to reset them
// on false.
bool ShowStatus(const ClaimRowView& view, int32_t status)
{
    if (status == 2)
        ShowClaim(view, ClaimState::Received);
    else if (status == 1)
        ShowClaim(view, ClaimState::Claimable);
    else if (status == 0)
        ShowClaim(view, ClaimState::NotYet);
    else
        return false;
    return true;
}

std::string LocalizedFormat(const char* key, std::initializer_list<FormatArg> args)
{
    return Format(Localized(key), args);
}
} // namespace zev::events
