#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class UIManager;
class ZevHttpWrapper;
struct ZevBuyCount;
struct ZevFightRecord;
struct ZevFormation;
struct ZevPVPFightRecordResp;
struct ZevPlayerBaseInfo;

/// What the PVP main windows share: their gold purchases (more challenges, the end of a cooldown), the
/// player's state they read for them, the fight records and the store.
namespace pvp
{
/// The player's gold, 0 without a player.
[[nodiscard]] int32_t Gold();
/// The buying limits of the player's VIP level, null without them.
[[nodiscard]] Ref<ZevBuyCount> VipLimits();
/// The boss of the battle formation, which a PVP team without its own takes along.
[[nodiscard]] Text MainBoss();
/// The top bar shows the new gold and counts.
void UpdateTopBar();

/// A purchase's request: it answers whether it succeeded (its failure hook is not used).
using PurchaseRequest = void (*)(ZevHttpWrapper&, std::function<void(bool)>, std::function<void()>);
/// The gold confirm dialog of `hint` at `price`; on sure the request goes, and a success is reported as a spend
/// of `spendName` with the gold held before; then `answered(success)`.
void ConfirmPurchase(UIManager& window, const Text& hint, int32_t price, const Text& spendName, PurchaseRequest request,
                     std::function<void(bool)> answered);
/// The alert of too little gold, whose sure button opens the gold purchase.
void ShowGoldShort(UIManager& window, const Text& content);

/// The reply of a fight records request: opens "ui_win_fightrecord" over `window` while it lives, a click on a
/// record going to `onRecord`.
[[nodiscard]] std::function<void(const Ref<ZevPVPFightRecordResp>&)>
FightRecordShower(UIManager& window, std::function<void(Ref<ZevFightRecord>)> onRecord);
/// A ranked player's detail "ui_win_playerdetail" over `window`, which hides once it shows: at once when the record
/// holds the player's generals, else after they are asked for under `rankType` and added to the record.
void ShowRankPlayerDetail(UIManager& window, const Ref<ZevPlayerBaseInfo>& player, int32_t rankType);
/// Moves on from `window` to the store on that tab ("jjc", "wz", "hc", "jf").
void OpenStore(UIManager& window, const char* tab);

/// The optimise button of the PVP formation windows: "haveNoFormationTips" while none of `teams()` holds a general,
/// else the formation kit's optimise step, which sends the teams as `teams()` gives them at the confirm (nothing
/// when it gives none), then runs `done`.
void OptimizeTeams(UIManager& window, std::function<List<Ref<ZevFormation>>()> teams, std::function<void()> done);
} // namespace pvp
} // namespace zev
