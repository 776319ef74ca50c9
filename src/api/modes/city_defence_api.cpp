#include "api/modes/city_defence_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/challenge.h"

#include <utility>

namespace zev
{
void ZevEnterDefenceCityUi(ZevHttpWrapper& facade, Ref<ShouChengEnterSceneReq> req,
                           CityDefenceAnswer<ShouChengEnterSceneRes> onFinished, CityDefenceAction onError)
{
    facade.ZevHttpRequest<ShouChengEnterSceneReq, ShouChengEnterSceneRes>(
        Text(RequestName::EnterDefenceCityUi), std::move(req), std::move(onFinished), std::move(onError));
}

void ZevUpdateDefenceCityWuJiangLevel(ZevHttpWrapper& facade, Ref<ShouchengLevelData> level,
                                      CityDefenceAnswer<ShouchengPlayerData> onFinished, CityDefenceAction onError)
{
    facade.ZevHttpRequest<ShouchengLevelData, ShouchengPlayerData>(
        Text(RequestName::UpdateDefenceCityWuJiangLevel), std::move(level), std::move(onFinished), std::move(onError));
}

void ZevGuajiSliverRewards(ZevHttpWrapper& facade, bool isFirst, CityDefenceAnswer<XiehcengResp> onFinished,
                           CityDefenceAction onError)
{
    auto req = MakeRef<XiehcengReq>();
    req->isTrue = isFirst;
    facade.ZevHttpRequest<XiehcengReq, XiehcengResp>(Text(RequestName::GuajiSliverRewards), std::move(req),
                                                     std::move(onFinished), std::move(onError),
                                                     RequestFlags{.showLoading = false, .retry = false});
}

void ZevDefenceCityFightEnd(ZevHttpWrapper& facade, Ref<ShouchengBattleEndReq> end,
                            CityDefenceAnswer<ShouchengBattleEndResp> onFinished, CityDefenceAction onError)
{
    facade.ZevHttpRequest<ShouchengBattleEndReq, ShouchengBattleEndResp>(
        Text(RequestName::DefenceCityFightEnd), std::move(end), std::move(onFinished), std::move(onError));
}
} // namespace zev
