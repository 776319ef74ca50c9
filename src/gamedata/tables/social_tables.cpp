/*
 * Static getters that each turn a row key and a fixed column name into one cell lookup and hold no
 * row data themselves. Overloads taking an int32_t convert it with RowKey and then read the same
 * column as their Text counterparts, so a renamed column has to be changed in both. Text getters
 * pass the cell on unchanged; a few others compute from it, such as a flag, a product or a vector.
 */
#include "gamedata/tables/social_tables.h"

#include "core/parse.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/row_record_support.h"

namespace zev
{
using detail::Cell;
using detail::FloatCell;
using detail::IntCell;
using detail::RowKey;

Text ZevLegionTechTbl::getUpIcon(int32_t techType)
{
    return Cell(tblName, RowKey(techType), "upicon");
}

Text ZevLegionTechTbl::getTechName(int32_t techType)
{
    return Cell(tblName, RowKey(techType), "techname");
}

Text ZevLegionTechTbl::getDesc(int32_t techType)
{
    return Cell(tblName, RowKey(techType), "desc");
}

int32_t ZevLegionTechTbl::getFrame(int32_t techType)
{
    return IntCell(tblName, RowKey(techType), "frame");
}

bool ZevLegionTechTbl::getShowPercent(int32_t techType)
{
    // Compares with 1 instead of testing for non-zero, so a cell of 2 counts as false.
    return IntCell(tblName, RowKey(techType), "showpercent") == 1;
}

float ZevLegionTechTbl::getAddFight(int32_t techType, int32_t level)
{
    return static_cast<float>(level) * FloatCell(tblName, RowKey(techType), "fightPerLevel");
}

// Reads from a table the caller already holds instead of looking it up by name. A null table or an
// empty key gives a per-level value of 0, hence a result of 0, without touching the table.
float ZevLegionTechTbl::getAddFight(const IResTable* table, const Text& techType, int32_t level)
{
    // Built on the first call and reused, so repeated calls do not construct the column name
    // again.
    static const Text column("fightPerLevel");
    const float perLevel = table && !techType.IsNullOrEmpty() ? ParseFloatOr(table->Get(techType, column), 0) : 0;
    return static_cast<float>(level) * perLevel;
}

Text ZevLegionTechTbl::getUpIcon(const Text& techType)
{
    return Cell(tblName, techType, "upicon");
}

Text ZevLegionTechTbl::getTechName(const Text& techType)
{
    return Cell(tblName, techType, "techname");
}

Text ZevLegionTechTbl::getDesc(const Text& techType)
{
    return Cell(tblName, techType, "desc");
}

int32_t ZevLegionTechTbl::getFrame(const Text& techType)
{
    return IntCell(tblName, techType, "frame");
}

bool ZevLegionTechTbl::getShowPercent(const Text& techType)
{
    return IntCell(tblName, techType, "showpercent") == 1;
}

Text ZevLegionTechTbl::getAtlas(const Text& techType)
{
    return Cell(tblName, techType, "atlas");
}

Text ZevLegionTechTbl::getIcon(const Text& techType)
{
    return Cell(tblName, techType, "icon");
}

Text ZevLegionBossTbl::getTitle(int32_t id)
{
    return Cell(tblName, RowKey(id), "title");
}

int32_t ZevLegionBossTbl::getBreakLevel(int32_t id)
{
    return IntCell(tblName, RowKey(id), "breakLevel");
}

int32_t ZevLegionBossTbl::getStar(int32_t id)
{
    return IntCell(tblName, RowKey(id), "star");
}

int32_t ZevLegionBossTbl::getLevel(int32_t id)
{
    return IntCell(tblName, RowKey(id), "level");
}

Vector3 ZevLegionBossTbl::getSize(int32_t id)
{
    const float size = FloatCell(tblName, RowKey(id), "size");
    // One cell scales all axes alike: 1.5 gives (1.5, 1.5, 1.5), and a missing or unreadable cell
    // gives the zero vector.
    return {size, size, size};
}

Text ZevLegionBossTbl::getTitle(const Text& bossLevelKey)
{
    return Cell(tblName, bossLevelKey, "title");
}

int32_t ZevLegionBossTbl::getBreakLevel(const Text& bossLevelKey)
{
    return IntCell(tblName, bossLevelKey, "breakLevel");
}

Vector3 ZevLegionBossTbl::getSize(const Text& bossLevelKey)
{
    const float size = FloatCell(tblName, bossLevelKey, "size");
    return {size, size, size};
}

// Joins id and level with no separator, so boss and 12 give boss12. Table rows have to be keyed in
// exactly this form to be found.
Text ZevLegionBossTbl::RowOf(const Text& bossId, int32_t level)
{
    return Text(bossId.str() + std::to_string(level));
}

Text GiftTable::GetSwornGiftAtlas(const Text& item)
{
    return Cell(tblName, item, atlasName);
}

Text GiftTable::GetSwornIconName(const Text& item)
{
    return Cell(tblName, item, iconName);
}

Text GiftTable::GetSwornGiftName(const Text& item)
{
    return Cell(tblName, item, giftName);
}

int32_t GiftTable::GetSwornGiftColor(const Text& item)
{
    return IntCell(tblName, item, color);
}

Text GiftTable::GetSwornGiftDesc(const Text& item)
{
    const Text first = Cell(tblName, item, desp);
    const Text second = Cell(tblName, item, desp2);
    // The line break is added only when there is a second text, so a gift without one returns its
    // first cell with no trailing newline.
    if (second.IsNullOrEmpty())
        return first;
    return Text(first.str() + "\n" + second.str());
}

Text ZevTavernTbl::GetTblContent(const Text& key)
{
    return Cell(Tavern_table, key, Tavern_content);
}

Text ZevTavernTbl::GetTblHeadName(const Text& key)
{
    return Cell(Tavern_table, key, Tavern_head);
}
} // namespace zev
