/*
 * Carries calls between the game and the host's SDK activity. Outgoing calls go through the
 * activity object that AfterAwake obtains, and queries turn the host's answer into a text or a
 * flag, with a fallback when it has the wrong kind. Incoming callbacks run handlers registered by
 * name; those queued with SendMsg are delivered by Update, one a frame. The class also holds back
 * a gold spend or a battle start item until its outcome is known, and runs the log-out and quit
 * sequences. The static report functions look up instance() and do nothing without it.
 */
#include "boot/gen_sdk_helper.h"

#include "api/city/session_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/init_manager.h"
#include "boot/zev_hunterer.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/bridge/bridge_inbox.h"
#include "engine/input/key_input.h"
#include "engine/platform/application.h"
#include "engine/platform/system_info.h"
#include "engine/prefs/prefs_store.h"
#include "engine/type_registry.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/messages/startup.h"
#include "protocol/requests/platform.h"
#include "protocol/transport/http_behaviour.h"
#include "ui/player_cache_hooks.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
namespace
{
Variant Boxed(const Text& text)
{
    return Variant(text.str());
}

// The role's five values, boxed in their order, followed by the call's own.
std::vector<Variant> RoleArgs(const SdkRole& role, std::initializer_list<Variant> more)
{
    // Arguments are positional. For levelUp at level 30 and VIP level 2 the host gets the five
    // role texts, then 30, 2 and the ip; a value inserted earlier would shift all that follow.
    std::vector<Variant> args = {Boxed(role.serverId), Boxed(role.serverName), Boxed(role.userId), Boxed(role.playerId),
                                 Boxed(role.playerName)};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

Text ConfiguredLoginAddress()
{
    return Text(Settings::GetString("LoginURL", ""));
}
} // namespace

void GenSDKHelper::AfterAwake()
{
    // Listening starts before "init", so a callback the host posts in answer to it finds the inbox
    // ready.
    BridgeInbox::Listen();
    activity = JavaBridge::CurrentActivity();
    // The host learns here which object and which callback names to address, so each name must
    // also be registered as a handler of this type.
    activity.Call("init", base64.str(), gameObject().name, std::string(LoginCallback), std::string(SubmitCallback),
                  std::string(LogoutCallback), std::string(QuitCallback));
    ZevHunterer::init();
}

void GenSDKHelper::Update()
{
    if (Input::GetKeyUp(KeyCode::Escape))
        activity.Call("gameQuit");
    if (Input::GetKeyUp(KeyCode::K))
        doLogout();
    // This has to come before the early return below, or a held spend would wait until some
    // message happened to be queued.
    SettleHeldSpend();
    if (msgQueue.empty())
        return;
    // The message is taken out before it is dispatched, so a handler that calls SendMsg only
    // appends to the queue. With three messages queued, the last one arrives two frames after the
    // first.
    Msg msg = std::move(msgQueue.front());
    msgQueue.pop_front();
    if (gameObject().SendMessage(msg.methodName, msg.val) == 0)
        LogWarning("GenSDKHelper: \"" + msg.methodName + "\" is not a callback of the bridge; dropped");
}

// Repeats each condition under which Update does something. Work added to Update needs its test
// here too, or the object will report itself idle while work is waiting.
bool GenSDKHelper::UpdateIdle() const
{
    return !Input::GetKeyUp(KeyCode::Escape) && !Input::GetKeyUp(KeyCode::K) && msgQueue.empty() &&
           !HeldSpendDue();
}

void GenSDKHelper::OnDestroy()
{
    // Messages not yet delivered are dropped with the object.
    msgQueue.clear();
}

void GenSDKHelper::InitInfo(const Ref<ConfigDict>& configuration)
{
    const auto read = [&configuration](std::string_view key, const char* fallback)
    {
        // A missing dictionary, a missing key and a value that is not a string all lead to the
        // fallback; a number is not converted to text.
        if (configuration)
            if (const auto it = configuration->find(key);
                it != configuration->end() && it->second.kind() == Variant::Kind::String)
                return Text(it->second.AsString());
        return Text(fallback);
    };
    // These stored values are what Channel, SubChannel and Platform return when the host gives no
    // text.
    channel = read("channel", "os");
    subChannel = read("subchannel", "");
    platform = read("platform", "os");
    GetZoneTag(read("zoneTag", "zirir"));
}

void GenSDKHelper::GetZoneTag(const Text&)
{
    zonetag = AskText("zoneTag");
}

Text GenSDKHelper::AskText(const char* method) const
{
    const Variant answer = activity.Call(method);
    // An answer of another kind becomes a null text, which callers can tell from an empty string
    // the host really sent.
    return answer.kind() == Variant::Kind::String ? Text(answer.AsString()) : Text();
}

bool GenSDKHelper::AskFlag(const char* method) const
{
    const Variant answer = activity.Call(method);
    // Only the integer 1 means yes. A boolean, a string "1" or no answer at all counts as no.
    return answer.kind() == Variant::Kind::Int && answer.AsInt() == 1;
}

Text GenSDKHelper::Channel() const
{
    const Text answer = AskText("channel");
    // Only a null text falls back to the configured value. An empty string is a valid answer and
    // is returned as it is; SubChannel and Platform follow the same rule.
    return answer.IsNull() ? channel : answer;
}
Text GenSDKHelper::SubChannel() const
{
    const Text answer = AskText("subChannel");
    return answer.IsNull() ? subChannel : answer;
}
Text GenSDKHelper::Platform() const
{
    const Text answer = AskText("platform");
    return answer.IsNull() ? platform : answer;
}
Text GenSDKHelper::Udid() const
{
    const Text answer = AskText("Udid");
    // Unlike Channel, this also treats an empty answer as missing, so a host without an identifier
    // of its own gets the engine's.
    return answer.IsNullOrEmpty() ? Text(SystemInfo::deviceUniqueIdentifier()) : answer;
}
Text GenSDKHelper::idfa() const
{
    return AskText("idfa");
}
Text GenSDKHelper::androidid() const
{
    return AskText("androidid");
}
Text GenSDKHelper::googleParam()
{
    // The first answer with content is kept and the host is not asked again. An empty answer is
    // returned but not stored, so a host that has the value only later is still heard.
    if (googleParamInfo.IsNullOrEmpty())
    {
        const Text answer = AskText("googleInit");
        if (!answer.IsNullOrEmpty())
            googleParamInfo = answer;
        return answer;
    }
    return googleParamInfo;
}
Text GenSDKHelper::loginUrl() const
{
    return AskText("loginUrl");
}
Text GenSDKHelper::chooseZoneUrl() const
{
    return AskText("chooseZoneUrl");
}
Text GenSDKHelper::checkOrderUrl() const
{
    // A pay type from 1 to 4 names its own order check, but only while isPlatformSubmit is off.
    // With it on, or with another pay type, the host decides: type 2 gives CheckSelfPayOrder in
    // the first case and the host's "checkOrderUrl" in the second.
    if (!isPlatformSubmit)
        switch (PayType)
        {
        case 1:
            return Text(Requests::CheckAibeiOrder.name);
        case 2:
            return Text(Requests::CheckSelfPayOrder.name);
        case 3:
            return Text(Requests::CheckBFBOrder.name);
        case 4:
            return Text(Requests::CheckUnionOrder.name);
        default:
            break;
        }
    return AskText("checkOrderUrl");
}
Text GenSDKHelper::doABOrderUrl() const
{
    return AskText("doAibeiOrderUrl");
}
Text GenSDKHelper::selfWebOrderUrl() const
{
    return AskText("selfWebOrderUrl");
}
Text GenSDKHelper::selfAppId() const
{
    return AskText("selfAppId");
}
bool GenSDKHelper::isSelfLogin() const
{
    return AskFlag("isSelfLogin");
}
bool GenSDKHelper::sdkHideSubmit() const
{
    return AskFlag("hidePay");
}
bool GenSDKHelper::HideActivity() const
{
    // Outside test mode this is false without asking the host, so the result depends on an earlier
    // setMode.
    return isTest && AskFlag("hideActivity");
}
bool GenSDKHelper::is3rdSubmit() const
{
    return AskFlag("is3rdPay");
}
bool GenSDKHelper::isStandIOSSubmit() const
{
    return AskFlag("isStandardClientPay");
}
bool GenSDKHelper::submitShowLoading() const
{
    return AskFlag("payShowLoading");
}
bool GenSDKHelper::ShowUserCenter() const
{
    return AskFlag("usercenter");
}
Text GenSDKHelper::calcSign(const Text& session, const Text& zoneTagValue, const Text& key) const
{
    const Variant answer = activity.Call("calcSign", session.str(), zoneTagValue.str(), key.str());
    // A failed signature is an empty text here, not the null one AskText would give.
    return answer.kind() == Variant::Kind::String ? Text(answer.AsString()) : Text("");
}

void GenSDKHelper::setMode(bool test)
{
    isTest = test;
    activity.Call("setMode", test);
}
void GenSDKHelper::setSDKConfig(const Text& key, const Text& value)
{
    activity.Call("setSDKConfig", key.str(), value.str());
}
void GenSDKHelper::login(std::function<void(const std::vector<Text>&)> onSuccess)
{
    // The callback is stored before the call so that it is in place whenever the host answers. A
    // second login replaces the first one's callback.
    onLoginSuccessAction = std::move(onSuccess);
    activity.Call("doLogin", ip.str());
}
void GenSDKHelper::doFaceBookLogin()
{
    activity.Call("doFaceBookLogin");
}
void GenSDKHelper::DoRegister(const Text& userName)
{
    activity.Call("DoRegister", userName.str());
}
void GenSDKHelper::SetGameGuid(const Text& guid)
{
    activity.Call("setGuid", guid.str());
}
void GenSDKHelper::selectServer(const Text& zoneDbName)
{
    activity.Call("selectServer", zoneDbName.str());
}
void GenSDKHelper::createRole(const SdkRole& role, const Text& registrationTime)
{
    activity.CallWith("createRole", RoleArgs(role, {Boxed(ip), Boxed(registrationTime)}));
}
void GenSDKHelper::enterGame(const SdkRole& role, int32_t level, int32_t vipLevel, const Text& registrationTime)
{
    activity.CallWith("enterGame", RoleArgs(role, {level, vipLevel, Boxed(ip), Boxed(registrationTime)}));
}
void GenSDKHelper::levelUp(const SdkRole& role, int32_t level, int32_t vipLevel)
{
    activity.CallWith("levelUp", RoleArgs(role, {level, vipLevel, Boxed(ip)}));
}
void GenSDKHelper::vipLevelup(const SdkRole& role, int32_t level, int32_t vipLevel)
{
    activity.CallWith("vipLevelup", RoleArgs(role, {level, vipLevel}));
}
void GenSDKHelper::submitPVEMission(const SdkRole& role, int32_t chapterIndex, int32_t stageIndex)
{
    activity.CallWith("submitPVEMission", RoleArgs(role, {chapterIndex, stageIndex, Boxed(ip)}));
}
void GenSDKHelper::onSubmit(const SdkRole& role, int32_t level, int32_t vipLevel, const Text& order,
                            const Text& productId, const Text& productName, const Text& productText, const Text& money,
                            int32_t gold)
{
    activity.CallWith("onPay", RoleArgs(role, {level, vipLevel, Boxed(order), Boxed(productId), Boxed(productName),
                                               Boxed(productText), Boxed(money), gold}));
}
void GenSDKHelper::give(const SdkRole& role, int32_t amount, const Text& reason, int32_t balance)
{
    activity.CallWith("give", RoleArgs(role, {amount, Boxed(reason), balance}));
}
void GenSDKHelper::submit(const SdkRole& role, int32_t level, int32_t vipLevel)
{
    activity.CallWith("submit", RoleArgs(role, {level, vipLevel}));
}
void GenSDKHelper::consume(const SdkRole& role, int32_t amount, const Text& reason, int32_t balance)
{
    activity.CallWith("consume", RoleArgs(role, {amount, Boxed(reason), balance, int32_t{1}}));
}
void GenSDKHelper::ReportSpend(int32_t amount, const Text& reason, int32_t balance)
{
    ReportSpend(PlayerRole(), amount, reason, balance);
}
void GenSDKHelper::ReportSpend(const SdkRole& role, int32_t amount, const Text& reason, int32_t balance)
{
    if (GenSDKHelper* sdk = instance())
    {
        // Another spend took the gold that a held script purchase waits on: that one is not taken for it.
        sdk->heldSpendAmount = 0;
        sdk->consume(role, amount, reason, balance);
    }
}
void GenSDKHelper::ReportSpend(int32_t amount, const Text& reason)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // The balance is the gold known at the moment of the call, or 0 while no player info is
    // loaded.
    ReportSpend(amount, reason, facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0);
}
void GenSDKHelper::ReportItemUse(const Text& itemId, int32_t amount)
{
    if (GenSDKHelper* sdk = instance())
        sdk->useItem(PlayerRole(), Text(""), itemId, Text(""), amount);
}
void GenSDKHelper::ReportItemUse(const SdkRole& role, const Text& category, const Text& itemId, const Text& itemName,
                                 int32_t amount)
{
    if (GenSDKHelper* sdk = instance())
        sdk->useItem(role, category, itemId, itemName, amount);
}
// Remembers an item used to start a battle until SettleBattleStartUse learns whether the start was
// granted. There is room for one: a second call overwrites the first.
void GenSDKHelper::HoldBattleStartUse(const Text& itemId, int32_t amount)
{
    if (GenSDKHelper* sdk = instance())
    {
        sdk->heldStartItem = itemId;
        sdk->heldStartAmount = amount;
    }
}
void GenSDKHelper::SettleBattleStartUse(bool granted)
{
    GenSDKHelper* sdk = instance();
    // An amount of 0 means nothing is held, so settling twice reports once.
    if (!sdk || sdk->heldStartAmount <= 0)
        return;
    // The held use is copied and cleared before reporting, and it is cleared on a refusal too, so
    // it cannot be counted for a later battle.
    const Text itemId = sdk->heldStartItem;
    const int32_t amount = sdk->heldStartAmount;
    sdk->heldStartItem = Text("");
    sdk->heldStartAmount = 0;
    if (granted)
        ReportItemUse(itemId, amount);
}
// Holds a spend whose success shows only in the player's gold; Update reports it once the gold has
// dropped far enough. One spend is held at a time, and a new one replaces it. Without a bridge,
// player info or a positive amount nothing is held.
void GenSDKHelper::ReportSpendOnceGoldFalls(int32_t amount, const Text& reason)
{
    GenSDKHelper* sdk = instance();
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!sdk || amount <= 0 || !facade || !facade->State().playerInfo)
        return;
    sdk->heldSpendReason = reason;
    sdk->heldSpendAmount = amount;
    // With 500 gold and an amount of 60 the mark is 440: 450 keeps waiting, 440 or less settles.
    // The gold is widened to 64 bits first, so the subtraction cannot overflow.
    sdk->heldSpendGoldBelow = static_cast<int64_t>(facade->State().playerInfo->gold) - amount;
}
bool GenSDKHelper::HeldSpendDue() const
{
    if (heldSpendAmount <= 0)
        return false;
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // Without player info the spend simply stays held; it is neither reported nor dropped.
    return facade && facade->State().playerInfo && facade->State().playerInfo->gold <= heldSpendGoldBelow;
}

void GenSDKHelper::SettleHeldSpend()
{
    if (!HeldSpendDue())
        return;
    // HeldSpendDue has just found both the facade and the player info, so neither is tested again
    // here.
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // The amount is copied first because ReportSpend sets heldSpendAmount to 0. That reset is also
    // what keeps the next frame from reporting the same spend again.
    const int32_t amount = heldSpendAmount;
    ReportSpend(amount, heldSpendReason, facade->State().playerInfo->gold);
}
void GenSDKHelper::submit(const Text& serverId, const Text& serverName, const Text& playerIdValue,
                          const Text& playerName, int32_t level, int32_t vipLevel)
{
    // Marks a payment as running until doSubmitSuccess or OnMicrosoftCheck clears it. It is set
    // before the call, so an answer that comes during the call is not overwritten.
    isInSubmit = true;
    // The first five values keep the order of RoleArgs, but the user id comes from this object and
    // not from a role passed in.
    activity.CallWith("pay3rd", {Boxed(serverId), Boxed(serverName), Boxed(userId), Boxed(playerIdValue),
                                 Boxed(playerName), Variant(level), Variant(vipLevel), Boxed(ip)});
}
void GenSDKHelper::getItem(const SdkRole&, const Text&, const Text&, const Text&, int32_t, int32_t) const {}
void GenSDKHelper::useItem(const SdkRole& role, const Text& category, const Text& itemId, const Text& itemName,
                           int32_t amount)
{
    activity.CallWith("useItem", RoleArgs(role, {Boxed(category), Boxed(itemId), Boxed(itemName), amount}));
}
void GenSDKHelper::task(const SdkRole& role, int32_t taskType, const Text& taskId, const Text& taskName,
                        int32_t taskState)
{
    activity.CallWith("task", RoleArgs(role, {taskType, Boxed(taskId), Boxed(taskName), taskState}));
}
void GenSDKHelper::userCenter(const SdkRole& role, int32_t level, int32_t vipLevel)
{
    activity.CallWith("userCenter", RoleArgs(role, {level, vipLevel}));
}
void GenSDKHelper::gameUpdate(const Text& address)
{
    activity.Call("gameUpdate", address.str());
}
void GenSDKHelper::hunter(const Text& address)
{
    activity.Call("loadHunter", address.str());
}
void GenSDKHelper::doInstall()
{
    activity.Call("doInstall");
}
void GenSDKHelper::copyTextToClipboard(const Text& text)
{
    activity.Call("CopyTextToClipboard", text.str());
}

void GenSDKHelper::doLoginSuccess(const Variant& msg)
{
    // The host can report a login nobody asked for; calling an empty std::function would throw.
    if (!onLoginSuccessAction)
    {
        LogWarning("GenSDKHelper: an SDK login arrived with nobody waiting for it");
        return;
    }
    const Text login(msg.kind() == Variant::Kind::String ? msg.AsString() : std::string());
    // The receiver reads this list by position: the login text first, then channel, sub-channel,
    // platform, device id, idfa and androidid. New values belong at the end.
    onLoginSuccessAction({login, Channel(), SubChannel(), Platform(), Udid(), idfa(), androidid()});
}

// Ends a payment by hiding the loading view, passing the result on and clearing isInSubmit. Which
// results are passed on depends on the path: the standard client path drops only empty ones, the
// common path below drops only "-1".
void GenSDKHelper::doSubmitSuccess(const Variant& msg)
{
    const Text result(msg.kind() == Variant::Kind::String ? msg.AsString() : std::string());
    if (isStandIOSSubmit())
    {
        LoadingHooks::hideLoading();
        // Pay types 1 to 4 outside the platform's own payment go on to the common path even on a
        // standard client. Type 2 with isPlatformSubmit off does so; type 0, or type 2 with it on,
        // ends here.
        if (isPlatformSubmit || PayType < 1 || PayType > 4)
        {
            if (!result.IsNullOrEmpty() && onSubmitback)
                onSubmitback(result);
            isInSubmit = false;
            return;
        }
    }
    if (submitShowLoading())
        LoadingHooks::hideLoading();
    if (onSubmitback && result.str() != "-1")
        onSubmitback(result);
    // Cleared even when the result was held back, or a cancelled payment would leave the flag set.
    isInSubmit = false;
}

void GenSDKHelper::doLogout(const Variant&)
{
    // The saved login is wiped before any window changes, so a start window opened below already
    // finds the player logged out.
    LocalPrefs::SetBool("IsLogin", false);
    LocalPrefs::SetString("PlayerId", Text(""));
    UIController* windows = UIController::instance();
    const UIManager* current = windows ? windows->uiManager.Get() : nullptr;
    // Noted before ResetSession, whose broadcast runs other code that could change the windows. No
    // window manager or no current window counts as not being on the start window.
    const bool onStart = current && current->gameObject().name == "ui_win_start";
    ResetSession();
    if (onStart)
    {
        if (ZevShadow* shade = ZevShadow::instance())
            shade->Hide();
        // The start window is already open, so it is told to reset itself and the window stack is
        // not rebuilt.
        if (MsgCenter* bus = static_cast<MsgCenter*>(MsgCenter::instance()))
            bus->Broadcast(SysMsgDef::Notify_ResetStart);
        return;
    }
    if (windows)
        windows->ResetMain(Text("ui_win_start"), true, nullptr);
    if (ZevShadow* shade = ZevShadow::instance())
        shade->Hide();
}

// Ends what belongs to the logged-in session: the running battle is told to recycle, the player
// caches are cleared, and requests go to the login address again, not to the chosen zone.
void GenSDKHelper::ResetSession()
{
    if (MsgCenter* bus = static_cast<MsgCenter*>(MsgCenter::instance()))
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
    PlayerCacheHooks::clearStatus();
    // The boot object's address comes first, as it may have been set by the program; the
    // configured "LoginURL" serves when there is no boot object.
    if (HttpBehaviour* http = HttpBehaviour::instance())
        http->SetServer(InitManager::instance() ? InitManager::instance()->LoginURL() : ConfiguredLoginAddress());
}

void GenSDKHelper::DoGameQuit(const Variant& needHint)
{
    // Only the string "1" asks the player first. Anything else, an integer 1 included, quits at
    // once.
    const bool ask = needHint.kind() == Variant::Kind::String && needHint.AsString() == "1";
    // The game's own alert view is preferred; without one, the general alert hook below shows the
    // question. Both lead to doQuit on confirmation.
    if (ZevAlertView* alert = ask ? ZevAlertView::instance() : nullptr)
    {
        alert->ShowQuit(Weak(*this, &GenSDKHelper::doQuit));
        return;
    }
    if (ask)
    {
        auto confirm = Weak(*this, &GenSDKHelper::doQuit);
        AlertHooks::showAlertView(Text(""), Text("quitSec"), Text("cancel"), nullptr, Text("quitBtn"), confirm, false,
                                  false, true, nullptr);
        return;
    }
    doQuit();
}

void GenSDKHelper::doQuit()
{
    // Saved first, since the steps below may end the program. A failure is logged but does not
    // keep the player from quitting.
    if (auto saved = Prefs::Save(); !saved)
        LogError("GenSDKHelper: the preferences were not saved at quit: " + saved.error().message);
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // With no facade there is no server to tell, so the game ends directly.
    if (!facade)
    {
        FinishOnce();
        return;
    }
    Handle<GenSDKHelper> self(*this);
    // Both outcomes of the request and the timer below end in FinishOnce; whichever comes first
    // ends the game and the others do nothing.
    const auto finish = Weak(*this, &GenSDKHelper::FinishOnce);
    ZevGameQuit(
        *facade, [finish](const Ref<ServerAccept>&) { finish(); }, finish);
    // Some outcomes of the queue call nothing back (911, 921, 954, 946): the wait is bounded.
    StartRoutine("QuitWait",
                 [](Handle<GenSDKHelper> bridge, float seconds) -> Routine
                 {
                     // The handle and the seconds are parameters, not captures: a coroutine copies
                     // its parameters into its frame, while captures would vanish with the
                     // temporary lambda. The handle is resolved only after the wait, as the bridge
                     // may be gone by then.
                     co_await WaitSeconds(seconds);
                     if (GenSDKHelper* sdk = bridge.Get())
                         sdk->FinishOnce();
                 }(self, QuitWaitSeconds()));
}

void GenSDKHelper::FinishOnce()
{
    // Guards against the second arrival when the server's answer and the timer both come, so
    // "finish" is sent once.
    if (finished)
        return;
    finished = true;
    activity.Call("finish");
    Application::Quit();
}

void GenSDKHelper::OnMicrosoftCheck(const Variant& order)
{
    // Only a check that is being waited for counts; a repeated or late one is ignored.
    if (!isMicrosoftPay)
        return;
    // The flags are cleared before the callback runs, so a payment it starts keeps its own.
    isMicrosoftPay = false;
    isInSubmit = false;
    LoadingHooks::hideLoading();
    if (onSubmitback)
        onSubmitback(Text(order.kind() == Variant::Kind::String ? order.AsString() : std::string()));
}

void GenSDKHelper::SetDeviceName(const Variant& name)
{
    DeviceName = Text(name.kind() == Variant::Kind::String ? name.AsString() : std::string());
    // A device is mobile unless its name contains "Desktop", matched with case. "Desktop-1" gives
    // false; an empty name, or a value that is not a string, gives true.
    bMobile = DeviceName.str().find("Desktop") == std::string::npos;
}

void GenSDKHelper::CheckPos(const Variant& area)
{
    Position = Text(area.kind() == Variant::Kind::String ? area.AsString() : std::string());
}

// Queues a callback for a later Update, so the handler does not run inside the caller. An unknown
// name is noticed only at delivery, where it is logged and dropped.
void GenSDKHelper::SendMsg(const std::string& methodName, const Variant& val)
{
    GenSDKHelper* bridge = instance();
    if (!bridge)
    {
        LogWarning("GenSDKHelper: SendMsg(\"" + methodName + "\") without a bridge; dropped");
        return;
    }
    bridge->msgQueue.push_back({methodName, val});
}

void GenSDKHelper::SetIosPayItemInfo(const List<Ref<SubmitTypeInfo>>& infos)
{
    // The old map is cleared even when the new list is null, so a null list means no replacements.
    iosPayItemInfo.clear();
    if (infos.IsNull())
        return;
    // Null entries are skipped, and try_emplace keeps the first entry for an id: with a to b
    // followed by a to c, a stays mapped to b.
    for (const auto& info : *infos)
        if (info)
            iosPayItemInfo.try_emplace(info->oldId.str(), info->newId.str());
}

void GenSDKHelper::LogCompletedTutorialEvent(int32_t)
{
    LogInfo("gensdkhelper:tutorial");
}

void GenSDKHelper::LogCreateGroupEvent(const Text&, const Text&)
{
    LogInfo("gensdkhelper:creategroup");
}

// Only the contract callbacks and the callbacks the host may name are reachable by name.
ZEV_REGISTER_TYPE(GenSDKHelper)
    .Handler("doLoginSuccess", &GenSDKHelper::doLoginSuccess)
    .Handler("doSubmitSuccess", &GenSDKHelper::doSubmitSuccess)
    .Handler("doLogout", &GenSDKHelper::doLogout)
    .Handler("DoGameQuit", &GenSDKHelper::DoGameQuit)
    .Handler("OnMicrosoftCheck", &GenSDKHelper::OnMicrosoftCheck)
    .Handler("SetDeviceName", &GenSDKHelper::SetDeviceName)
    .Handler("CheckPos", &GenSDKHelper::CheckPos);
// Collects the role from what is known at the moment. Without the facade, the bridge or the player
// info, the fields each would supply keep their defaults, so it can be called before login.
SdkRole GenSDKHelper::PlayerRole()
{
    SdkRole role;
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (facade)
    {
        role.serverId = facade->ZevServerDbName();
        role.serverName = facade->ZevServerName();
    }
    if (const GenSDKHelper* sdk = instance())
        role.userId = sdk->userId;
    if (facade && facade->ZevPlayerInfo())
    {
        role.playerId = facade->ZevPlayerInfo()->playerId;
        role.playerName = facade->ZevPlayerInfo()->nickName;
    }
    return role;
}
} // namespace zev
