#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
struct PlayerScope;
struct RequestContext;

/// When a key's state is set among the others of one object: a general granted is there for a key of the
/// generals to mark, a legion joined for a key of the legion to change. Within a stage, in the keys' order.
enum class SampleStage
{
    Generals,
    OfGenerals,
    Legion,
    OfLegion,
    Other,
};

/// How a key's failure to set its state answers (923 either way): refused, the reply saying why (the player's state
/// does not allow it), or the server's own fault, logged, the reply saying only that the state cannot be read.
enum class SampleFailure
{
    Refused,
    ServerFault,
};

/// One key of the sample-state object, as its feature registers it.
struct SampleStateKey
{
    std::string name;
    /// Why the value is not taken ("" when it is): the refusal's text, checked before any state is set.
    std::function<std::string(const nlohmann::json& value)> refusal;
    /// Sets the state the value names; the text says what was done.
    std::function<Result<std::string>(RequestContext& context, PlayerScope& player, const nlohmann::json& value)>
        set;
    SampleStage stage = SampleStage::Other;
    SampleFailure failure = SampleFailure::ServerFault;
};

/// The keys the features register, each name once: a second key of a name is refused and the first stays.
class SampleStates final
{
public:
    bool Add(SampleStateKey key);
    /// In the order they were added, which is the order a refusal lists them.
    [[nodiscard]] std::span<const SampleStateKey> Keys() const { return keys; }
    [[nodiscard]] const SampleStateKey* Find(std::string_view name) const;

private:
    std::vector<SampleStateKey> keys;
};

/// Whether the value is a whole number from `least` to `most`.
[[nodiscard]] bool IsWholeNumberIn(const nlohmann::json& value, int64_t least, int64_t most);
/// Whether the value is a text of 1 to `mostBytes` bytes.
[[nodiscard]] bool IsTextOfBytes(const nlohmann::json& value, std::size_t mostBytes);
/// Whether the value is a list of `least` to `most` texts, each taken by `takes`.
[[nodiscard]] bool IsListOfNames(const nlohmann::json& value, std::size_t least, std::size_t most,
                                 const std::function<bool(const std::string&)>& takes);
} // namespace zev::devserver
