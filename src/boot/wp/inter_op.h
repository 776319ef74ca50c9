#pragma once

#include "core/text.h"
#include "engine/bridge/native_host.h"

#include <cstdint>
#include <string>

namespace zev
{
/// The message channel to a Windows Phone host's native library "InterOp". Its first use under an Engine binds
/// the library's "InitForHost", handing it Fun_CallBack; the channel that call answers becomes NativeDelegate.
/// Without a host both stay empty and every send is logged and answered with nothing. The host may call
/// Fun_CallBack on its own thread; everything else runs on the main thread.
class InterOp final
{
public:
    using MessageOpData = NativeMessageOp;
    static constexpr const char* LibraryName = "InterOp";
    static constexpr const char* InitEntryName = "InitForHost";

    /// The host's answer to the message; null without a bound host.
    static Text SendMessageToNative(int32_t messageID, const std::string& message);
    /// The game's handler of host messages.
    static void Init(MessageOpData onReceivedMessage);
    /// The host's way in: the stored handler's answer, nothing without one.
    static std::optional<std::string> Fun_CallBack(int32_t messageID, const std::string& message);
    /// Whether the host's channel was bound under this Engine.
    [[nodiscard]] static bool HasNativeDelegate();
};
} // namespace zev
