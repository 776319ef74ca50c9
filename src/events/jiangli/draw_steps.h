#pragma once

// What the treasure-bowl window and the god-of-wealth panel share: the money tree, the record text, the countdown
// labels and the checks before a draw.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "events/countdown_text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class Behaviour;
class GameObject;
class SkeletonPlayer;
struct ZevRewardItem;
namespace ui
{
class Label;
}

namespace jiangli
{
/// The money tree under the window or panel: "tree/yaoqianshu/yaoqianshu".
[[nodiscard]] Handle<SkeletonPlayer> TreeAt(GameObject& root);
/// Plays "play" once on the tree, then "loop", then calls after. False (and nothing played or called) when the
/// tree cannot play "play", so the caller goes on at once.
bool PlayTree(const Handle<SkeletonPlayer>& tree, std::function<void()> after);
/// Puts the tree back to its "loop".
void LoopTree(const Handle<SkeletonPlayer>& tree);

/// One draw record: the localized "caishenreward" with the player, the gold paid and the gold won.
[[nodiscard]] std::string RecordText(const Text& playerName, int32_t useGold, int32_t rewardGold);
/// Below one day the day label is empty and the time label the clock; else the days, and the day text before
/// the clock.
void ShowDrawTime(const Handle<ui::Label>& dayLabel, const Handle<ui::Label>& timeLabel,
                  const events::CountdownParts& parts, const Text& dayText);

/// The window's "ShowTime" countdown to endTime on its day and time labels while the window is enabled; finished
/// says whether the draw time ran out.
void RunDrawCountdown(Behaviour& window, std::function<int64_t()> endTime, const Handle<ui::Label>& dayLabel,
                      const Handle<ui::Label>& timeLabel, std::function<void(bool ended)> finished);
/// What a draw won, as the received-items popup lists it: the gold alone.
[[nodiscard]] List<Ref<ZevRewardItem>> GoldWon(int32_t won);

struct DrawState
{
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool allRecieved = false;
    int32_t vipLevel = 0;
};
/// The checks before a draw in their order: the running time ("huodongjieshu"), every draw taken
/// ("caishenallreceived"), then the VIP level (the VIP alert with "jubaopenvip"). False after the first refusal.
[[nodiscard]] bool CheckDraw(const DrawState& state);
/// The VIP alert when the player is below needVip; true when the level suffices.
bool ZevCheckExploreVisitVIP(int32_t needVip);
} // namespace jiangli
} // namespace zev
