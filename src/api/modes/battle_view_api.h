#pragma once

// The battle screen's own ends through the facade: a cross-server fight's series and single ends and a legion
// war fight's end. Each is the generic request with encipher, decipher, busy indicator and retry on; nothing is
// folded into the caches (the screen shows what comes back). Main thread only.

#include "core/ref.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevBattleResp;
struct ZevCrossPvpAllBattleEndReq;
struct ZevCrossPvpBattleEndReq;
struct ZevCrossPvpBattleEndResp;
struct ZevLegionWarBattleEndReq;
struct ZevLegionWarBattleEndResp;

template <class T> using BattleViewReply = std::function<void(const Ref<T>&)>;

/// "CrossPvpAllBattleEnd": the series is over.
void ZevCrossPvpAllBattleEnd(ZevHttpWrapper& facade, Ref<ZevCrossPvpAllBattleEndReq> req,
                             BattleViewReply<ZevCrossPvpBattleEndResp> onFinished, std::function<void()> onError);
/// "CrossPvpBattleEnd": one fight of the series ended; the reply is the next fight.
void ZevCrossPvpBattleEnd(ZevHttpWrapper& facade, Ref<ZevCrossPvpBattleEndReq> req,
                          BattleViewReply<ZevBattleResp> onFinished, std::function<void()> onError);
/// "LegionWarBattleEnd".
void ZevLegionWarBattleEnd(ZevHttpWrapper& facade, Ref<ZevLegionWarBattleEndReq> req,
                           BattleViewReply<ZevLegionWarBattleEndResp> onFinished, std::function<void()> onError);
} // namespace zev
