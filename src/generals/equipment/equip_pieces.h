#pragma once

#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevEquipAttrDetail;
struct ZevEquipment;
struct ZevUseMaterial;
struct ZevWuJiang;

/// The three pieces every general carries; any other number is read as the accessory.
namespace EquipType
{
constexpr int32_t Weapon = 0;
constexpr int32_t Cloth = 1;
constexpr int32_t Accessory = 2;
} // namespace EquipType

/// One piece of a general with what its next steps need, read from the general's record.
struct EquipPiece
{
    Ref<ZevEquipment> equip;
    Ref<ZevUseMaterial> mat1;
    Ref<ZevUseMaterial> mat2;
    Ref<ZevEquipAttrDetail> nextBreakup; ///< the attributes after the next break-up
    Ref<ZevEquipAttrDetail> nextLevel;   ///< the attributes after one more level
    int32_t nextBreakupLevel = 0;        ///< the general level the next break-up needs
    Text id;                             ///< the row of table "equip": the weapon's model, else the item name
    Text nextId;                         ///< the row after the next break-up (the weapon changes its model)
};

[[nodiscard]] EquipPiece ZevPiece(const ZevWuJiang& wuJiang, int32_t equipType);

/// Aggregates over the three pieces (0 for a record without pieces).
[[nodiscard]] int32_t ZevAllEquipBreakLevel(const ZevWuJiang& wuJiang);
[[nodiscard]] int32_t ZevAllNextBreakUpLevel(const ZevWuJiang& wuJiang);
[[nodiscard]] int32_t ZevCheckAllEquipLevel(const ZevWuJiang& wuJiang);
/// The cheapest next level of the three: the one silver check of "all pieces" asks for it.
[[nodiscard]] int32_t ZevCheckAllNextMoney(const ZevWuJiang& wuJiang);

/// A single or automatic level-up of one piece failed: statuses 0, 6, 7 and 8; every other one succeeded.
[[nodiscard]] bool IsEquipLevelupFailure(int32_t status);
[[nodiscard]] std::string EquipLevelupStatusKey(int32_t status);

/// The growth checks of one piece, on the facade's player, rules, stage and inventory.
/// Level-up: the unlock, the stage, a level below the general's and the silver.
[[nodiscard]] bool CanLevelUpPiece(const ZevWuJiang& wuJiang, const EquipPiece& piece);
/// Break-up: the unlock, the stage, both materials held, below the top break level, not above the general's
/// break level, and the general at the level the break-up needs.
[[nodiscard]] bool CanBreakupPiece(const ZevWuJiang& wuJiang, const EquipPiece& piece);
} // namespace zev
