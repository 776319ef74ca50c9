/*
 * Reads the player's state through the facade and opens the dialogs and windows the PVP screens
 * have in common. The facade is fetched anew in each function that needs it and checked for null,
 * so the plain reads fall back to 0, null or an empty text. Purchases run in two steps, a confirm
 * dialog and then the caller's request, and the outcome returns through the caller's callback.
 * Replies and window callbacks that use the calling window are wrapped in WhileAlive, because they
 * can arrive after it has closed.
 */
#include "modes/pvp/pvp_window_kit.h"

#include "api/generals/formation_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "gamedata/state/sys_info_rules.h"
#include "generals/formation/formation_optimize.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "ui/ui_manager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
int32_t pvp::Gold()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
}

Ref<ZevBuyCount> pvp::VipLimits()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? CurrentVIPBuyCount(facade->State()) : nullptr;
}

Text pvp::MainBoss()
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevFormation> main = facade ? BattleFormation(*facade) : nullptr;
    return main ? main->bossID : Text("");
}

void pvp::UpdateTopBar()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
}

// Nothing here touches `window` after the dialog is up, so the click callback needs no lifetime
// guard. `answered` is called as it was given: a caller whose callback uses a window has to guard
// it itself. It runs for a refusal too, with false, and may be empty.
void pvp::ConfirmPurchase(UIManager& window, const Text& hint, int32_t price, const Text& spendName,
                          PurchaseRequest request, std::function<void(bool)> answered)
{
    window.ZevShowBuyCountAlertView(
        kit::Loc("BuyTitle"), hint, price, kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        [price, spendName, request, answered = std::move(answered)]
        {
            ZevHttpWrapper* facade = kit::Facade();
            ZEV_FAIL_NULL(facade);
            // Read before the request goes out, since the reply may already have lowered the
            // player's gold. With 500 held and a price of 50, the report gets 500 even if Gold()
            // gives 450 by then.
            const int32_t goldBefore = Gold();
            request(
                *facade,
                [price, spendName, goldBefore, answered](bool success)
                {
                    if (success)
                        GenSDKHelper::ReportSpend(price, spendName, goldBefore);
                    if (answered)
                        answered(success);
                },
                nullptr);
        },
        false, Text("ui_com_yuanbao"));
}

void pvp::ShowGoldShort(UIManager& window, const Text& content)
{
    window.ZevShowAlertView(
        kit::Loc("BuyTitle"), content, kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        []
        {
            if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                top->AddGold(Handle<GameObject>());
        },
        false);
}

std::function<void(const Ref<ZevPVPFightRecordResp>&)>
pvp::FightRecordShower(UIManager& window, std::function<void(Ref<ZevFightRecord>)> onRecord)
{
    return WhileAlive(window,
                      [&window, onRecord = std::move(onRecord)](const Ref<ZevPVPFightRecordResp>& records)
                      {
                          // The opened window reads its parameters by position and type: the
                          // records, a flag, then the click callback. The callback travels as a
                          // shared std::function of exactly this signature, so changing the
                          // signature here means changing the reader too.
                          UIManager::Pars pars = UIManager::Pars::New();
                          pars.Add(Variant::Shared(records));
                          pars.Add(Variant(true));
                          pars.Add(
                              Variant::Shared(std::make_shared<std::function<void(Ref<ZevFightRecord>)>>(onRecord)));
                          window.ZevShowWindow(Handle<GameObject>(window.gameObject()), Text("ui_win_fightrecord"),
                                               pars, true, nullptr);
                      });
}

void pvp::ShowRankPlayerDetail(UIManager& window, const Ref<ZevPlayerBaseInfo>& player, int32_t rankType)
{
    // Kept as one callable because it runs either directly or from the reply. It holds `window` by
    // reference, which only the WhileAlive guard makes valid for the later call; `player` is held
    // as a shared reference.
    const auto open = WhileAlive(window,
                                 [&window, player]
                                 {
                                     UIManager::Pars pars = UIManager::Pars::New();
                                     pars.Add(Variant::Shared(player));
                                     // The calling window is hidden from the finish callback, not
                                     // before the call, so it stays up until the detail window has
                                     // reported back. That callback has its own guard because it
                                     // runs later still.
                                     window.ZevShowWindowWithOthersHide(
                                         Handle<GameObject>(window.gameObject()), Text("ui_win_playerdetail"), pars,
                                         true, WhileAlive(window, [&window] { window.gameObject().SetActive(false); }));
                                 });
    if (!player->wuJiangs.IsNullOrEmpty())
    {
        open();
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevRankPlayerDetail(
        *facade, rankType, player->playerID,
        [player, open](const Ref<ZevRankPlayerDetailResp>& detail)
        {
            // The record is filled before the window opens, since `open` hands over this same
            // shared record. The caller's copy is therefore updated as well.
            player->UpdatePlayerInfo(detail);
            open();
        },
        nullptr);
}

void pvp::OpenStore(UIManager& window, const char* tab)
{
    UIManager::Pars pars = UIManager::Pars::New();
    // The tab is copied into a std::string, so the caller's pointer need not outlive the call.
    pars.Add(Variant(std::string(tab)));
    window.ZevTransTo(Handle<GameObject>(window.gameObject()), Text("ui_win_store"), pars, false, nullptr);
}

void pvp::OptimizeTeams(UIManager& window, std::function<List<Ref<ZevFormation>>()> teams, std::function<void()> done)
{
    // Blank names are empty slots and do not count: teams of ["", ""] and [] end in the toast,
    // while a single name anywhere is enough to go on.
    bool anyGeneral = false;
    for (const Ref<ZevFormation>& formation : teams())
        if (formation && formation->wuJiangs)
            for (const Text& name : formation->wuJiangs)
                anyGeneral = anyGeneral || !name.IsNullOrEmpty();
    if (!anyGeneral)
    {
        kit::Toast("haveNoFormationTips");
        return;
    }
    // Read at the confirm: the teams may have changed while the alert was up.
    auto sent = [teams = std::move(teams)]() -> std::optional<std::vector<List<Text>>>
    {
        const List<Ref<ZevFormation>> shown = teams();
        // No list at all yields nullopt, which is different from a list of empty teams.
        if (!shown)
            return std::nullopt;
        std::vector<List<Text>> names;
        // A missing team still adds an empty list, so each entry keeps its team's position: teams
        // [a, b], null, [c] become [[a, b], [], [c]]. Skipping it would move c to the second team.
        for (const Ref<ZevFormation>& formation : shown)
            names.push_back(formation && formation->wuJiangs ? formation->wuJiangs : List<Text>::New());
        return names;
    };
    ConfirmOptimize(window, std::move(sent), std::move(done));
}
} // namespace zev
