/*
 * Starts the server requests for a general's equipment, book techniques and mount, as free
 * functions over one facade. Each takes the facade, the values to send, if it has some, and two
 * callbacks. `onFinished` gets the part of the answer a caller needs: a status number, an inner
 * result, a list or a whole message. The reply types are only declared here, so code that reads
 * one must include its message header.
 */
#pragma once

// What a general carries, through the facade: the equipment pieces, the mount's talents and the book techniques,
// each reply folded into the general cache and the player record before the caller sees it. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevBookTechIntensifyResp;
struct ZevBookTechResearchResp;
struct ZevBookTechResearchResult;
struct ZevEquipAutoLevelupResp;
struct ZevHorseTalentCustomGetResp;
struct ZevHorseTalentRefreshResp;
struct ZevHorseTalentRefreshSureResp;
struct ZevInitHorseResp;

/// The level-ups go out with retry off; the breakups, book techniques and mount talents may be replayed.
void ZevLevelupEquip(ZevHttpWrapper& facade, const Text& owner, int32_t level, int32_t equipType,
                     std::function<void(int32_t)> onFinished, std::function<void()> onError);
// The level comes before the type here, while `ZevEquipBreakup` takes the type first. Both are
// `int32_t`, so swapped arguments still compile.
void ZevAutoLevelupEquip(ZevHttpWrapper& facade, const Text& owner, int32_t level, int32_t equipType,
                         std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished,
                         std::function<void()> onError);
// Covers the whole set, so the type and level fields of the request go out as 0.
void ZevAllLevelupEquip(ZevHttpWrapper& facade, const Text& owner,
                        std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished,
                        std::function<void()> onError);
void ZevAutoLevelupAllEquip(ZevHttpWrapper& facade, const Text& owner,
                            std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> onFinished,
                            std::function<void()> onError);
void ZevEquipBreakup(ZevHttpWrapper& facade, const Text& owner, int32_t equipType, int32_t breakLevel,
                     std::function<void(int32_t)> onFinished, std::function<void()> onError);
void ZevAllEquipBreakup(ZevHttpWrapper& facade, const Text& owner, std::function<void(int32_t)> onFinished,
                        std::function<void()> onError);
void ZevBookTechResearch(ZevHttpWrapper& facade, const Text& name, const Text& techType, int32_t researchType,
                         std::function<void(const Ref<ZevBookTechResearchResp>&)> onFinished,
                         std::function<void()> onError);
// Sends the single-research request nested with `count`. The callback gets the result list alone;
// the general, player and stacks that come with it are folded.
void ZevBookTechResearchTen(ZevHttpWrapper& facade, const Text& name, const Text& techType, int32_t researchType,
                            int32_t count, std::function<void(const List<Ref<ZevBookTechResearchResult>>&)> onFinished,
                            std::function<void()> onError);
// Goes out as "BookTechIntensify", with the level as the first field and the name as the last.
void ZevBookBreakUp(ZevHttpWrapper& facade, const Text& name, const Text& bookType, int32_t level,
                    std::function<void(const Ref<ZevBookTechIntensifyResp>&)> onFinished,
                    std::function<void()> onError);
// Each entry of `lockTalentIds` becomes its own repeated field, in list order.
void ZevRefreshHorseTalent(ZevHttpWrapper& facade, const Text& name, const List<int32_t>& lockTalentIds,
                           int32_t refreshCount, std::function<void(const Ref<ZevHorseTalentRefreshResp>&)> onFinished,
                           std::function<void()> onError);
// Here the id comes before the name, unlike in the calls above.
void ZevSureGetHorseTalent(ZevHttpWrapper& facade, int32_t talentResultId, const Text& name,
                           std::function<void(const Ref<ZevHorseTalentRefreshSureResp>&)> onFinished,
                           std::function<void()> onError);
void ZevGetCustomHorseTalent(ZevHttpWrapper& facade, const Text& horseCustomBoxId,
                             std::function<void(const Ref<ZevHorseTalentCustomGetResp>&)> onFinished,
                             std::function<void()> onError);
/// "UpdateHorses": folds nothing; answers the reply's mount.
void ZevUpdateHorses(ZevHttpWrapper& facade, std::function<void(const Ref<ZevInitHorseResp>&)> onFinished,
                     std::function<void()> onError);
} // namespace zev
