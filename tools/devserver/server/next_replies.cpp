/*
 * Take hands an override out once: it moves the reply from the map and erases the entry, so a
 * second Take finds nothing until Set is called again.
 */
#include "devserver/server/next_replies.h"

namespace zev::devserver
{
std::optional<ReplyOverride> NextReplies::Take(std::string_view name)
{
    const auto it = waiting.find(name);
    if (it == waiting.end())
        return std::nullopt;
    ReplyOverride reply = std::move(it->second);
    waiting.erase(it);
    return reply;
}
} // namespace zev::devserver
