/*
 * Registers a handler or a fixed answer for the activity methods that GenSDKHelper calls, so the
 * bridge gets its replies without a publisher SDK. Answers built from settings are looked up again
 * at each call, while fixed texts and flags are set once at installation. Flags travel as the
 * integers 1 and 0, and reports get an empty answer. Only "gameQuit" sends something back by
 * itself, through the bridge inbox.
 */
#include "boot/desktop_sdk_host.h"

#include "boot/gen_sdk_helper.h"
#include "core/crypto/request_sign.h"
#include "core/settings.h"
#include "engine/bridge/bridge_inbox.h"
#include "engine/bridge/java_bridge.h"
#include "protocol/requests/platform.h"
#include "protocol/requests/zone.h"
#include "resources/sdk_report_hooks.h"

#include <string>
#include <string_view>

namespace zev
{
namespace
{
// The lambda keeps the bare pointers and reads the setting at each call, so a changed setting
// shows at once. Key and fallback must therefore outlive the registration, as string literals do.
void AnswerSetting(const char* method, const char* key, const char* fallback)
{
    JavaBridge::RegisterActivity(method, [key, fallback](std::span<const Variant>)
                                 { return Variant(Settings::GetString(key, fallback)); });
}

// The text is copied into the answer here, so the caller's view need not outlive the call.
void AnswerText(const char* method, std::string_view text)
{
    JavaBridge::Answer(std::string(JavaBridge::ActivityClass), method, Variant(std::string(text)));
}

// The flag goes out as an integer because GenSDKHelper::AskFlag accepts only an Int equal to 1;
// any other kind would read as false.
void AnswerFlag(const char* method, bool on)
{
    JavaBridge::Answer(std::string(JavaBridge::ActivityClass), method, Variant(int32_t{on ? 1 : 0}));
}

// A payment switch of the local configuration, under the host method's own name; off by default.
void AnswerSettingFlag(const char* method)
{
    // The method name doubles as the setting's key and is captured as a pointer, so it too must be
    // a literal.
    JavaBridge::RegisterActivity(method, [method](std::span<const Variant>)
                                 { return Variant(int32_t{Settings::GetBool(method, false) ? 1 : 0}); });
}
} // namespace

void InstallDesktopSdkHost()
{
    // The desktop has no publisher SDK to unlock achievements with: an item that would unlock one is not reported.
    SdkReportHooks::logUnlockedAchievementItem = [](const Text&) {};
    AnswerSetting("channel", "channel", "os");
    // The method is "subChannel" but the settings key is "subchannel"; the two spellings are not
    // interchangeable.
    AnswerSetting("subChannel", "subchannel", "");
    AnswerSetting("platform", "platform", "os");
    AnswerSetting("zoneTag", "zoneTag", "zirir");
    // An empty "Udid" makes GenSDKHelper::Udid fall back to the engine's device identifier, and an
    // empty "googleInit" is never cached there, so it is asked again each time.
    for (const char* method : {"Udid", "idfa", "androidid", "googleInit"})
        AnswerText(method, "");
    // (session, zone tag, key text), as the transport passes them; a call without all three is no request.
    JavaBridge::RegisterActivity("calcSign",
                                 [](std::span<const Variant> args)
                                 {
                                     // The empty text matches what GenSDKHelper::calcSign itself
                                     // returns when an answer is not a string.
                                     if (args.size() != 3)
                                         return Variant("");
                                     return Variant(
                                         RequestSign(args[0].AsString(), args[1].AsString(), args[2].AsString()));
                                 });
    // The payment answers come from the local configuration, so a run or a test picks a payment path.
    for (const char* method : {"checkOrderUrl", "doAibeiOrderUrl", "selfWebOrderUrl", "selfAppId"})
        AnswerSetting(method, method, "");
    // Both addresses are taken from the request definitions, so the names stay the same as those
    // the requests use.
    AnswerText("chooseZoneUrl", Requests::DoChooseZone.name);
    AnswerText("loginUrl", Requests::GenLogin.name);
    AnswerFlag("isSelfLogin", true);
    JavaBridge::RegisterActivity("hidePay", [](std::span<const Variant>)
                                 { return Variant(int32_t{Settings::GetBool("IsNoPay", false) ? 1 : 0}); });
    // "usercenter" is the question whether to show the user centre; "userCenter", answered further
    // down, is the call that opens it. They differ only in case and need separate answers.
    for (const char* method : {"hideActivity", "usercenter"})
        AnswerFlag(method, false);
    for (const char* method : {"is3rdPay", "isStandardClientPay", "payShowLoading"})
        AnswerSettingFlag(method);
    // Calls that answer nothing: received, recorded, dropped.
    for (const char* method : {"init",
                               "setMode",
                               "setSDKConfig",
                               "doLogin",
                               "doFaceBookLogin",
                               "DoRegister",
                               "setGuid",
                               "selectServer",
                               "createRole",
                               "enterGame",
                               "levelUp",
                               "vipLevelup",
                               "submitPVEMission",
                               "onPay",
                               "give",
                               "consume",
                               "useItem",
                               "task",
                               "userCenter",
                               "pay",
                               "pay3rd",
                               "gameUpdate",
                               "loadHunter",
                               "doInstall",
                               "finish"})
        JavaBridge::Answer(std::string(JavaBridge::ActivityClass), method, Variant());
    JavaBridge::RegisterActivity("gameQuit",
                                 [](std::span<const Variant>)
                                 {
                                     // The request to quit comes back as a posted message, not as
                                     // this call's return value. The "1" is what makes
                                     // GenSDKHelper::DoGameQuit ask the player first.
                                     BridgeInbox::Post("sdk", GenSDKHelper::QuitCallback, "1");
                                     return Variant();
                                 });
}
} // namespace zev
