/*
 * Offers the country war screens one function per request, each taking the facade, the request's
 * arguments, a reply callback and an error callback. The functions return nothing, so a result can
 * reach the caller only through the callbacks.
 */
#pragma once

// The country war screens' requests through the facade; replies go to the caller unchanged (the country war's own
// cache is the window layer's). Main thread only.

#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
// Forward declarations keep the protocol headers out of the screens that include this one. Code
// that reads a reply's fields must include the message header itself.
class ZevHttpWrapper;
struct CountryWarChangeFormationResp;
struct CountryWarLikeResp;
struct CountryWarMoveResp;
struct CountryWarPlayerFormationResp;
struct CountryWarSituation;
struct ZevChangeFormationReq;

using CountryWarAction = std::function<void()>;
// The reply arrives as a reference to a Ref. A callback that needs it after returning must copy
// the Ref, not keep the reference.
template <class T> using CountryWarAnswer = std::function<void(const Ref<T>&)>;

void ZevCountryWarSituation(ZevHttpWrapper& facade, bool showYesterdayReport,
                            CountryWarAnswer<CountryWarSituation> onFinished, CountryWarAction onError);
void ZevCountryWarLike(ZevHttpWrapper& facade, const Text& zone, const Text& playerId,
                       CountryWarAnswer<CountryWarLikeResp> onFinished, CountryWarAction onError);
void ZevCountryWarMove(ZevHttpWrapper& facade, int32_t startCityId, int32_t targetCityId, const Text& formationName,
                       CountryWarAnswer<CountryWarMoveResp> onFinished, CountryWarAction onError);
void ZevCountryWarShowDefender(ZevHttpWrapper& facade, int32_t targetCityId, const Text& formationName,
                               CountryWarAnswer<CountryWarPlayerFormationResp> onFinished, CountryWarAction onError);
void ZevCountryWarShowEnemy(ZevHttpWrapper& facade, int32_t targetCityId, const Text& formationName,
                            CountryWarAnswer<CountryWarPlayerFormationResp> onFinished, CountryWarAction onError);
// The one call here that takes a ready request instead of separate arguments, so filling it is the
// caller's job.
void ZevCountryWarChangeFormation(ZevHttpWrapper& facade, Ref<ZevChangeFormationReq> req,
                                  CountryWarAnswer<CountryWarChangeFormationResp> onFinished, CountryWarAction onError);
} // namespace zev
