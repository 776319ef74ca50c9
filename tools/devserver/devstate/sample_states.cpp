/*
 * Keeps the registered keys in the order they were added, and holds JSON checks for refusals to
 * use, each testing the value's kind before reading it.
 */
#include "devserver/devstate/sample_states.h"

#include "engine/base/log.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace zev::devserver
{
bool SampleStates::Add(SampleStateKey key)
{
    if (Find(key.name))
    {
        LogError("devserver: a second sample-state key \"" + key.name + "\" refused; the first stays");
        return false;
    }
    keys.push_back(std::move(key));
    return true;
}

// The pointer leads into the vector, so it holds only until the next Add, which may move the keys.
const SampleStateKey* SampleStates::Find(std::string_view name) const
{
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const SampleStateKey& k) { return k.name == name; });
    return found == keys.end() ? nullptr : &*found;
}

bool IsWholeNumberIn(const nlohmann::json& value, int64_t least, int64_t most)
{
    // A number written 3.0 is a float to the library and is not taken, though 3 is.
    return value.is_number_integer() && value.get<int64_t>() >= least && value.get<int64_t>() <= most;
}

bool IsTextOfBytes(const nlohmann::json& value, std::size_t mostBytes)
{
    return value.is_string() && !value.get<std::string>().empty() && value.get<std::string>().size() <= mostBytes;
}

bool IsListOfNames(const nlohmann::json& value, std::size_t least, std::size_t most,
                   const std::function<bool(const std::string&)>& takes)
{
    // An empty list passes when `least` is 0, and a name listed twice is not noticed here.
    return value.is_array() && value.size() >= least && value.size() <= most &&
           std::all_of(value.begin(), value.end(),
                       [&](const nlohmann::json& name) { return name.is_string() && takes(name.get<std::string>()); });
}
} // namespace zev::devserver
