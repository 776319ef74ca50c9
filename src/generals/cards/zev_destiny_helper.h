#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace zev
{
struct ZevDestiny;

/// The destinies of the player's generals, grouped by the general that owns them, and the one place where
/// a general's shown fight power is derived from the server's base value. Static; it reads the facade's
/// rule record (`destinyItems`), general cache, guild technologies and team fight factor. The grouping is
/// built on first use from `ZevSysInfo::destinyItems` and holds those very records, so a destiny raised in
/// place is seen without a rebuild; the facade's reset drops it (through its hook), and it never outlives
/// the Engine it was built under. Main thread only.
class ZevDestinyHelper final
{
public:
    using DestinyMap = std::unordered_map<Text, List<Ref<ZevDestiny>>>;

    /// The grouping, built first when absent.
    [[nodiscard]] static const DestinyMap& Dic();
    static void Clear();
    static void UpdateDestinies(DestinyMap dicMap);

    /// The destinies the named general owns: with `allCollected` false the stored list itself (callers may
    /// sort it in place), else a new list of those whose members are all owned, in stored order. A new empty
    /// list for an unknown name.
    [[nodiscard]] static List<Ref<ZevDestiny>> ZevGetDestinies(const Text& wuJiangName, bool allCollected);
    /// Every collected destiny of the rule record that names the general among its members, in record order.
    [[nodiscard]] static List<Ref<ZevDestiny>> ZevGetUnlockedWujiangDestinies(const Text& wuJiang);
    /// The same for several generals, each destiny (by `id`) once.
    [[nodiscard]] static List<Ref<ZevDestiny>> ZevGetUnlockedDestinies(const List<Text>& wuJiangs);
    /// Opens "ui_win_destinyunlock" with the bonds the given generals complete, each member group once;
    /// nothing when they complete none.
    static void ZevShowUnlockedDestines(const List<Text>& wuJiangs);
    /// The bonds to show for newly completed destinies: each member group once, first record first.
    [[nodiscard]] static List<Ref<ZevDestiny>> UnlockedBonds(const List<Text>& wuJiangs);

    /// The shown fight power: the caller's rate plus the collected destinies' and the guild technologies'
    /// fight points, times the team factor. Saturated to 32 bits.
    [[nodiscard]] static int32_t ZevgetFight(const Text& wuJiang, int32_t oldFight, float factionSkillFightRate);
    /// The same without the 32-bit cap.
    [[nodiscard]] static int64_t ZevgetLongFight(const Text& wuJiang, int32_t oldFight, float factionSkillFightRate);
    /// The fight arithmetic alone: (rate + 100) x (oldFight x (team + 1)) / 100 in double precision, with the
    /// team factor rounded to 5 decimals half to even.
    [[nodiscard]] static double FightValue(float rate, int32_t oldFight, float teamFightSum);
    [[nodiscard]] static int32_t SaturateFight(double value);
    [[nodiscard]] static int64_t SaturateLongFight(double value);

    /// Binds the facade's reset and fight hooks to this helper.
    static void RegisterHooks();

private:
    static float FightRate(const Text& wuJiang, float factionSkillFightRate);

    inline static std::shared_ptr<DestinyMap> dic; // absent until first use
};
} // namespace zev
