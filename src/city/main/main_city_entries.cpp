/*
 * Turns the name of a click handler on the main screen into the opening of a window. ZevOpenEntry
 * first offers the name to ZevOpenOwnEntry, which holds the entries with locks or requests of
 * their own, and then looks it up in a constant table. A table row passes its guard and its check,
 * gets its parameter list built and ends in one of three opening calls. The result tells whether
 * the name is known, not whether a window opened, so a refused click also gives true. Replies that
 * arrive later are tied to the screen's lifetime.
 */
#include "api/modes/boss_modes_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"

#include <algorithm>
#include <array>

namespace zev
{
namespace
{
using kit::Facade;

// Selects the opening call at the end of ZevOpenEntry. That switch has no default, so a new value
// without a case would open nothing and still report the click as handled.
enum class Op
{
    Show,
    Trans,
    Change
};

// What the opened window is handed.
enum class Par
{
    // Kept apart from Empty on purpose: this passes a default Pars, the other a list made by New()
    // with no items, and the receiver can tell them apart.
    None,        // no list at all
    Empty,       // an empty list
    Refresh,     // [an action that redraws the player panel and the dots]
    RefreshMain, // [that action, true]: the window knows it was opened from here
    Store,       // ["yuanbao"]
    SecretStore, // ["shenmi"]
    Pay,         // [no action, false]
    PayVipRight, // [no action, true]
    RankPage     // [6]
};

// Rows are filled by position, and three bools stand side by side, so swapping two of them
// compiles without complaint. Add new fields at the end or adjust each row.
struct Entry
{
    // The lookup key. The search stops at the first match, so a second row with the same name
    // would never be reached.
    std::string_view handler;
    Op op;
    const char* window;
    Par pars;
    // Handed unchanged to whichever opening call the row selects.
    bool before3D;
    bool senderIsWindow; // the main screen's own object is the sender, not the clicked widget
    bool guarded;        // nothing while the main screen object carries the window's name
    bool (*check)();     // null: always opens
    const char* toast;   // shown when the check refuses; null: nothing
};

// The helper returns a status, and Passes reduces it to the yes or no that the table needs.
bool AddSilver()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckAddSilver(facade->State()));
}

bool LimitBossRuns()
{
    const ZevHttpWrapper* facade = Facade();
    // A missing facade is folded into a missing reply, so both simply count as not running,
    // without the failure report that the other checks give.
    const Ref<ZevLimitBossResp> reply = facade ? ZevGetLimitBossResp(*facade) : nullptr;
    return reply && reply->ZevTimesUp();
}

// The table stores the address of this check and it runs on each click, so the answer reflects the
// state at that moment and not at the time the screen opened.
bool RouletteRuns()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->ZevShowRouletteActivity();
}

bool LimitWuJiangRuns()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->ZevShowLimitWuJiangActivity();
}

bool DailyPayRuns()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevShowDailyPayGift(*facade);
}

bool DailyConsumeRuns()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevShowSpendGoldGift(*facade);
}

// Reads a stored flag of the player fields; when it is off, the table row answers the click with a
// toast.
bool BuyGiftShown()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().showBuyGift;
}

// The row order doesn't affect the lookup, as the handler names are distinct, but
// EntryHandlerNames returns them in this order. Reading one row: for OnRouletteZevClick, a false
// RouletteRuns shows the "huodongjieshu" toast and ends there, while true calls ZevChangeWindow
// for "ui_win_roulette" with no list, before3D set and the clicked widget as sender.
constexpr std::array entries{
    Entry{"OnMailZevClick", Op::Trans, "ui_win_mailmain", Par::Empty, false, false, false, nullptr, nullptr},
    Entry{"OnhailiangyuanbaoZevClick", Op::Show, "ui_win_huodongguide", Par::None, false, false, false, nullptr,
          nullptr},
    Entry{"OnJuBaoPenZevClick", Op::Change, "ui_win_jubaopen", Par::Empty, true, false, false, nullptr, nullptr},
    Entry{"OnJiangLiZevClick", Op::Change, "ui_win_jiangli", Par::None, true, false, false, nullptr, nullptr},
    Entry{"OnDailyTaskZevClick", Op::Change, "ui_win_dailyTask", Par::Empty, false, false, false, nullptr, nullptr},
    Entry{"OnTavernZevClick", Op::Trans, "ui_win_tavernInvite", Par::Empty, false, false, false, nullptr, nullptr},
    Entry{"OnLoginZevClick", Op::Trans, "ui_win_sign", Par::Empty, true, false, false, nullptr, nullptr},
    Entry{"OnstoreZevClick", Op::Trans, "ui_win_store", Par::Store, false, false, false, nullptr, nullptr},
    Entry{"OnSecretStoreZevClick", Op::Trans, "ui_win_store", Par::SecretStore, false, false, false, nullptr, nullptr},
    Entry{"OnaddgoldZevClick", Op::Trans, "ui_win_pay", Par::Pay, false, false, false, nullptr, nullptr},
    Entry{"OnvipZevClick", Op::Trans, "ui_win_pay", Par::Pay, false, false, false, nullptr, nullptr},
    Entry{"OnvipRightZevClick", Op::Trans, "ui_win_pay", Par::PayVipRight, false, false, false, nullptr, nullptr},
    Entry{"OnaddsilverZevClick", Op::Trans, "ui_win_buysilver", Par::Empty, false, false, false, &AddSilver, nullptr},
    Entry{"OnaddtiliZevClick", Op::Show, "ui_win_buypower", Par::Refresh, false, false, false, nullptr, nullptr},
    Entry{"OnFriendZevClick", Op::Trans, "ui_win_friend", Par::None, false, false, false, nullptr, nullptr},
    Entry{"OnnicknameZevClick", Op::Show, "ui_win_mainplayerinfo", Par::Refresh, false, false, false, nullptr, nullptr},
    Entry{"OnLimitBossZevClick", Op::Change, "ui_win_limitboss", Par::None, true, true, false, &LimitBossRuns, nullptr},
    Entry{"OnRankZevClick", Op::Trans, "ui_win_rank", Par::RankPage, false, false, false, nullptr, nullptr},
    Entry{"OngoaltaskZevClick", Op::Change, "ui_win_goaltask", Par::None, false, false, false, nullptr, nullptr},
    Entry{"OnmonthcardgiftZevClick", Op::Show, "ui_win_monthcardgift", Par::RefreshMain, false, false, false, nullptr,
          nullptr},
    Entry{"OnlifetimecardgiftZevClick", Op::Show, "ui_win_lifetimecardgift", Par::Refresh, false, false, false, nullptr,
          nullptr},
    Entry{"OnRouletteZevClick", Op::Change, "ui_win_roulette", Par::None, true, false, false, &RouletteRuns,
          "huodongjieshu"},
    Entry{"OnLimitWuJiangZevClick", Op::Change, "ui_win_limitwujiang", Par::None, true, false, false, &LimitWuJiangRuns,
          "huodongjieshu"},
    Entry{"OnBigMillionaireZevClick", Op::Change, "ui_win_bigMillionaire", Par::None, true, false, false, nullptr,
          nullptr},
    Entry{"OnFirstPayGiftZevClick", Op::Show, "ui_win_firstpaygift", Par::Refresh, false, true, false, nullptr,
          nullptr},
    Entry{"OnBuyGiftBtnZevClick", Op::Show, "ui_win_buygift", Par::None, false, false, false, &BuyGiftShown,
          "todaynoGift"},
    Entry{"OnDailyPayBtnZevClick", Op::Show, "ui_win_dailypayjl", Par::Refresh, false, false, false, &DailyPayRuns,
          "dailypayend"},
    Entry{"OnDailyConsumeBtnZevClick", Op::Show, "ui_win_dailyconsumejl", Par::Refresh, false, false, false,
          &DailyConsumeRuns, "dailyconsumeend"},
    Entry{"OnCountryWarBtnZevClick", Op::Change, "ui_win_CountryWarSituation", Par::None, false, true, false, nullptr,
          nullptr},
    Entry{"OnBaGuaZevClick", Op::Change, "ui_win_baguayinyang", Par::None, true, true, true, nullptr, nullptr},
    Entry{"OnDayPayLittleZevClick", Op::Show, "ui_win_dayPayLittle", Par::Refresh, true, true, true, nullptr, nullptr},
    Entry{"OnLeiJiLoginGiftZevClick", Op::Show, "ui_win_leijiLoginGift", Par::Refresh, true, true, true, nullptr,
          nullptr},
};

UIManager::Pars ListOf(std::initializer_list<Variant> values)
{
    // Starts from New(), because a default Pars stands for no list at all. Each call makes a list
    // of its own, so openings don't share one.
    UIManager::Pars pars = UIManager::Pars::New();
    for (const Variant& value : values)
        pars.Add(value);
    return pars;
}

Handle<GameObject> SenderObject(const Variant& sender, GameObject& fallback)
{
    // A handle that is empty or refers to something other than a GameObject makes the cast null,
    // and the fallback, the main screen's object, takes its place.
    if (auto* object = dynamic_cast<GameObject*>(sender.AsHandle().Get()))
        return Handle<GameObject>(*object);
    return Handle<GameObject>(fallback);
}

} // namespace

// Lists the table's handlers followed by those that ZevOpenOwnEntry compares by hand.
std::vector<std::string> mainZevUIManager::EntryHandlerNames()
{
    std::vector<std::string> names;
    for (const Entry& entry : entries)
        names.emplace_back(entry.handler);
    // These four repeat the names tested in ZevOpenOwnEntry. Nothing ties the two together, so a
    // handler added there must be added here too.
    for (const char* special : {"OnFreePowerZevClick", "OnmowangZevClick", "OnZhuLuZevClick", "OnActivitypveZevClick"})
        names.emplace_back(special);
    return names;
}

namespace
{
// Builds the list that a row asks for. The refresh action is used by Refresh and RefreshMain; the
// other kinds ignore it.
UIManager::Pars EntryPars(Par kind, const Variant& refresh)
{
    // Stays in this default state for None, which is how the window gets no list.
    UIManager::Pars pars;
    switch (kind)
    {
    case Par::None:
        break;
    case Par::Empty:
        pars = UIManager::Pars::New();
        break;
    case Par::Refresh:
        pars = ListOf({refresh});
        break;
    case Par::RefreshMain:
        pars = ListOf({refresh, Variant(true)});
        break;
    case Par::Store:
        pars = ListOf({Variant(std::string("yuanbao"))});
        break;
    case Par::SecretStore:
        pars = ListOf({Variant(std::string("shenmi"))});
        break;
    case Par::Pay:
        // The empty first value keeps the place of the action, so the flag remains the second
        // item, as it is for RefreshMain.
        pars = ListOf({Variant(), Variant(false)});
        break;
    case Par::PayVipRight:
        pars = ListOf({Variant(), Variant(true)});
        break;
    case Par::RankPage:
        pars = ListOf({Variant(6)});
        break;
    }
    return pars;
}
} // namespace

bool mainZevUIManager::ZevOpenEntry(std::string_view handler, const Variant& sender)
{
    // The special entries go first, so a name present in both places would follow its special path
    // and its table row would be ignored.
    if (ZevOpenOwnEntry(handler, sender))
        return true;
    const auto row =
        std::find_if(entries.begin(), entries.end(), [handler](const Entry& e) { return e.handler == handler; });
    // The one way to get false: neither the special entries nor the table know the name.
    if (row == entries.end())
        return false;
    // Tested before the check, so a repeated click on a guarded entry is swallowed without running
    // the check or showing a toast.
    if (row->guarded && IsWindow(row->window))
        return true;
    // A refusal counts as handled. Without a toast text, as for OnaddsilverZevClick, the click
    // ends with no message from here.
    if (row->check && !row->check())
    {
        if (row->toast)
            kit::Toast(row->toast);
        return true;
    }
    // The action is built for each row, even if EntryPars then drops it. It reaches this screen
    // through Weak, since the opened window may hold it longer than the screen lives.
    const Pars pars = EntryPars(row->pars, ActionPar(Weak(*this, &mainZevUIManager::ZevUpdatePlayer)));
    const Handle<GameObject> window(gameObject());
    // Rows with senderIsWindow name the main screen as the origin. The others name the clicked
    // object and fall back to the screen when the sender carries none.
    const Handle<GameObject> from = row->senderIsWindow ? window : SenderObject(sender, gameObject());
    const Text name(row->window);
    switch (row->op)
    {
    case Op::Show:
        ZevShowWindow(from, name, pars, row->before3D, nullptr);
        break;
    case Op::Trans:
        ZevTransTo(from, name, pars, row->before3D, nullptr);
        break;
    case Op::Change:
        ZevChangeWindow(from, name, pars, row->before3D, nullptr);
        break;
    }
    return true;
}

// The entries whose opening asks more than the entry table says: a timed or level lock, a request first.
bool mainZevUIManager::ZevOpenOwnEntry(std::string_view handler, const Variant& sender)
{
    const Handle<GameObject> window(gameObject());
    if (handler == "OnFreePowerZevClick")
    {
        // The hint decides first: when it is false the toast appears, whatever freePowerType
        // holds. When it is true, type 2 and type 1 each have a window, and another type opens
        // nothing though the click is handled.
        if (!ZevFreePowerHint())
            kit::Toast("freepowernottimesup");
        else if (freePowerType == 2)
            ZevChangeWindow(window, Text("ui_win_freepower"), Pars(), true, nullptr);
        else if (freePowerType == 1)
            ZevChangeWindow(window, Text("ui_win_eatwatermelon"), Pars(), true, nullptr);
        return true;
    }
    if (handler == "OnZhuLuZevClick")
    {
        // The opening waits for the configuration. The callback is wrapped in WhileAlive because
        // it uses this screen, which may be gone by the time a reply arrives. If the map is
        // already the current window, no request is made.
        ZevHttpWrapper* facade = kit::Facade();
        if (IsWindow("ui_win_conquer") || !facade)
            return true;
        // Once the configuration is cached the map opens at once; an empty reply opens nothing.
        ZevGetConquerConfigInfo(*facade, WhileAlive(*this,
                                                    [this](const Ref<ZevConquerConfigInfo>& config)
                                                    {
                                                        if (!config)
                                                            return;
                                                        // The handle is taken from the screen again when the
                                                        // callback runs, so the lambda needs to capture
                                                        // nothing but this.
                                                        ZevChangeWindow(Handle<GameObject>(gameObject()),
                                                                        Text("ui_win_conquer"), Pars(), false, nullptr);
                                                    }));
        return true;
    }
    if (handler == "OnActivitypveZevClick")
    {
        // Calls the method directly, so this entry behaves the same when it is reached by name.
        OnActivitypveZevClick(sender);
        return true;
    }
    if (handler == "OnmowangZevClick")
    {
        const ZevHttpWrapper* facade = Facade();
        const Ref<ZevMoWangResp> reply = facade ? ZevGetMoWangResp(*facade) : nullptr;
        // Without a reply, or with an event that isn't running, the click ends here with no window
        // and no toast.
        if (!reply || !reply->timesup)
            return true;
        // Without system info the limit drops to 0, so the level check then rests on the player's
        // own level alone.
        const int32_t unlock = sysInfo ? sysInfo->unlockMoWangLevel : 0;
        // The limit is inclusive: with an unlock level of 30, level 30 opens the window and level
        // 29 gets the message with 30 filled in. Missing player info takes the message path too,
        // whatever the limit.
        if (info && info->Level >= unlock)
            ZevChangeWindow(window, Text("ui_win_mowang"), Pars(), true, nullptr);
        else
            kit::ToastText(kit::LocFormat("mowanghuodonglevel", FormatArg(unlock)));
        return true;
    }
    // Hands the name back to ZevOpenEntry, which goes on to the table.
    return false;
}

// Asks the server before opening, so the window appears when the reply arrives and not at the
// click. The sender isn't used: the main screen's object is the origin.
void mainZevUIManager::OnActivitypveZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    InitActivityPve(*facade, Text(""),
                    WhileAlive(*this,
                               [this](const Ref<ActivityPveInitResp>& reply)
                               {
                                   // A null reply is treated as an ended event and answered with a
                                   // toast. If the screen is gone by then, WhileAlive keeps this
                                   // from running, so neither the toast nor the window appears.
                                   if (!reply)
                                   {
                                       kit::Toast("huodongjieshu");
                                       return;
                                   }
                                   ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_ActivityPve"), Pars(),
                                                   true, nullptr);
                               }),
                    nullptr);
}
} // namespace zev
