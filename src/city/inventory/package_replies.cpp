/*
 * Applies the server's replies to the inventory window's state. A handler first returns early on
 * missing data or, except after a sale, on a refusal; it then edits the item or horse lists, has
 * the state rebuild what is shown, and opens the popup of received items where there is something
 * to show. The handlers share only the PackageWindowState passed to them. Values that the refresh
 * may change, such as the count before the request, come in as parameters or are read before the
 * refresh.
 */
#include "city/inventory/package_replies.h"

#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/inventory/package_choose_reward_list.h"
#include "city/inventory/package_window_state.h"
#include "city/inventory/zev_package_left_info_prop.h"
#include "city/inventory/zev_package_sell_detail_prop.h"
#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/shared_records.h"
#include "resources/sdk_report_hooks.h"

#include <algorithm>
#include <limits>

namespace zev
{
namespace
{
void UpdateTopBar()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
}

// The popup keeps its object in the state, which it holds only weakly (the window may close meanwhile).
void ShowReceived(const Ref<PackageWindowState>& state, const List<Ref<ZevRewardItem>>& items, const List<Text>& names,
                  bool isPause)
{
    std::weak_ptr<PackageWindowState> weak = state;
    ShowReceivedItems(
        state->window, state->receivedView, items, names,
        [weak](Handle<GameObject> view)
        {
            if (auto kept = weak.lock())
                kept->receivedView = view;
        },
        isPause);
}

Ref<ZevRewardItem> Reward(const Text& name, int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = name;
    item->count = count;
    return item;
}

// Skips null fodders and makes a new entry for each of the others, so a caller may change the
// counts without touching the reply.
List<Ref<ZevRewardItem>> FodderRewards(const List<Ref<ZevFodder>>& fodders)
{
    auto rewards = List<Ref<ZevRewardItem>>::New();
    for (const auto& fodder : fodders)
        if (fodder)
            rewards.Add(Reward(fodder->fodderName, fodder->count));
    return rewards;
}
} // namespace

namespace PackageReplies
{
Ref<ZevRewardItem> SilverReward(int32_t price, int32_t count)
{
    // Widened before multiplying, since the product can pass 32 bits: 100000 × 100000 is held to
    // 2147483647. A negative product becomes 0.
    const int64_t total = static_cast<int64_t>(price) * count;
    const int64_t top = std::numeric_limits<int32_t>::max();
    return Reward(Text("money_silver"), static_cast<int32_t>(std::clamp<int64_t>(total, 0, top)));
}

List<Ref<ZevRewardItem>> MergeFodders(const List<Ref<ZevFodder>>& fodders)
{
    auto merged = List<Ref<ZevRewardItem>>::New();
    for (const auto& entry : FodderRewards(fodders))
    {
        // A name seen before adds to its first entry, which keeps its place: A 2, B 1, A 3 become
        // A 5, B 1.
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const Ref<ZevRewardItem>& m) { return m->itemName == entry->itemName; });
        if (same == merged.end())
            merged.Add(entry);
        else
        {
            // Added in 64 bits and then capped, so that large counts cannot wrap to a negative
            // number.
            const int64_t sum = static_cast<int64_t>((*same)->count) + entry->count;
            (*same)->count = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
        }
    }
    return merged;
}

void OnSell(const Ref<PackageWindowState>& state, int32_t countBefore, bool success)
{
    if (!state)
        return;
    // Price and amount are read before the refresh, because rebuilding the page can select another
    // item, whose price would then be used for the silver.
    const int32_t price = state->currentItem ? state->currentItem->price : 0;
    const int32_t sold = state->sellDetail ? state->sellDetail->Total() : 0;
    state->ZevUpdateCurrentItem();
    // Selling 4 of 10 leaves a stack, so the selection stays and is only bound again; selling 10
    // of 10 rebuilds the page.
    if (sold < countBefore)
        state->BindCurrent();
    else
        state->ZevinitInfo(true);
    // A refused sale brought no silver: nothing to show as income.
    if (success)
    {
        auto items = List<Ref<ZevRewardItem>>::New();
        items.Add(SilverReward(price, sold));
        ShowReceived(state, items, state->allWuJiangNames, false);
    }
    UpdateTopBar();
    if (state->sellDetail)
        state->sellDetail->gameObject().SetActive(false);
}

void OnUse(const Ref<PackageWindowState>& state, int32_t countBefore, const Text& itemId,
           const Ref<ZevPackageResp>& reply)
{
    if (!state || !reply || !reply->success)
        return;
    // A horse talent goes to its own view, if one is set, and the item lists are not refreshed
    // here.
    if (reply->horseTalentCustom)
    {
        if (state->showHorseTalent)
            state->showHorseTalent(reply->horseTalentCustom, false);
        return;
    }
    state->ZevUpdateCurrentItem();
    // A count below 2 means that the last one was used, so the page is rebuilt instead of
    // rebinding a stack that is gone.
    if (countBefore < 2)
        state->ZevinitInfo(true);
    else
        state->BindCurrent();
    // Tests the id kept from the request, because the rebuild above may already have selected
    // another item.
    if (HasPrefix(itemId, "box_") || HasPrefix(itemId, "item_lookfor_"))
    {
        ShowReceived(state, reply->rewardItems, state->allWuJiangNames, true);
        state->ZevUpdateAllList();
    }
    UpdateTopBar();
}

void OnChooseReward(const Ref<PackageWindowState>& state, const Ref<ZevPackageResp>& reply)
{
    if (!state || !reply || !reply->success)
        return;
    state->ZevUpdateCurrentItem();
    state->ZevinitInfo(false);
    UpdateTopBar();
    state->ZevUpdateAllList();
    // The tick in the list and the chosen reward are cleared together, so that neither keeps the
    // choice just claimed.
    if (PackageChooseRewardList* list = state->chooseList.Get())
    {
        list->ZevSetChecked(nullptr);
    }
    state->chosenReward = nullptr;
    if (state->choosePanel)
        state->choosePanel->SetActive(false);
    ShowReceived(state, reply->rewardItems, state->allWuJiangNames, true);
}

void OnHorseCompound(const Ref<PackageWindowState>& state, const Ref<ZevHorseCompoundReq>& req,
                     const Ref<ZevHorseCompoundResp>& reply)
{
    // Status 0 is success; on any other value the lists stay as they are.
    if (!state || !req || !reply || reply->status != 0)
        return;
    kit::Toast("horsepackage_compoundsuccess");
    auto& souls = state->horseSouls;
    const auto soul = std::find_if(souls.begin(), souls.end(),
                                   [&](const Ref<ZevHorseSoul>& s) { return s && s->horseName == req->horseName; });
    if (soul != souls.end())
    {
        if (reply->horseSoul)
            (*soul)->CopyFrom(reply->horseSoul);
        // Checked after the reply's counts are copied in, so a stack of 5 spent on a horse that
        // needs 5 is removed here.
        if ((*soul)->count == 0)
            souls->erase(soul);
    }
    if (reply->horse)
        state->horses.Add(reply->horse);
    // Comes after both lists are edited, because the page's entries are rebuilt from them.
    state->ZevUpdateHorseValue();
}

void OnDecomposePreview(const Ref<PackageWindowState>& state, const Ref<ZevHorseDecomposeResp>& reply)
{
    if (!state || !reply || reply->status != 0)
        return;
    auto entries = FodderRewards(reply->addFodders);
    // The returned horse goes before the fodders, as a single reward. Fodders of the same name
    // stay separate here, unlike in the batch popup.
    if (reply->horse.Count() > 0 && reply->horse[0])
        entries->insert(entries->begin(), Reward(reply->horse[0]->horseName, 1));
    state->previewEntries = entries;
    if (state->showPreview)
        state->showPreview(entries);
}

void OnDecompose(const Ref<PackageWindowState>& state, const Ref<ZevHorseDecomposeReq>& req,
                 const Ref<ZevHorseDecomposeResp>& reply)
{
    if (!state || !req || !reply || reply->status != 0)
        return;
    for (const auto& horse : reply->horse)
        if (horse)
            SdkReportHooks::logUnlockedAchievementItem(horse->horseName);
    kit::Toast("horsepackage_decomposesuccess");
    auto& horses = state->horses;
    const auto found = std::find_if(horses.begin(), horses.end(),
                                    [&](const Ref<ZevHorseBase>& h) { return h && h->horseId == req->horseId; });
    // The returned horse is added only when the decomposed one was found and removed, and it goes
    // to the end of the list.
    if (found != horses.end())
    {
        horses->erase(found);
        if (reply->horse.Count() > 0 && reply->horse[0])
            horses.Add(reply->horse[0]);
    }
    state->ZevUpdateHorseValue();
}

void OnBatchDecompose(const Ref<PackageWindowState>& state, const List<Text>& namesAtRequest,
                      const Ref<ZevBatchHorseDecomposeResp>& reply)
{
    if (!state || !reply)
        return;
    if (reply->status != 0)
    {
        kit::Toast("horsepackage_nohorsedecompose");
        return;
    }
    const auto merged = MergeFodders(reply->addFodders);
    if (merged.Count() > 0) // nothing given: no empty popup
        ShowReceived(state, merged, namesAtRequest, true);
    auto& horses = state->horses;
    // The list itself may be null, and erase_if needs a real one to work on.
    if (horses)
        std::erase_if(*horses,
                      [&](const Ref<ZevHorseBase>& h) {
                          // Horses are matched by id, so another horse of the same name stays.
                          // Null entries are kept.
                          return h && std::find(reply->horseId.begin(), reply->horseId.end(), h->horseId) !=
                                          reply->horseId.end();
                      });
    if (state->resetToggles)
        state->resetToggles();
    state->ZevUpdateHorseValue();
}
} // namespace PackageReplies
} // namespace zev
