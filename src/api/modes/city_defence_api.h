#pragma once

// The city defence screens' requests through the facade; replies go to the caller unchanged. Main thread only.

#include "core/ref.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ShouChengEnterSceneReq;
struct ShouChengEnterSceneRes;
struct ShouchengBattleEndReq;
struct ShouchengBattleEndResp;
struct ShouchengLevelData;
struct ShouchengPlayerData;
struct XiehcengResp;

using CityDefenceAction = std::function<void()>;
template <class T> using CityDefenceAnswer = std::function<void(const Ref<T>&)>;

void ZevEnterDefenceCityUi(ZevHttpWrapper& facade, Ref<ShouChengEnterSceneReq> req,
                           CityDefenceAnswer<ShouChengEnterSceneRes> onFinished, CityDefenceAction onError);
void ZevUpdateDefenceCityWuJiangLevel(ZevHttpWrapper& facade, Ref<ShouchengLevelData> level,
                                      CityDefenceAnswer<ShouchengPlayerData> onFinished, CityDefenceAction onError);
/// The periodic silver: silent and never replayed, as it repeats on its own.
void ZevGuajiSliverRewards(ZevHttpWrapper& facade, bool isFirst, CityDefenceAnswer<XiehcengResp> onFinished,
                           CityDefenceAction onError);
void ZevDefenceCityFightEnd(ZevHttpWrapper& facade, Ref<ShouchengBattleEndReq> end,
                            CityDefenceAnswer<ShouchengBattleEndResp> onFinished, CityDefenceAction onError);
} // namespace zev
