#pragma once

#include "protocol/messages/envelope.h"
#include "protocol/messages/requests.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zev::devserver
{
/// What a test asks of the next reply to a named request: an error instead of the reply, or side data in
/// its envelope.
/// How the reply reaches the client: whole, or lost on the way (the request is not handled then).
enum class ReplyDelivery
{
    Whole,
    EmptyBody, // HTTP 200 with no body
    CutShort,  // the connection closes after the headers, before the body they announce
};

struct ReplyOverride
{
    int32_t code = 0;                 // 900 to 1154: the reply is this error (942 included); 0: the handler answers
    std::string text;                 // the error's text; empty: the client reads the code
    ZevObjPackage<ServerAccept> side; // its obj stays unset; written after the envelope's own side data
    ReplyDelivery delivery = ReplyDelivery::Whole;
};

/// The overrides waiting for their request, one per name (a later one replaces the earlier). Not thread-safe:
/// the server holds it under its lock.
class NextReplies final
{
public:
    void Set(std::string name, ReplyOverride reply) { waiting[std::move(name)] = std::move(reply); }
    [[nodiscard]] std::optional<ReplyOverride> Take(std::string_view name);

private:
    std::map<std::string, ReplyOverride, std::less<>> waiting;
};
} // namespace zev::devserver
