/*
 * Carries the windows' session changes to the transport and the facade, and writes a reply's
 * player data into the facade's cached record.
 */
#include "api/session_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/player_info.h"
#include "protocol/transport/http_behaviour.h"

namespace zev
{
void ZevForgetSession(const Text& loginAddress)
{
    if (HttpBehaviour* http = HttpBehaviour::instance())
        http->ForgetSession(loginAddress);
}

void ZevEnterZone(const Text& serverAddress, const Text& zone, const Text& zoneName)
{
    // The two parts are independent: without a transport the facade still takes the zone names,
    // and the other way round.
    if (HttpBehaviour* http = HttpBehaviour::instance())
        http->SetServer(serverAddress);
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
        facade->SetZone(zone, zoneName);
}

void ZevReplacePlayerRecord(ZevHttpWrapper& facade, const Ref<ZevPlayerInfo>& record)
{
    PlayerState& state = FacadeState(facade);
    // Gives the fold a record to write into, since the reply's own is never cached.
    if (record && !state.playerInfo)
        state.playerInfo = MakeRef<ZevPlayerInfo>();
    FoldPlayer(state, record);
}

void ZevNameLoggedInPlayer(ZevHttpWrapper& facade, const Text& playerId)
{
    if (const Ref<ZevPlayerInfo>& cached = FacadeState(facade).playerInfo)
        cached->playerId = playerId;
}
} // namespace zev
