#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zev
{
/// A message channel between the game and a host application: a message id and a text in, an answer (or
/// none) out. The host may call it on a thread of its own.
using NativeMessageOp = std::function<std::optional<std::string>(int32_t messageId, const std::string& message)>;

/// A host library's initialisation entry point: it receives the game's receiver and answers the host's own
/// channel (empty when it offers none).
using NativeInitEntry = std::function<NativeMessageOp(NativeMessageOp receiver)>;

/// The stand-in for loading a host's native library: a host registers a library by name with its entry points,
/// and the game binds them by name. A library or entry point nobody registered gives a failure that says which.
/// Registrations belong to the current Engine and end with it. Main thread only.
class NativeHost final
{
public:
    /// A later registration of the same pair replaces the earlier one.
    static void Register(std::string library, std::string entryPoint, NativeInitEntry entry);
    static void Unregister(std::string_view library, std::string_view entryPoint);
    [[nodiscard]] static Result<NativeInitEntry> Bind(std::string_view library, std::string_view entryPoint);
};
} // namespace zev
