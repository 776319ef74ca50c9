#pragma once

#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <string_view>

namespace zev
{
struct ZevHorseBase;
struct ZevHorseSoul;

/// The kinds of inventory item (`ZevPackageItemInfo::itemType`).
enum class ZevEItemType : int32_t
{
    BOX = 0,
    CANNOTUSE = 1,
    TILI = 2,
    JINGYAN = 3,
    CAILIAO = 4,
    JIANGHUN = 5,
    LOOKFOR = 6,
    JIANGLING = 7,
    Horse = 8,
    HorseSoul = 9,
    HorseTalent = 10,
};

/// The pages of the inventory's bottom bar.
enum class ZevEPackageType : int32_t
{
    Package = 0,
    Horse = 1,
};

/// One entry of the horse bag: a horse, or a stack of pieces of one horse; a default entry is an empty slot.
struct ZevHorsePackageItem final
{
    bool isHorse = false;
    int32_t horseId = 0;
    Text horseName;
    int32_t star = 0;
    int32_t level = 0;
    int32_t count = 0;     ///< owned pieces
    int32_t needCount = 0; ///< pieces needed for one horse

    /// Copies all seven fields; nothing from none.
    void CopyFrom(const Ref<ZevHorsePackageItem>& other);
    /// A horse's entry (its counts stay 0); none for none.
    [[nodiscard]] static Ref<ZevHorsePackageItem> transHorse(const Ref<ZevHorseBase>& horse);
    /// A stack's entry, its star the horse's "color" in table "horse"; none for none.
    [[nodiscard]] static Ref<ZevHorsePackageItem> transHorseSoul(const Ref<ZevHorseSoul>& soul);
};

/// Item ids used across the game.
struct ConsumeGoodItems final
{
    static constexpr std::string_view saodangling = "item_xiaohao_saodangling"; ///< the sweep token
    static constexpr std::string_view inheritStone = "inherite_stone";          ///< never sold
};

/// Case-sensitive prefix test of an item id.
[[nodiscard]] inline bool HasPrefix(const Text& itemId, std::string_view prefix)
{
    return itemId.view().starts_with(prefix);
}
} // namespace zev
