#pragma once

#include "protocol/message_fwd.h"

#include <string_view>

namespace zev
{
struct WuJiangBase;
struct ZevPackageItemInfo;
struct ZevPlayerInfo;
struct ZevSysInfo;
struct ZevYaoShuiItem;

/// What a destiny's level-up test reads of the facade: the rule record's top destiny level and the
/// general cache's look-up. The facade fills it; tests use a stand-in.
class DestinyCheckSource
{
public:
    virtual ~DestinyCheckSource() = default;
    [[nodiscard]] virtual int32_t destinyMaxLevel() const = 0;
    /// Null when the cache holds no general of that name.
    [[nodiscard]] virtual Ref<WuJiangBase> ZevGetWuJiang(std::string_view name) const = 0;
};

/// What the general records' growth checks and fight power read beyond the record itself: the player and
/// rule records, the campaign progress, the inventory, the held fight souls, the potions, table cells and
/// the one function that turns a base fight into the shown one. The facade fills it over its caches (the
/// records sit below the layers that hold those); tests use a stand-in. Main thread only.
class WuJiangStateSource : public DestinyCheckSource
{
public:
    /// Null before the first main data.
    [[nodiscard]] virtual Ref<zev::ZevPlayerInfo> ZevPlayerInfo() const = 0;
    /// Null before the first main data.
    [[nodiscard]] virtual Ref<zev::ZevSysInfo> ZevSysInfo() const = 0;
    /// The current campaign stage id: chapter index x 10 + stage index - 11.
    [[nodiscard]] virtual int32_t CurrentLevelId() const = 0;
    /// The inventory stack of that id, or null.
    [[nodiscard]] virtual Ref<ZevPackageItemInfo> ZevGetPackageItem(const Text& itemId) const = 0;
    /// Whether a held fight soul has a type from 1 to 5 that is not among `equipedSoulTypes`.
    [[nodiscard]] virtual bool ZevExistCanEquipFightSoul(const List<int32_t>& equipedSoulTypes) const = 0;
    /// The experience potions the player can use.
    [[nodiscard]] virtual List<Ref<ZevYaoShuiItem>> ZevGetYaoShuis() const = 0;
    /// One cell of a static table; empty when the table, the row or the column is missing.
    [[nodiscard]] virtual Text GetItem(std::string_view tblName, const Text& key, std::string_view colName) const = 0;
    /// The row key of the equipment break-up materials of a general at a break level.
    [[nodiscard]] virtual Text BreakUpMatKey(const Text& wuJiangName, int32_t breakLevel) const = 0;
    /// The row key of a skill's break-up material.
    [[nodiscard]] virtual Text SkillUpMatKey(const Text& wuJiangName, int32_t skillType, int32_t breakLevel) const = 0;
    /// The shown fight power of a general from the server's base value and extra fight-power percentage
    /// points, without a 32-bit cap.
    [[nodiscard]] virtual int64_t ZevgetLongFight(const Text& wuJiang, int32_t oldFight,
                                                  float factionSkillFightRate) const = 0;
    /// The same, saturated to 32 bits (what lists sort and sum by).
    [[nodiscard]] virtual int32_t ZevgetFight(const Text& wuJiang, int32_t oldFight,
                                              float factionSkillFightRate) const = 0;
};
} // namespace zev
