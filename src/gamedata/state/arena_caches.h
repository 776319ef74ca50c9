#pragma once

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>
#include <vector>

namespace zev
{
struct FightSoulItem;
struct ZevFormation;
struct ZevPVPInfo;
struct ZevRewardRecord;
struct ZevWangZheInfo;
struct ZevWangZhePB;

/// The arena: its state, the defence formation and the rank rewards. Main thread only.
class ZevPVPCache final
{
public:
    ZevPVPCache();

    const Ref<ZevPVPInfo> pvpInfo;
    List<Ref<ZevRewardRecord>> rewards = List<Ref<ZevRewardRecord>>::New();

    Ref<ZevPVPInfo> ZevUpdatePvpInfo(const Ref<ZevPVPInfo>& info);
    void ZevUpdateFormation(const Ref<ZevFormation>& formation);
    void ZevAddRewardRecords(const List<Ref<ZevRewardRecord>>& given);
    void Clear();
};

/// The king mode and its formations; it has no reset step. Main thread only.
class ZevWangZheCache final
{
public:
    ZevWangZheCache();

    const Ref<ZevWangZhePB> wangZheInfo;

    void ZevUpdateInfo(const Ref<ZevWangZhePB>& info);
    void ZevUpdateInfo(const Ref<ZevWangZheInfo>& info);
    void ZevUpdateRank(int32_t rank);
    void ZevUpdateFormation(const List<Ref<ZevFormation>>& formations);
};

/// The player's fight souls. Main thread only.
class ZevFightSoulCache final
{
public:
    List<Ref<FightSoulItem>> soulItems = List<Ref<FightSoulItem>>::New();

    /// The souls that are not of type 6.
    [[nodiscard]] int32_t Zevsize() const;
    /// Sorts the cache for the soul windows: type 6 first, then higher star, higher level, smaller exp.
    std::vector<Ref<FightSoulItem>> ZevgetFightSoulItems();
    [[nodiscard]] Ref<FightSoulItem> ZevfindFightSoul(int32_t id) const;
    void ZevUpdateFightSoul(const Ref<FightSoulItem>& soulItem);
    void ZevUpdateFightSouls(const List<Ref<FightSoulItem>>& souls);
    /// Removes the last soul of that id.
    void ZevremoveFightSoul(int32_t id);
    void Zevclear();
};
} // namespace zev
