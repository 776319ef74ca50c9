#pragma once

// Fight souls through the facade: equipping, feeding and unloading them (each reply folded into the general's
// detail and the fight-soul cache before the caller sees it), and the counts the soul windows read. Main thread
// only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class ZevHttpWrapper;
struct FightSoulItem;

/// "EquipFightSoul": the detail and the cache's whole list from the reply, then `success`.
void ZevEquipFightSoul(ZevHttpWrapper& facade, const Text& name, int32_t pos, int32_t soulId,
                       std::function<void(bool)> onFinished, std::function<void()> onError);
/// "UnloadFightSoul": folded only on success.
void ZevUnloadFightSoul(ZevHttpWrapper& facade, const Text& name, int32_t pos, std::function<void(bool)> onFinished,
                        std::function<void()> onError);
/// "autoEatFightSoulExp": folded only on success; answers success, level-up and the fed souls.
void ZevautoEatFightSoulExp(ZevHttpWrapper& facade, const Text& name, int32_t pos,
                            std::function<void(bool, bool, const List<Ref<FightSoulItem>>&)> onFinished,
                            std::function<void()> onError);
/// "EatFightSoulExp": folded only on success; answers success, level-up and the fed soul.
void ZeveatFightSoulExp(ZevHttpWrapper& facade, const Text& name, int32_t pos, int32_t star,
                        std::function<void(bool, bool, const Ref<FightSoulItem>&)> onFinished,
                        std::function<void()> onError);
/// "EatFightSoul": a null id list is sent empty; the eaten souls leave the cache.
void ZeveatFightSoul(ZevHttpWrapper& facade, const Text& name, int32_t pos, const List<int32_t>& eatSoulIds,
                     std::function<void(bool, bool)> onFinished, std::function<void()> onError);
void ZevequipFightSoulOne(ZevHttpWrapper& facade, const Text& name, std::function<void(bool)> onFinished,
                          std::function<void()> onError);
void ZevunloadFightSoulOne(ZevHttpWrapper& facade, const Text& name, std::function<void(bool)> onFinished,
                           std::function<void()> onError);
/// Sorts the cache as the soul windows show it and answers its souls in that order.
[[nodiscard]] std::vector<Ref<FightSoulItem>> ZevcheckFightSouls(ZevHttpWrapper& facade);
/// The bag's count: feeding souls are not counted.
[[nodiscard]] int32_t ZevZevFightSoulCount(const ZevHttpWrapper& facade);
/// The cached souls of that type, star and sub-type, feeding souls included.
[[nodiscard]] int32_t ZevZevFightSoulCount(const ZevHttpWrapper& facade, int32_t type, int32_t star, int32_t subType);
/// Whether a cached slot soul has a type (1 to 5) not among those equipped.
[[nodiscard]] bool ZevExistCanEquipFightSoul(const ZevHttpWrapper& facade, const List<int32_t>& equipedTypes);
} // namespace zev
