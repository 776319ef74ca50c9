#pragma once

#include <cstddef>
#include <string>

namespace zev
{
/// The Java side's replies: a named method of a named scene object, with one text. Post may be called from
/// any thread; the main thread delivers what was posted in phase 2 of the next frame, in posting order, as an
/// exact-name SendMessage to the object (found among the active objects by name). A reply that reaches no
/// handler is logged and dropped.
class BridgeInbox final
{
public:
    static void Post(std::string objectName, std::string method, std::string text);
    /// Main thread: delivers in the current Engine's inbox phase from now on (once per Engine; posts made
    /// before are kept for it). The bridge's owner calls it when it wakes.
    static void Listen();
    /// Replies waiting for delivery.
    [[nodiscard]] static std::size_t Pending();
};
} // namespace zev
