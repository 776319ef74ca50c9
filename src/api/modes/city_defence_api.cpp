/*
 * Sends the city defence requests through the facade, pairing each message with its descriptor
 * from Requests. Three calls take a message the caller has built and move it on, so the caller
 * gives up its reference; the silver call builds its own from a flag. No facade state is read or
 * folded here, so applying a reply to the caches is up to onFinished.
 */
#include "api/modes/city_defence_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/challenge.h"
#include "protocol/requests/challenge.h"

#include <utility>

namespace zev
{
void ZevEnterDefenceCityUi(ZevHttpWrapper& facade, Ref<ShouChengEnterSceneReq> req,
                           CityDefenceAnswer<ShouChengEnterSceneRes> onFinished, CityDefenceAction onError)
{
    facade.ZevHttpRequest(Requests::EnterDefenceCityUi, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevUpdateDefenceCityWuJiangLevel(ZevHttpWrapper& facade, Ref<ShouchengLevelData> level,
                                      CityDefenceAnswer<ShouchengPlayerData> onFinished, CityDefenceAction onError)
{
    facade.ZevHttpRequest(Requests::UpdateDefenceCityWuJiangLevel, std::move(level), std::move(onFinished),
                          std::move(onError));
}

void ZevGuajiSliverRewards(ZevHttpWrapper& facade, bool isFirst, CityDefenceAnswer<XiehcengResp> onFinished,
                           CityDefenceAction onError)
{
    auto req = MakeRef<XiehcengReq>();
    // The flag crosses under another name: isFirst goes out unchanged as isTrue, so a call with
    // true sends true.
    req->isTrue = isFirst;
    facade.ZevHttpRequest(Requests::GuajiSliverRewards, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevDefenceCityFightEnd(ZevHttpWrapper& facade, Ref<ShouchengBattleEndReq> end,
                            CityDefenceAnswer<ShouchengBattleEndResp> onFinished, CityDefenceAction onError)
{
    facade.ZevHttpRequest(Requests::DefenceCityFightEnd, std::move(end), std::move(onFinished), std::move(onError));
}
} // namespace zev
