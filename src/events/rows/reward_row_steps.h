/*
 * Declares the steps that claim rows share, from collecting widgets to showing rewards and the
 * claim state.
 */
#pragma once

#include "core/format.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "events/rows/claim_row_view.h"
#include "events/rows/row_widgets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class ZevPayGiftItemRewardProp;
struct ZevRewardItem;
} // namespace zev

namespace zev::events
{
// The last argument is the index of the button's label, which differs between row layouts; any
// cells already in the view are replaced.
void TakeClaimRow(GameObject& root, ClaimRowView& view, std::size_t cells, std::size_t buttonLabel);
void BindCells(const std::vector<Handle<ZevPayGiftItemRewardProp>>& cells, const List<Ref<ZevRewardItem>>& rewards);

enum class ClaimState
{
    Received,
    Claimable,
    NotYet,
};

void ShowClaim(const ClaimRowView& view, ClaimState state);

/// The 0 / 1 / 2 claim states; false for any other value.
bool ShowStatus(const ClaimRowView& view, int32_t status);

// Looks the key up first, then formats the localized text.
std::string LocalizedFormat(const char* key, std::initializer_list<FormatArg> args);
} // namespace zev::events
