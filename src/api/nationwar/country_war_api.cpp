/*
 * Turns the arguments of each country war call into one request message and hands it to the facade
 * with the matching descriptor and both callbacks. Nothing is read from or written to the facade's
 * cached state, so a caller that wants to keep a reply must store it in its own callback.
 */
#include "api/nationwar/country_war_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/requests/generals_detail.h"
#include "protocol/requests/nation_war_map.h"

#include <utility>

namespace zev
{
void ZevCountryWarSituation(ZevHttpWrapper& facade, bool showYesterdayReport,
                            CountryWarAnswer<CountryWarSituation> onFinished, CountryWarAction onError)
{
    auto req = MakeRef<CountryWarSituationReq>();
    req->showYesterdayReport = showYesterdayReport;
    facade.ZevHttpRequest(Requests::CountryWarSituation, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevCountryWarLike(ZevHttpWrapper& facade, const Text& zone, const Text& playerId,
                       CountryWarAnswer<CountryWarLikeResp> onFinished, CountryWarAction onError)
{
    auto req = MakeRef<CountryWarLikeReq>();
    req->zone = zone;
    req->playerId = playerId;
    facade.ZevHttpRequest(Requests::CountryWarLike, std::move(req), std::move(onFinished), std::move(onError));
}

// Fills the same request type that CountryWarDetailInfo takes ready-made from its caller, but
// sends it under the move descriptor.
void ZevCountryWarMove(ZevHttpWrapper& facade, int32_t startCityId, int32_t targetCityId, const Text& formationName,
                       CountryWarAnswer<CountryWarMoveResp> onFinished, CountryWarAction onError)
{
    auto req = MakeRef<CountryWarCityReq>();
    req->startCityId = startCityId;
    req->targetCityId = targetCityId;
    req->formationName = formationName;
    facade.ZevHttpRequest(Requests::CountryWarMove, std::move(req), std::move(onFinished), std::move(onError));
}

// Matches ZevCountryWarShowEnemy in parameters and reply type. Only the request type and
// descriptor tell the two apart, so change them together.
void ZevCountryWarShowDefender(ZevHttpWrapper& facade, int32_t targetCityId, const Text& formationName,
                               CountryWarAnswer<CountryWarPlayerFormationResp> onFinished, CountryWarAction onError)
{
    auto req = MakeRef<CountryWarShowDefenderReq>();
    req->targetCityId = targetCityId;
    req->formationName = formationName;
    facade.ZevHttpRequest(Requests::CountryWarShowDefender, std::move(req), std::move(onFinished), std::move(onError));
}

// The callback has the same type as the one for the defender call, so a shared handler cannot tell
// from the type which question was answered.
void ZevCountryWarShowEnemy(ZevHttpWrapper& facade, int32_t targetCityId, const Text& formationName,
                            CountryWarAnswer<CountryWarPlayerFormationResp> onFinished, CountryWarAction onError)
{
    auto req = MakeRef<CountryWarShowEnemyReq>();
    req->targetCityId = targetCityId;
    req->formationName = formationName;
    facade.ZevHttpRequest(Requests::CountryWarShowEnemy, std::move(req), std::move(onFinished), std::move(onError));
}

// The caller fills the request. It is passed on as given, with no check or default applied here.
void ZevCountryWarChangeFormation(ZevHttpWrapper& facade, Ref<ZevChangeFormationReq> req,
                                  CountryWarAnswer<CountryWarChangeFormationResp> onFinished, CountryWarAction onError)
{
    facade.ZevHttpRequest(Requests::CountryWarChangeFormation, std::move(req), std::move(onFinished),
                          std::move(onError));
}
} // namespace zev
