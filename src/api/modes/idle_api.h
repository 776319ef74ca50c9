#pragma once

// The idle campaign screens' requests through the facade; replies go to the caller unchanged. Main thread only.

#include "core/ref.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct GuajiBossBattleEndReq;
struct GuajiBossBattleEndResp;
struct GuajiPlayerInfo;
struct GuajiResp;
struct LevelData;
struct PlayerData;

using IdleAction = std::function<void()>;
template <class T> using IdleAnswer = std::function<void(const Ref<T>&)>;

/// Enters the idle stage with the line-up the player keeps.
void ZevEnterGuanQia(ZevHttpWrapper& facade, Ref<GuajiPlayerInfo> lineUp, IdleAnswer<GuajiResp> onFinished,
                     IdleAction onError);
/// Raises a general of the idle line-up.
void ZevGuajiWuJiangLevelUp(ZevHttpWrapper& facade, Ref<LevelData> level, IdleAnswer<PlayerData> onFinished,
                            IdleAction onError);
/// The development button's fixed line-up.
void ZevGuanQiaDebugData(ZevHttpWrapper& facade, Ref<GuajiPlayerInfo> lineUp, IdleAnswer<PlayerData> onFinished,
                         IdleAction onError);
/// The end of the idle boss fight.
void ZevGuajiBossFightEnd(ZevHttpWrapper& facade, Ref<GuajiBossBattleEndReq> end,
                          IdleAnswer<GuajiBossBattleEndResp> onFinished, IdleAction onError);
} // namespace zev
