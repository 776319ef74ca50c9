#pragma once

#include "api/pay_hooks.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/variant.h"
#include "engine/bridge/java_bridge.h"
#include "resources/resource_manager.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
struct SubmitTypeInfo; // protocol/messages: the product id pair of the main sync

/// The five values that stand for the player in the SDK's role reports, in this order: the zone's database
/// name, the zone's display name, the account id, the player id and the player's name.
struct SdkRole
{
    Text serverId;
    Text serverName;
    Text userId;
    Text playerId;
    Text playerName;
};

/// The game's doorway to the publisher's SDK, which lives in the host's activity: outgoing calls are named
/// instance methods of the activity (JavaBridge), and the host answers by naming a method of this object,
/// delivered on the main thread (BridgeInbox, or SendMsg one per frame). A singleton on the scene object
/// "sdk" that the boot object creates; it lives until the process ends. Main thread only.
class GenSDKHelper final : public SingletonBehaviour<GenSDKHelper>
{
public:
    /// The callback names handed to "init", in this order: login, payment, logout, quit.
    static constexpr const char* LoginCallback = "doLoginSuccess";
    static constexpr const char* SubmitCallback = "doSubmitSuccess";
    static constexpr const char* LogoutCallback = "doLogout";
    static constexpr const char* QuitCallback = "DoGameQuit";

    /// A callback posted through SendMsg.
    struct Msg
    {
        std::string methodName;
        Variant val;
    };

    // Lifecycle and set-up.

    /// Takes the current activity, calls "init" with the object's name and the four callback names, then
    /// lets the page opener set up. Listens to the host's replies from now on.
    void AfterAwake() override;
    /// Escape released: "gameQuit"; K released: the logout; then at most one SendMsg entry delivered.
    void Update() override;
    /// No key of the above released, no entry queued and no held spend to settle.
    [[nodiscard]] bool UpdateIdle() const override;
    /// The queue is emptied.
    void OnDestroy() override;

    /// Channel settings from the configuration: "channel" ("os"), "subchannel" (""), "platform" ("os"); the
    /// zone tag is the host's "zoneTag" answer.
    void InitInfo(const Ref<ConfigDict>& configuration);
    void setConfig(Ref<ConfigDict> value) { config = std::move(value); }
    /// The configuration value under tag as T, or def when there is no configuration or no such key.
    template <class T> [[nodiscard]] T loadValue(std::string_view tag, T def) const;
    void GetZoneTag(const Text& configured);

    // Getters asked of the host.

    [[nodiscard]] Text Channel() const;
    [[nodiscard]] Text SubChannel() const;
    [[nodiscard]] Text Platform() const;
    /// The host's answer, else the engine's device identifier.
    [[nodiscard]] Text Udid() const;
    [[nodiscard]] Text idfa() const;
    [[nodiscard]] Text androidid() const;
    /// Asked until the host once answers a non-empty text, then kept.
    [[nodiscard]] Text googleParam();
    [[nodiscard]] Text loginUrl() const;
    [[nodiscard]] Text chooseZoneUrl() const;
    [[nodiscard]] Text checkOrderUrl() const;
    [[nodiscard]] Text doABOrderUrl() const;
    [[nodiscard]] Text selfWebOrderUrl() const;
    [[nodiscard]] Text selfAppId() const;
    [[nodiscard]] bool isSelfLogin() const;
    [[nodiscard]] bool sdkHideSubmit() const;
    /// Asked only in test mode; otherwise false.
    [[nodiscard]] bool HideActivity() const;
    [[nodiscard]] bool is3rdSubmit() const;
    [[nodiscard]] bool isStandIOSSubmit() const;
    [[nodiscard]] bool submitShowLoading() const;
    [[nodiscard]] bool ShowUserCenter() const;
    /// The request signature of the transport.
    [[nodiscard]] Text calcSign(const Text& session, const Text& zoneTagValue, const Text& key) const;

    // Switches.

    [[nodiscard]] bool IsTest() const { return isTest; }
    /// The connect answer's prologue switch, and not a test client.
    [[nodiscard]] bool HasPrologue() const { return hasPrologue && !isTest; }
    void SetHasPrologue(bool value) { hasPrologue = value; }
    [[nodiscard]] bool IsPlatformSubmit() const { return isPlatformSubmit; }
    void SetIsPlatformSubmit(bool value) { isPlatformSubmit = value; }
    [[nodiscard]] bool HideSubmit() const { return false; }
    [[nodiscard]] bool allowBackUpdate() const { return true; }
    [[nodiscard]] Text imei() const { return Text(""); }
    [[nodiscard]] bool bInAudit() const { return _binaudit; }
    void SetbInAudit(bool value) { _binaudit = value; }
    [[nodiscard]] bool IsInSubmit() const { return isInSubmit; }
    [[nodiscard]] const Text& IP() const { return ip; }
    void SetIP(const Text& value) { ip = value; }
    void SetPlayerId(const Text& value) { playerId = value; }
    void SetUserId(const Text& value) { userId = value; }
    /// The role reports' values for the signed-in player: the facade's zone and player with this bridge's
    /// account id; a part is empty while its source is missing.
    [[nodiscard]] static SdkRole PlayerRole();
    void SetPayType(int32_t value) { PayType = value; }
    void SetonSubmitbackAction(std::function<void(const Text&)> action) { onSubmitback = std::move(action); }
    [[nodiscard]] const Text& zoneTag() const { return zonetag; }
    [[nodiscard]] bool isShowFacebookLoginBtn() const { return loadValue<bool>("isShowFacebookLoginBtn", false); }

    // Outgoing calls.

    /// Stores the test flag and hands it to the host.
    void setMode(bool test);
    void setSDKConfig(const Text& key, const Text& value);
    /// Keeps onSuccess and starts the SDK's login; a cancelled login never calls back.
    void login(std::function<void(const std::vector<Text>&)> onSuccess);
    void doFaceBookLogin();
    void DoRegister(const Text& userName);
    void SetGameGuid(const Text& guid);
    void selectServer(const Text& zoneDbName);
    void createRole(const SdkRole& role, const Text& registrationTime);
    void enterGame(const SdkRole& role, int32_t level, int32_t vipLevel, const Text& registrationTime);
    void levelUp(const SdkRole& role, int32_t level, int32_t vipLevel);
    void vipLevelup(const SdkRole& role, int32_t level, int32_t vipLevel);
    void submitPVEMission(const SdkRole& role, int32_t chapterIndex, int32_t stageIndex);
    void onSubmit(const SdkRole& role, int32_t level, int32_t vipLevel, const Text& order, const Text& productId,
                  const Text& productName, const Text& productText, const Text& money, int32_t gold);
    void give(const SdkRole& role, int32_t amount, const Text& reason, int32_t balance);
    /// Opens the SDK's own recharge page for the player of that level and VIP level.
    void submit(const SdkRole& role, int32_t level, int32_t vipLevel);
    void consume(const SdkRole& role, int32_t amount, const Text& reason, int32_t balance);
    /// The spend report of a paid request, made from its successful reply only (a refused one spent nothing):
    /// `consume` for the signed-in player with `reason` (the request's name where nothing else is given) and the
    /// gold `balance`. Nothing without a bridge.
    static void ReportSpend(int32_t amount, const Text& reason, int32_t balance);
    /// The same with the signed-in player's gold as the balance: called from the successful reply, once the facade
    /// holds the gold after the spend.
    static void ReportSpend(int32_t amount, const Text& reason);
    /// The same for another `role` (the general's pages report without the account id).
    static void ReportSpend(const SdkRole& role, int32_t amount, const Text& reason, int32_t balance);
    /// The same for a paid request that spends an item (silver, tokens): `useItem` of `amount` of `itemId`.
    static void ReportItemUse(const Text& itemId, int32_t amount);
    /// The same for another `role`, category and item name (the general's pages name their player themselves).
    static void ReportItemUse(const SdkRole& role, const Text& category, const Text& itemId, const Text& itemName,
                              int32_t amount);
    /// A battle's start spends stamina or tokens with its start request: the use waits for that request's reply
    /// (the last one held wins, as only one start is asked at a time). Nothing without a bridge.
    static void HoldBattleStartUse(const Text& itemId, int32_t amount);
    /// The start request's reply: the held use is reported when the server `granted` the start; a refused start
    /// spent nothing. Either way nothing is held after it.
    static void SettleBattleStartUse(bool granted);
    /// A spend whose request a script sends (the wandering trader's purchase): reported once the player's gold, as
    /// the facade holds it, has fallen by `amount` from what it is now, with the gold then as the balance; a refused
    /// purchase lowers no gold and reports nothing. A later hold, or another spend's report, drops it.
    static void ReportSpendOnceGoldFalls(int32_t amount, const Text& reason);
    /// The platform's own pay page: marks a payment in progress and calls "pay3rd" with the zone, the account,
    /// the player, the levels and the address; nothing is called back.
    void submit(const Text& serverId, const Text& serverName, const Text& playerId, const Text& playerName,
                int32_t level, int32_t vipLevel);
    /// The store purchase report (category, item, unit price, units): nothing is sent in this build.
    void getItem(const SdkRole& role, const Text& category, const Text& itemId, const Text& itemName, int32_t price,
                 int32_t amount) const;
    /// The item-use statistics: the category, the item's id and name, and the amount used.
    void useItem(const SdkRole& role, const Text& category, const Text& itemId, const Text& itemName, int32_t amount);
    void task(const SdkRole& role, int32_t taskType, const Text& taskId, const Text& taskName, int32_t taskState);
    void userCenter(const SdkRole& role, int32_t level, int32_t vipLevel);
    void gameUpdate(const Text& address);
    void hunter(const Text& address);
    void doInstall();
    void copyTextToClipboard(const Text& text);

    // Incoming callbacks (registered handlers of this object).

    /// Hands the login text with the channel, sub-channel, platform, device id, advertising id and android
    /// id to the stored login receiver.
    void doLoginSuccess(const Variant& msg);
    /// A payment result: "-1" means none.
    void doSubmitSuccess(const Variant& msg);
    /// The SDK's logout: preferences, message 3, the reset hook, the login address (the boot's), then the start
    /// window.
    void doLogout(const Variant& ignored = {});
    /// The reset every change of user runs before the start window: message 3, the reset hook, and the
    /// transport back on the login address. Needs no bridge instance.
    static void ResetSession();
    /// "1" asks the player first; anything else quits at once.
    void DoGameQuit(const Variant& needHint);
    void OnMicrosoftCheck(const Variant& order);
    void SetDeviceName(const Variant& name);
    void CheckPos(const Variant& area);
    /// Queues a callback; the frame step delivers one per frame to the registered handler of that name.
    static void SendMsg(const std::string& methodName, const Variant& val);
    /// Ends the application: saves the preferences, calls "finish" and quits.
    void doQuit();

    // Payments (gen_sdk_pay.cpp).

    using PayBack = std::function<void(const Text&)>;
    /// The payment entry of a signed order: the SDK's pay in platform-pay mode, else by the pay type a web
    /// order (1), the game's own web order (2), the pay-way window (3) or the SDK's pay (any other).
    void submit(const Text& serverId, const Text& serverName, const Text& playerId, const Text& playerName,
                int32_t level, int32_t vipLevel, const Text& order, const Text& productId, const Text& productName,
                const Text& productText, const Text& money, const Text& point, const Text& notifyId,
                const Text& gameSign, PayBack onBack);
    void submit(const PayOrder& values, PayBack onBack);
    void doABWebSubmit(const PayOrder& values, PayBack onBack);
    /// The pay-way window's choice ("0" WeChat, "1" Alipay, "2" UnionPay) and the order's values.
    void doBFBSubmit(const Text& payType, const PayOrder& values, PayBack onBack);
    void doSelfWebSubmit(const PayOrder& values, PayBack onBack);
    void doPlatformSubmit(const PayOrder& values, PayBack onBack);
    void doBFMSubmit(const PayOrder& values, PayBack onBack);
    void doWCSubmit(const PayOrder& values, PayBack onBack);
    void doAPSubmit(const PayOrder& values, PayBack onBack);
    /// Ends an SDK payment of pay types 1 to 4 when the player comes back from the SDK's screens.
    void OnFocus(bool hasFocus) override;
    /// The close callback of a payment page: the payment ends with an empty result.
    void OnPayPageClosed();
    /// The address of the game's own web order: the host's address, "?", then the query pairs.
    [[nodiscard]] Text SelfWebOrderAddress(const PayOrder& values) const;

    [[nodiscard]] bool enableABWebSubmit() const { return PayType == 1; }
    [[nodiscard]] bool enableSelfWebSubmit() const { return PayType == 2; }
    [[nodiscard]] bool enableBFBSubmit() const { return PayType == 3; }
    [[nodiscard]] bool enableBFMSubmit() const { return PayType == 4; }
    [[nodiscard]] bool enableWCSubmit() const { return false; }
    [[nodiscard]] bool enableAPSubmit() const { return false; }
    [[nodiscard]] bool AnyWebSubmit() const
    {
        return enableABWebSubmit() || enableSelfWebSubmit() || enableBFBSubmit() || enableBFMSubmit() ||
               enableWCSubmit() || enableAPSubmit();
    }
    /// How long quit waits for the server's answer to "gamequit" before it ends anyway: the setting
    /// "gameQuitWaitSeconds", 5 by default.
    [[nodiscard]] static float QuitWaitSeconds();

    // Product ids and report hooks.

    /// Empties the map, then adds oldId → newId for each entry whose oldId is new (the first one wins).
    void SetIosPayItemInfo(const List<Ref<SubmitTypeInfo>>& infos);
    [[nodiscard]] bool bIosPayItem(const Text& itemId) const { return iosPayItemInfo.contains(itemId.str()); }
    [[nodiscard]] static Text getReceiptCode(const Text& receipt) { return receipt; }
    void LogCompletedTutorialEvent(int32_t step);
    void LogCreateGroupEvent(const Text& name, const Text& logo);

    // State.

    JavaObject activity{std::string(JavaBridge::ActivityClass)};
    std::deque<Msg> msgQueue;
    std::function<void(const std::vector<Text>&)> onLoginSuccessAction;
    std::function<void(const Text&)> onSubmitback;
    Text ip = Text("");
    Text base64 = Text("");
    Text playerId = Text("");
    Text userId = Text("");
    Ref<ConfigDict> config;
    /// The use a battle start waits to report; an amount of 0 holds none.
    Text heldStartItem = Text("");
    int32_t heldStartAmount = 0;
    /// The script's spend waiting for the gold to fall below `heldSpendGoldBelow` + 1; an amount of 0 holds none.
    Text heldSpendReason = Text("");
    int32_t heldSpendAmount = 0;
    int64_t heldSpendGoldBelow = 0;
    void SettleHeldSpend();
    [[nodiscard]] bool HeldSpendDue() const;
    bool isInSubmit = false;
    bool isInWebSubmit = false;
    bool isPlatformSubmit = false;
    bool isTest = false;
    bool hasPrologue = true;
    bool HideChannel = false;
    Text Position = Text("");
    Text channel = Text("os");
    Text subChannel = Text("");
    Text platform = Text("os");
    Text DeviceName = Text("");
    bool bMobile = false;
    Text zonetag = Text("");
    Text googleParamInfo = Text("");
    bool isOpenPayment = false;
    bool isMicrosoftPay = false;
    int32_t PayType = 0;
    bool _binaudit = false;
    std::map<std::string, std::string, std::less<>> iosPayItemInfo;
    Text unionPayTn = Text(""); ///< the union-pay order's transaction number

private:
    void OrderWarning() const;
    /// Opens a payment page with the page-closed step as its close; the payment flags are set once it opened.
    void OpenPayPage(const Text& address);
    void KeepPayBack(PayBack onBack);
    /// "finish" and the end of the application, once however many outcomes of "gamequit" arrive.
    void FinishOnce();
    bool finished = false;
    [[nodiscard]] Text AskText(const char* method) const;
    [[nodiscard]] bool AskFlag(const char* method) const;
};

/// Binds the facade's payment hooks to the bridge of the moment: submit, the check name, the standard store
/// pay, the web-pay modes, the open-payment flag and the purchase report.
void BindPaymentHooks();

template <class T> T GenSDKHelper::loadValue(std::string_view tag, T def) const
{
    if (!config)
        return def;
    const auto it = config->find(tag);
    if (it == config->end())
        return def;
    if constexpr (std::is_same_v<T, bool>)
        return it->second.AsBool(def);
    else if constexpr (std::is_same_v<T, int32_t>)
        return it->second.AsInt(def);
    else
        return it->second.kind() == Variant::Kind::String ? T(it->second.AsString()) : def;
}
} // namespace zev
