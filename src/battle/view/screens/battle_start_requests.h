#pragma once

#include "engine/base/result.h"
#include "engine/base/variant.h"

#include <cstdint>
#include <span>

namespace zev
{
/// One battle-start request that the launcher and the scripts' battle start know by name: its message type
/// (matched on a typed request, decoded from a script's bytes) and how it starts. The rows are the one table
/// from a start's name, as a script or the server-run hook gives it, to its descriptor. Main thread only.
struct BattleStartRequest
{
    const char* url;
    const char* skipKey; ///< the launcher's skip text
    bool (*matches)(const Variant& req);
    /// A server-run start: the facade's main data marked not loaded, then the level sends the request by the
    /// row's descriptor (LevelBehaviour::StartLevel). The friend battle goes to the level only.
    void (*start)(const Variant& req);
    /// The bytes as a record of the row's type (Variant::Shared); an error that says why they do not parse.
    Result<Variant> (*decode)(std::span<const uint8_t> bytes);
    bool forScripts; ///< in the table that scripts start battles through
    bool direct;     ///< the friend battle: to the level directly, the main-data flag left as it is
};

/// The rows in the order both tables test them: the early rows, the friend battle, the late rows.
[[nodiscard]] std::span<const BattleStartRequest> EarlyStartRequests();
[[nodiscard]] const BattleStartRequest& FriendStartRequest();
[[nodiscard]] std::span<const BattleStartRequest> LateStartRequests();
} // namespace zev
