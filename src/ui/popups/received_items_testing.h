#pragma once

// Test-only: what the received-items popups on screen show, and their close button pressed as a finger would.

#include "engine/game_object.h"
#include "engine/world.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/popups/zev_received_item_view.h"
#include "ui/ui_event.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
/// The items of every active received-items popup (name and count, the grid's padding left out), popup by popup.
inline std::vector<std::pair<std::string, int32_t>> ShownReceivedItems(const World& world)
{
    std::vector<std::pair<std::string, int32_t>> shown;
    for (GameObject* root : world.Roots())
        for (ZevReceivedItemView* view : root->GetComponentsInChildren<ZevReceivedItemView>())
            for (const Handle<ZevReceivedItemScrollList>& grid : {view->itemList, view->fightSoulList})
            {
                const ZevReceivedItemScrollList* list = grid.Get();
                if (!list || !list->gameObject().activeInHierarchy() || !list->ZevData())
                    continue;
                for (const Ref<ZevRewardItem>& item : list->ZevData())
                    if (item && !item->itemName.IsNull() && !item->itemName.view().empty())
                        shown.emplace_back(item->itemName.str(), item->count);
            }
    return shown;
}

/// Presses the close button of the first active received-items popup; false when none shows.
inline bool CloseReceivedItems(const World& world)
{
    for (GameObject* root : world.Roots())
        for (ZevReceivedItemView* view : root->GetComponentsInChildren<ZevReceivedItemView>())
            if (OnClickWrapper* close = view->sureBtnZevClick.Get(); close && close->onClick)
            {
                close->onClick(Handle<GameObject>(close->gameObject()));
                return true;
            }
    return false;
}
} // namespace zev::testing
