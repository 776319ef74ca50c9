#pragma once

// The session's and the player's state as the windows change it: each change is one named operation here, and no
// window writes the transport's or the facade's fields itself.

#include "core/ref.h"
#include "core/text.h"

namespace zev
{
class ZevHttpWrapper;
struct ZevPlayerInfo;

/// The logout on the transport: the next login starts with a fresh first connect to `loginAddress`, not with the
/// old session's key, IV, cookie or zone server. Without a transport nothing changes.
void ZevForgetSession(const Text& loginAddress);
/// The player entered `zone` (shown as `zoneName`) on the server at `serverAddress`: later requests go there and
/// the facade names the zone.
void ZevEnterZone(const Text& serverAddress, const Text& zone, const Text& zoneName);
/// A reply's player record replaces the cached one in place, so holders of the cached record see the new values;
/// before any record is cached it becomes the cached one (a copy). A reply without one changes nothing.
void ZevReplacePlayerRecord(ZevHttpWrapper& facade, const Ref<ZevPlayerInfo>& record);
/// A login's reply names the player who logged in: the cached record takes the id before the logout reset that
/// follows it. Before any record is cached nothing changes.
void ZevNameLoggedInPlayer(ZevHttpWrapper& facade, const Text& playerId);
} // namespace zev
