#pragma once

// Gaining generals and souls through the facade: the look-for draws, the soul and horse hunts, summoning, the
// limited-time general, the tavern and the yin-yang bagua fostering. The look-for, hunt, gift and summon states
// answer at once from what the main sync holds; each draw's reply is folded into the caches before the caller sees
// it. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct TavernItem;
struct TavernRefreshResp;
struct WuJiangBase;
struct ZevBaGuaLevelUpResp;
struct ZevBaGuaYinYangInitResp;
struct ZevBuyTavernCountResp;
struct ZevHuntHorseInitResp;
struct ZevHuntHorseResp;
struct ZevHuntSoulInitResp;
struct ZevHuntSoulResp;
struct ZevLimitWuJiangResp;
struct ZevLookForGiftResp;
struct ZevLookForInitResp;
struct ZevLookForResp;
struct ZevRewardLimitWuJiangResp;
struct ZevRewardTavernResp;
struct ZevStartLimitWuJiangResp;
struct ZevTavernInviteResp;

void InitLookFor(ZevHttpWrapper& facade, std::function<void(const Ref<ZevLookForInitResp>&)> onFinished,
                 std::function<void()> onError);
/// "DoLookFor": the look-for state, player, generals, stacks and the gold draw count, then the draw itself.
void DoLookFor(ZevHttpWrapper& facade, int32_t count, bool isSilver,
               std::function<void(const Ref<ZevLookForResp>&)> onFinished, std::function<void()> onError);
void ZevInitLookForGift(ZevHttpWrapper& facade, std::function<void(const Ref<ZevLookForGiftResp>&)> onFinished,
                        std::function<void()> onError);
void DoHuntSoul(ZevHttpWrapper& facade, int32_t count, std::function<void(const Ref<ZevHuntSoulResp>&)> onFinished,
                std::function<void()> onError);
void DoHuntHorse(ZevHttpWrapper& facade, int32_t count, std::function<void(const Ref<ZevHuntHorseResp>&)> onFinished,
                 std::function<void()> onError);
void ZevInitHuntSoulResp(ZevHttpWrapper& facade, std::function<void(const Ref<ZevHuntSoulInitResp>&)> onFinished);
void ZevInitHuntHorseResp(ZevHttpWrapper& facade, std::function<void(const Ref<ZevHuntHorseInitResp>&)> onFinished);
void ZevInitSummon(ZevHttpWrapper& facade, std::function<void(const List<Ref<WuJiangBase>>&)> onFinished,
                   std::function<void()> onError);
void ZevSummonWuJiang(ZevHttpWrapper& facade, const Text& name, std::function<void(bool)> onFinished,
                      std::function<void()> onError);
/// "InitLimitWuJiang" (no replay): answers the cached state the reply was merged into.
void ZevInitLimitWuJiang(ZevHttpWrapper& facade, std::function<void(const Ref<ZevLimitWuJiangResp>&)> onFinished,
                         std::function<void()> onError);
/// "StartLimitWuJiang" (no replay): folded, then message 134 before the caller sees the reply.
void ZevStartLimitWuJiang(ZevHttpWrapper& facade, bool isOne,
                          std::function<void(const Ref<ZevStartLimitWuJiangResp>&)> onFinished,
                          std::function<void()> onError);
void ZevRewardLimitWuJiang(ZevHttpWrapper& facade, int32_t limitWuJiangCount,
                           std::function<void(const Ref<ZevRewardLimitWuJiangResp>&)> onFinished,
                           std::function<void()> onError);
void ZevInitTavernInvite(ZevHttpWrapper& facade, std::function<void(const Ref<ZevTavernInviteResp>&)> onFinished,
                         std::function<void()> onError);
void ZevRefreshTavern(ZevHttpWrapper& facade, const Text& typeId,
                      std::function<void(const Ref<TavernRefreshResp>&)> onFinished, std::function<void()> onError);
/// "jiuGuanTalk": a talk of event 5 also merges the talked general's detail from the reply's tavern.
void ZevTavernTalk(ZevHttpWrapper& facade, const Ref<TavernItem>& item,
                   std::function<void(const Ref<ZevRewardTavernResp>&)> onFinished, std::function<void()> onError);
void ZevBuyTavernChatCount(ZevHttpWrapper& facade, std::function<void(const Ref<ZevBuyTavernCountResp>&)> onFinished,
                           std::function<void()> onError);
void ZevInitBaGuaYinYang(ZevHttpWrapper& facade, std::function<void(const Ref<ZevBaGuaYinYangInitResp>&)> onFinished,
                         std::function<void()> onError);
void ZevLevelUpBaGua(ZevHttpWrapper& facade, int32_t id, const Text& yaoshuiName, int32_t level,
                     std::function<void(const Ref<ZevBaGuaLevelUpResp>&)> onFinished, std::function<void()> onError);
void ZevLevelUpBaGuaOnce(ZevHttpWrapper& facade, int32_t id,
                         std::function<void(const Ref<ZevBaGuaLevelUpResp>&)> onFinished,
                         std::function<void()> onError);
void ZevLevelUpBaGuaAuto(ZevHttpWrapper& facade, int32_t id,
                         std::function<void(const Ref<ZevBaGuaLevelUpResp>&)> onFinished,
                         std::function<void()> onError);
/// The owned generals, in cache order.
[[nodiscard]] List<Ref<WuJiangBase>> ZevGetSummonWuJiangs(const ZevHttpWrapper& facade);
/// Whether a general not yet owned has the souls his summoning asks.
[[nodiscard]] bool ZevCanSummonWuJiang(const ZevHttpWrapper& facade);
} // namespace zev
