/*
 * Routes calls made by class and method name to registered handlers and records each one. CallWith
 * stores the call, looks up the handler and returns its answer, or null when there is none.
 * Register and Answer fill the handler table, while BridgeRecorder reads or clears the record. All
 * of them share the BridgeState of the current Engine.
 */
#include "engine/bridge/java_bridge.h"

#include "engine/base/log.h"
#include "engine/bridge/bridge_defaults.h"
#include "engine/engine.h"
#include "engine/per_engine.h"

#include <map>
#include <set>
#include <utility>

namespace zev
{
namespace
{
struct BridgeState
{
    std::map<std::pair<std::string, std::string>, BridgeHandler, std::less<>> handlers;
    std::vector<BridgeCall> calls;
    // Pairs already reported as unanswered, so repeated calls log one warning per class and
    // method.
    std::set<std::pair<std::string, std::string>> warned;
};

// Kept outside BridgeState, so one setting serves every Engine; null means no defaults.
void (*installDefaults)() = nullptr;

BridgeState& TheBridgeState()
{
    static detail::PerEngine<BridgeState> state;
    // The platform's own answers come first; whatever a host or a test registers later replaces them.
    return state.Get(
        [](Engine&)
        {
            if (installDefaults)
                installDefaults();
        });
}
} // namespace

void SetBridgeDefaults(void (*install)())
{
    installDefaults = install;
}

Variant JavaObject::CallWith(std::string_view method, std::vector<Variant> args) const
{
    return JavaBridge::CallWith(classNameValue, method, std::move(args));
}

Variant JavaBridge::CallWith(std::string_view className, std::string_view method, std::vector<Variant> args)
{
    BridgeState& state = TheBridgeState();
    // Recorded before the lookup, so unanswered calls appear in the record too.
    state.calls.push_back({std::string(className), std::string(method), args});
    std::pair<std::string, std::string> key{std::string(className), std::string(method)};
    const auto it = state.handlers.find(key);
    if (it == state.handlers.end())
    {
        if (state.warned.insert(key).second)
            LogWarning("JavaBridge: nothing answers " + key.first + "." + key.second + "; null returned");
        return {};
    }
    const BridgeHandler handler = it->second; // a handler may register others while it runs
    return handler(state.calls.back().args);
}

void JavaBridge::Register(std::string className, std::string method, BridgeHandler handler)
{
    // Assigning through the index replaces an earlier handler for the same pair.
    TheBridgeState().handlers[{std::move(className), std::move(method)}] = std::move(handler);
}

void JavaBridge::Answer(std::string className, std::string method, Variant answer)
{
    // Each call returns a copy of the stored Variant. A list answer is therefore shared, and a
    // caller's change to it shows in later answers.
    Register(std::move(className), std::move(method), [answer](std::span<const Variant>) { return answer; });
}

bool JavaBridge::IsRegistered(std::string_view className, std::string_view method)
{
    // Only looks: it records no call and logs no warning.
    return TheBridgeState().handlers.contains(std::pair<std::string, std::string>{className, method});
}

const std::vector<BridgeCall>& BridgeRecorder::calls()
{
    // This is the live record, not a snapshot: later calls extend it and Clear empties it.
    return TheBridgeState().calls;
}

std::vector<std::string> BridgeRecorder::Methods()
{
    std::vector<std::string> names;
    for (const auto& call : TheBridgeState().calls)
        names.push_back(call.method);
    return names;
}

std::vector<BridgeCall> BridgeRecorder::CallsOf(std::string_view method)
{
    std::vector<BridgeCall> found;
    // Matches the method name alone, so calls to same-named methods of different classes come back
    // together, in call order.
    for (const auto& call : TheBridgeState().calls)
        if (call.method == method)
            found.push_back(call);
    return found;
}

void BridgeRecorder::Clear()
{
    // Handlers and the warned set stay, so a pair already reported is not logged again.
    TheBridgeState().calls.clear();
}
} // namespace zev
