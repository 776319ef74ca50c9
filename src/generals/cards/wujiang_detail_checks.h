#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <string>

namespace zev
{
class WuJiangStateSource;
struct ExclusiveWeaponsAttributeResp;
struct ZevDestiny;
struct ZevWuJiang;
struct ZevYaoShuiItem;

/// The three ways the detail window levels a general: one tapped potion, one level, or as far as the
/// held potions go. Their gates differ on purpose (see LevelupRefusal).
enum class LevelupPath
{
    Single,
    OneLevel,
    Auto,
};

/// The localization key of a level-up reply's status ("wuJiangLevelupStatus_" and the number).
[[nodiscard]] std::string LevelupStatusKey(int32_t status);

/// The refusal key of a level-up before any request, or "" when it may be sent. In order: no potion held,
/// the player's level rule, then the top level. A single potion lets a general pass the player's level
/// while both are at most 9; the one-level and automatic paths never let it pass.
[[nodiscard]] std::string LevelupRefusal(LevelupPath path, bool potionHeld, int32_t playerLevel, int32_t wuJiangLevel,
                                         int32_t maxWuJiangLevel);

/// The growth checks of the detail window on one general's full record; every read goes through the
/// source (player, rules, stage, inventory, caches). A missing record or rule answers false.
class WuJiangDetailChecks final
{
public:
    explicit WuJiangDetailChecks(const WuJiangStateSource& source) : source(source) {}

    /// Player level at least `level` and stage id at least `stageId` (level tested first).
    [[nodiscard]] bool Unlocked(int32_t level, int32_t stageId) const;
    /// The first potion of the list held with a count above 0, or null.
    [[nodiscard]] Ref<ZevYaoShuiItem> HeldYaoShui(const List<Ref<ZevYaoShuiItem>>& yaoshuis) const;
    [[nodiscard]] bool IsHeld(const Text& itemId) const;
    [[nodiscard]] int32_t HeldCount(const Text& itemId) const;

    [[nodiscard]] bool CanLevelupWuJiang(const ZevWuJiang& wuJiang, const List<Ref<ZevYaoShuiItem>>& yaoshuis) const;
    [[nodiscard]] bool CanStarupWuJiang(const ZevWuJiang& wuJiang) const;
    [[nodiscard]] bool CanAwakeWuJiang(const ZevWuJiang& wuJiang) const;
    /// Held battle-spirit potions times their points.
    [[nodiscard]] int32_t UseKillItemGetKillNum(const List<Ref<ZevYaoShuiItem>>& killItems) const;
    [[nodiscard]] bool CanKillLevelUp(const ZevWuJiang& wuJiang, const List<Ref<ZevYaoShuiItem>>& killItems) const;
    /// The horse dot: a player level above the fight-soul level (not equal), the stage, and no horse.
    [[nodiscard]] bool HorseHint(const ZevWuJiang& wuJiang) const;
    [[nodiscard]] bool CanEatFightSoul(const ZevWuJiang& wuJiang) const;
    [[nodiscard]] bool CanExclusiveWeapon(const ZevWuJiang& wuJiang,
                                          const ExclusiveWeaponsAttributeResp* weapons) const;
    /// One of the three pieces can break up, or one can level up.
    [[nodiscard]] bool EquipHint(const ZevWuJiang& wuJiang) const;
    [[nodiscard]] bool SkillHint(const ZevWuJiang& wuJiang) const;
    /// A technique breaks up; else an active one below its top holds its research material; else an
    /// inactive one's book is held.
    [[nodiscard]] bool BookCanResearch(const ZevWuJiang& wuJiang) const;
    /// One of the general's completed destinies can level up.
    [[nodiscard]] bool CanDestinyLevelUp(const List<Ref<ZevDestiny>>& collected) const;

private:
    const WuJiangStateSource& source;
};
} // namespace zev
