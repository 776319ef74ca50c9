#pragma once

#include "core/singleton.h"

namespace zev
{
/// Asks the program's own reachability class on the host whether the device is online and how. A singleton
/// kept across scenes once placed in one; nothing in the game creates or reads it yet. Main thread only.
class ReachWrapper final : public SingletonBehaviour<ReachWrapper>
{
public:
    static constexpr const char* ReachHelper = "com.Pellmoor.Reachability.ReachHelper";
    /// The host probed for reachability.
    static constexpr const char* ProbeHost = "www.example.com";

    /// First frame: "Init" with the probe host, then "Broadcast".
    void Start() override;
    [[nodiscard]] static bool IsInternetReachable();
    [[nodiscard]] static bool IsWiFi();
    [[nodiscard]] static bool IsMobile();
};
} // namespace zev
