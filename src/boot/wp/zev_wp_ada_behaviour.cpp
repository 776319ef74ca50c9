/*
 * Connects the game to the host in two directions. Outward, the methods look up the functions
 * SetCallback stored in one static HostEntries and use a fallback, or do nothing, where one is
 * empty; Pay goes through InterOp instead. Inward, SendMsgToGame queues a record under a lock from
 * any thread, and Update takes one record a frame and sends it to the object and method names
 * given to InitWP. InitWP must therefore run before callbacks can be delivered. Both the entries
 * and the queue are tied to the current Engine.
 */
#include "boot/wp/zev_wp_ada_behaviour.h"

#include "boot/wp/inter_op.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/per_engine.h"
#include "engine/game_object.h"
#include "engine/platform/system_info.h"
#include "engine/type_registry.h"
#include "protocol/requests/zone.h"

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace zev
{
namespace
{
using Ada = ZevWPAdaBehaviour;

// SetCallback fills this by position, so the fields must stay in the order of its parameters. The
// seven getters share one type, and the compiler would not notice two of them swapped.
struct HostEntries
{
    Ada::TextAction _Login;
    Ada::PayType _Pay;
    Ada::GameCenterAction _ToGameCenter;
    std::function<void()> _GameQuit;
    Ada::TextAction _GameUpdate;
    Ada::Getter _GetChannel;
    Ada::Getter _GetSubChannel;
    Ada::Getter _GetPlatform;
    Ada::Getter _GetUdid;
    Ada::Getter _CheckOrderURL;
    Ada::Getter _LoginURL;
    Ada::Getter _ChooseZoneURL;
};

struct AdaStatics
{
    // Guards the queue alone; the entries need no lock because they stay on the main thread.
    std::mutex queueLock; // posted by the host's thread, taken by the main thread
    std::deque<Ada::CallbackRec> callbackQueue;
    HostEntries entries; // main thread only
    detail::EngineTie tie;
};

AdaStatics& Statics()
{
    static AdaStatics statics;
    return statics;
}

/// Ties the class-wide state to the current Engine (main thread), so that no test sees another's host.
void TieToEngine()
{
    Statics().tie.Tie(
        []
        {
            AdaStatics& st = Statics();
            st.entries = {};
            const std::lock_guard hold(st.queueLock);
            st.callbackQueue.clear();
        });
}

// The fallback stands in for an unbound getter, not for an empty answer: a bound getter that
// returns an empty string gives an empty Text.
Text Ask(const Ada::Getter& getter, const std::string& fallback)
{
    return Text(getter ? getter() : fallback);
}

// The host's functions take plain strings, so a null Text reaches them as an empty one.
std::string Plain(const Text& text)
{
    return text.IsNull() ? std::string() : text.str();
}
} // namespace

void Ada::SetCallback(TextAction _login, PayType _pay, GameCenterAction _toGameCenter, std::function<void()> _gameQuit,
                      TextAction _gameUpdate, Getter _getChannel, Getter _getSubChannel, Getter _getPlatform,
                      Getter _getUdid, Getter _checkOrderURL, Getter _loginURL, Getter _chooseZoneURL)
{
    TieToEngine();
    Statics().entries = HostEntries{std::move(_login),         std::move(_pay),         std::move(_toGameCenter),
                                    std::move(_gameQuit),      std::move(_gameUpdate),  std::move(_getChannel),
                                    std::move(_getSubChannel), std::move(_getPlatform), std::move(_getUdid),
                                    std::move(_checkOrderURL), std::move(_loginURL),    std::move(_chooseZoneURL)};
}

void Ada::SendMsgToGame(int32_t id, const std::string& msg)
{
    // This may run on the host's thread, so it does not call TieToEngine, which belongs to the
    // main thread. The id is stored unchecked; Update sorts out the unknown ones.
    AdaStatics& s = Statics();
    const std::lock_guard hold(s.queueLock);
    s.callbackQueue.push_back(CallbackRec{static_cast<CallbackId>(id), msg});
}

std::size_t Ada::QueuedCallbacks()
{
    AdaStatics& s = Statics();
    const std::lock_guard hold(s.queueLock);
    return s.callbackQueue.size();
}

void Ada::AfterAwake()
{
    SingletonBehaviour<ZevWPAdaBehaviour>::AfterAwake();
    // SetCallback ties as well, so the state is tied whether the host binds its entries or this
    // component awakes first.
    TieToEngine();
}

void Ada::InitWP(const Handle<GameObject>& target, std::string loginMethod, std::string paybackMethod,
                 std::string logoutMethod, std::string gameQuitMethod)
{
    gb = target;
    onLogin = std::move(loginMethod);
    onPayback = std::move(paybackMethod);
    onLogout = std::move(logoutMethod);
    onGameQuit = std::move(gameQuitMethod);
}

void Ada::Update()
{
    // The record is moved out and the lock released before delivery, so a receiver may call
    // SendMsgToGame or QueuedCallbacks without blocking on the same mutex.
    std::optional<CallbackRec> rec;
    {
        AdaStatics& s = Statics();
        const std::lock_guard hold(s.queueLock);
        if (s.callbackQueue.empty())
            return;
        rec = std::move(s.callbackQueue.front());
        s.callbackQueue.pop_front();
    }
    const std::string* method = nullptr;
    std::string text = rec->msg;
    switch (rec->id)
    {
    case CallbackId::onLogin:
        method = &onLogin;
        break;
    case CallbackId::onPayback:
        method = &onPayback;
        break;
    case CallbackId::onLogout:
        method = &onLogout;
        break;
    case CallbackId::onQuit:
        method = &onGameQuit;
        text = "1"; // the quit always asks the player
        break;
    // The record has already left the queue, so an unknown id still uses up this frame: with ids
    // 0, 7, 3 queued, the quit arrives on the third frame.
    default:
        LogWarning("ZevWPAdaBehaviour: callback id " + std::to_string(static_cast<int32_t>(rec->id)) +
                   " is not one of the host's; dropped");
        return;
    }
    // The receiver may have been destroyed, and the names are empty until InitWP runs. In both
    // cases the record is dropped with a warning rather than put back, so it cannot block those
    // behind it.
    GameObject* target = gb.Get();
    if (!target || method->empty())
    {
        LogWarning("ZevWPAdaBehaviour: no receiver for callback " + std::to_string(static_cast<int32_t>(rec->id)) +
                   "; dropped");
        return;
    }
    target->SendMessage(*method, Variant(text));
}

void Ada::Login(const std::string& ip)
{
    if (const TextAction& login = Statics().entries._Login)
        login(ip);
}

void Ada::Pay(const Text&, const Text&, const Text&, const Text&, int32_t, int32_t, const Text&, const Text& pid,
              const Text&, const Text&, const Text&, const Text&)
{
    (void)InterOp::SendMessageToNative(3, Plain(pid));
}

void Ada::GameQuit()
{
    if (const auto& quit = Statics().entries._GameQuit)
    {
        quit();
        return;
    }
    // Without a host quit the receiver is asked under the fixed name DoGameQuit, not the
    // onGameQuit name that a queued quit uses.
    if (GameObject* target = gb.Get())
        target->SendMessage("DoGameQuit", Variant(std::string("1")));
    else
        LogWarning("ZevWPAdaBehaviour: no host quit and no receiver; the quit is dropped");
}

void Ada::ToGameCenter(const Text& serverid, const Text& serverName, const Text& playerId, const Text& playerName)
{
    if (const GameCenterAction& open = Statics().entries._ToGameCenter)
        open(Plain(serverid), Plain(serverName), Plain(playerId), Plain(playerName));
}

void Ada::GameUpdate(const Text& url)
{
    if (const TextAction& update = Statics().entries._GameUpdate)
        update(Plain(url));
}

Text Ada::Channel() const
{
    return Ask(Statics().entries._GetChannel, "WP");
}

Text Ada::SubChannel() const
{
    return Ask(Statics().entries._GetSubChannel, "");
}

Text Ada::Platform() const
{
    return Ask(Statics().entries._GetPlatform, "");
}

Text Ada::Udid() const
{
    // The fallback is an argument, so the device id is read on each call even when the host's
    // getter answers.
    return Ask(Statics().entries._GetUdid, SystemInfo::deviceUniqueIdentifier());
}

Text Ada::LoginURL() const
{
    return Ask(Statics().entries._LoginURL, "WPLogin");
}

Text Ada::ChooseZoneURL() const
{
    return Ask(Statics().entries._ChooseZoneURL, std::string(Requests::DoChooseZone.name));
}

Text Ada::CheckOrderURL() const
{
    return Text("checkMicrosoftOrder");
}

ZEV_REGISTER_TYPE(ZevWPAdaBehaviour);
} // namespace zev
