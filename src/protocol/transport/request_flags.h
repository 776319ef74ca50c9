#pragma once

namespace zev
{
/// How one request goes out. The defaults are the common case: a user-facing request, enciphered both ways, whose
/// failure offers the replay. Name only what differs: `RequestFlags{.retry = false}`.
struct RequestFlags final
{
    bool er = true;            ///< the body is enciphered
    bool dr = true;            ///< the reply is deciphered
    bool showLoading = true;   ///< user-facing: the busy indicator while it waits, errors through the alert
    bool retry = true;         ///< a failure offers the replay
    bool includeOther = false; ///< the server adds the player's side data to the reply (the facade always asks)
    bool isRetrying = false;   ///< sent again by the player's replay
};
} // namespace zev
