#pragma once

#include "engine/base/variant.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// One call into the Java side, as the recorder keeps it: exact names, arguments in order.
struct BridgeCall
{
    std::string className;
    std::string method;
    std::vector<Variant> args;
};

/// Answers one (class, method) pair; the host's stand-in for a Java method.
using BridgeHandler = std::function<Variant(std::span<const Variant> args)>;

/// A Java object the game holds, such as the current activity; its calls are instance calls of its class.
class JavaObject final
{
public:
    explicit JavaObject(std::string className) : classNameValue(std::move(className)) {}

    /// Boxes each argument (text, int32, bool) and calls the method; null when nobody answers it.
    template <class... A> Variant Call(std::string_view method, const A&... args) const
    {
        return CallWith(method, std::vector<Variant>{Variant(args)...});
    }
    Variant CallWith(std::string_view method, std::vector<Variant> args) const;
    [[nodiscard]] const std::string& className() const { return classNameValue; }

private:
    std::string classNameValue;
};

/// The stand-in for the Java bridge of the platform: calls go by exact (class, method) names to the handlers
/// a host or a test registered over the platform's defaults (PlatformDefaults), and every call is recorded. An
/// unregistered call is logged once per name pair and answers null. Handlers and records belong to the current Engine and end with it. Main thread only.
class JavaBridge final
{
public:
    /// The class name under which the current activity's methods are registered.
    static constexpr std::string_view ActivityClass = "activity";

    template <class... A>
    static Variant CallStatic(std::string_view className, std::string_view method, const A&... args)
    {
        return CallWith(className, method, std::vector<Variant>{Variant(args)...});
    }
    static Variant CallWith(std::string_view className, std::string_view method, std::vector<Variant> args);
    [[nodiscard]] static JavaObject CurrentActivity() { return JavaObject(std::string(ActivityClass)); }

    /// A later handler of the same pair replaces the earlier one.
    static void Register(std::string className, std::string method, BridgeHandler handler);
    /// A fixed answer, whatever the arguments.
    static void Answer(std::string className, std::string method, Variant answer);
    static void RegisterActivity(std::string method, BridgeHandler handler)
    {
        Register(std::string(ActivityClass), std::move(method), std::move(handler));
    }
    [[nodiscard]] static bool IsRegistered(std::string_view className, std::string_view method);
};

/// What went through the bridge under the current Engine, in call order.
class BridgeRecorder final
{
public:
    [[nodiscard]] static const std::vector<BridgeCall>& calls();
    /// The method names only, in order.
    [[nodiscard]] static std::vector<std::string> Methods();
    /// The calls of one method, in order.
    [[nodiscard]] static std::vector<BridgeCall> CallsOf(std::string_view method);
    static void Clear();
};
} // namespace zev
