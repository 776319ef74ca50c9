/*
 * Reads cells of the static game tables and hands them out as text, integers or colours. Most
 * getters turn an id into a row key and fetch one cell through Cell or IntCell. Those that need a
 * whole row or column take the table from ResTableContainer and test it for null first. The GetKey
 * functions read nothing; they only compose the text under which a row is looked up. No table data
 * is kept here between calls.
 */
#include "gamedata/tables/general_tables.h"

#include "core/parse.h"
#include "engine/base/log.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/row_record_support.h"

#include <array>

namespace zev
{
using detail::Cell;
using detail::IntCell;
using detail::RowKey;

namespace
{
// The WuJiangInheritTbl getters take no id because they all read this one row.
const Text InheritRow("1");

// A null cell and an empty one are both logged with the id and the column and come back as the
// empty text, so callers need no null test.
Text WiseText(int32_t skillId, const char* column)
{
    Text cell = Cell(ZevWiseSkillTbl::tblName, RowKey(skillId), column);
    if (cell.IsNullOrEmpty())
    {
        LogInfo("WiseSkill config error: skill " + std::to_string(skillId) + " has no " + column);
        return Text("");
    }
    return cell;
}

// An empty cell gives 0 here, not the INT32_MIN of IntCell. Text that does not parse also gives 0,
// but only the empty case is logged by WiseText.
int32_t WiseInt(int32_t skillId, const char* column)
{
    const Text cell = WiseText(skillId, column);
    return cell.IsNullOrEmpty() ? 0 : ParseInt32Or(cell, 0);
}
} // namespace

// A cell that is not a number reads as 0, so the caller cannot tell it from a real 0.
float detail::FloatCell(const char* tblName, const Text& key, const char* colName)
{
    return ParseFloatOr(Cell(tblName, key, colName), 0);
}

int32_t WuJiangInheritTbl::GetLife()
{
    return IntCell(tblName, InheritRow, life);
}

int32_t WuJiangInheritTbl::GetHurt()
{
    return IntCell(tblName, InheritRow, hurt);
}

int32_t WuJiangInheritTbl::GetHit()
{
    return IntCell(tblName, InheritRow, hit);
}

int32_t WuJiangInheritTbl::GetNormalDefense()
{
    // The constant is spelled normaldenfense, but the column it names is "normaldefense".
    return IntCell(tblName, InheritRow, normaldenfense);
}

int32_t WuJiangInheritTbl::GetDodge()
{
    return IntCell(tblName, InheritRow, dodge);
}

int32_t WuJiangInheritTbl::GetCrit()
{
    return IntCell(tblName, InheritRow, crit);
}

int32_t WuJiangInheritTbl::GetMagicDefense()
{
    return IntCell(tblName, InheritRow, magicdefense);
}

Text WuJiangKillTbl::getIcon(int32_t lv)
{
    return Cell(tblName, RowKey(lv), icon);
}

// An empty cell gives INT32_MIN, which a plain "count >= needed" test would pass.
int32_t WuJiangKillTbl::getNeedCount(int32_t lv)
{
    return IntCell(tblName, RowKey(lv), needCount);
}

Text WuJiangKillTbl::getTitle(int32_t lv, bool withColor)
{
    const Text name = Cell(tblName, RowKey(lv), title);
    if (!withColor)
        return name;
    // The colour cell must hold the bare code, since the brackets are added here: "ff0000" and
    // "Hero" give "[ff0000]Hero[-]".
    return Text("[" + Cell(tblName, RowKey(lv), color).str() + "]" + name.str() + "[-]");
}

// Alpha keeps its default of 1, so a missing table or an incomplete row gives opaque black.
RgbaColor WuJiangKillTbl::GetColor(int32_t lv)
{
    RgbaColor out;
    const auto table = ResTableContainer::GetTable(Text(tblName));
    if (!table)
        return out;
    // This order fixes the indexes below: cells[0] is red, cells[1] green and cells[2] blue.
    const std::array<Text, 3> columns = {Text(r), Text(g), Text(b)};
    const List<Text> cells = table->GetRow(RowKey(lv), columns);
    // Guards the three index reads. A missing column still arrives as an empty text, so it passes
    // this test and reads as 0.
    if (cells.Count() != columns.size())
        return out;
    // Cells of 255, 128 and 0 give 1.0, about 0.502 and 0. Nothing is clamped, so a cell above 255
    // gives a component above 1.
    out.r = ParseFloatOr(cells[0], 0) / 255.0f;
    out.g = ParseFloatOr(cells[1], 0) / 255.0f;
    out.b = ParseFloatOr(cells[2], 0) / 255.0f;
    return out;
}

// "hero" and level 3 give "hero_3".
Text ZevBreakUpMatTbl::GetKey(const Text& wuJiangName, int32_t breakLevel)
{
    return Text(wuJiangName.str() + "_" + std::to_string(breakLevel));
}

// Walks the rows from last to first and returns the first one that is open, so the rows must
// ascend. With levels 1, 2, 3 unlocking at 10, 20, 30, player level 25 fails on 30, passes on 20
// and gets 2.
int32_t ZevBreakUpUnlockLevelTbl::ZevgetCurrentMaxBreakLevel(int32_t playerLevel)
{
    const auto table = ResTableContainer::GetTable(Text(tblName));
    if (!table)
        return 0;
    // These cells serve twice: as the row keys for the unlock lookup and, parsed, as the result.
    const List<Text> levels = table->GetCol(Text(breakLevel));
    // The test comes before the decrement, so the unsigned index runs from Count() - 1 down to 0
    // and an empty list never enters the body.
    for (std::size_t i = levels.Count(); i-- > 0;)
    {
        int32_t level = 0;
        int32_t unlock = 0;
        // A row without numbers would otherwise open at every player level (INT32_MIN).
        if (!TryParseInt32(levels[i], level) || !TryParseInt32(table->Get(levels[i], Text(unlockLevel)), unlock))
        {
            LogError(std::string(tblName) + ": the row " + levels[i].str() + " has no decimal unlock level");
            // One bad row is passed over, and the lower levels are still tried.
            continue;
        }
        if (playerLevel >= unlock)
            return level;
    }
    return 0;
}

// "hero", skill type 2 and level 5 give "hero_SK2_5".
Text ZevSkillUpMatTbl::GetKey(const Text& wuJiangName, int32_t skillType, int32_t breakLevel)
{
    return Text(wuJiangName.str() + "_SK" + std::to_string(skillType) + "_" + std::to_string(breakLevel));
}

// The separators keep keys apart: 1, 12, 3 gives "1_12_3" and 11, 2, 3 gives "11_2_3".
Text ZevFightSoulTbl::GetKey(int32_t type, int32_t star, int32_t subType)
{
    return Text(std::to_string(type) + "_" + std::to_string(star) + "_" + std::to_string(subType));
}

Text ZevWiseSkillTbl::getName(int32_t skillId)
{
    return WiseText(skillId, name);
}

Text ZevWiseSkillTbl::getTrigger(int32_t skillId)
{
    return WiseText(skillId, trigger);
}

Text ZevWiseSkillTbl::getAtlasName(int32_t skillId)
{
    return WiseText(skillId, atlasName);
}

Text ZevWiseSkillTbl::getIcon(int32_t skillId)
{
    return WiseText(skillId, icon);
}

Text ZevWiseSkillTbl::getInactiveDes(int32_t skillId)
{
    return WiseText(skillId, inactiveDes);
}

int32_t ZevWiseSkillTbl::getFrameColor(int32_t skillId)
{
    return WiseInt(skillId, frameColor);
}

int32_t ZevWiseSkillTbl::getRank(int32_t skillId)
{
    return WiseInt(skillId, rank);
}

Text ZevBookTechTbl::GetTechName(int32_t techType)
{
    return Cell(tableName, RowKey(techType), "techname");
}

Text ZevBookTechTbl::GetFormat(int32_t techType)
{
    return Cell(tableName, RowKey(techType), "format");
}

Text ZevBookTechTbl::GetDesc(int32_t techType)
{
    return Cell(tableName, RowKey(techType), "desc");
}

Text ZevBookTechTbl::GetDropDesc(int32_t techType)
{
    return Cell(tableName, RowKey(techType), "desc1");
}

Text ZevBookTechTbl::GetDropIconAtlas(int32_t techType)
{
    return Cell(tableName, RowKey(techType), "atlas");
}

Text ZevBookTechTbl::GetDropIconName(int32_t techType)
{
    return Cell(tableName, RowKey(techType), "smallicon");
}

int32_t ZevBookTechTbl::GetFrame(int32_t techType)
{
    return IntCell(tableName, RowKey(techType), "frame");
}

Text ZevBookTechTbl::GetBookName(int32_t techType)
{
    return Text("book_" + std::to_string(techType));
}

Text MagicWeaponTable::GetWeaponName(int32_t weaponId)
{
    return Cell(tblName, RowKey(weaponId), weaponName);
}

Text MagicWeaponTable::GetLogoAtlas(int32_t weaponId)
{
    return Cell(tblName, RowKey(weaponId), atlasName);
}

Text MagicWeaponTable::GetLogoSpriteName(int32_t weaponId)
{
    return Cell(tblName, RowKey(weaponId), spriteName);
}

Text MagicWeaponTable::GetWeaponDesc(int32_t weaponId)
{
    return Cell(tblName, RowKey(weaponId), description);
}

int32_t MagicWeaponTable::GetFrameColor(int32_t weaponId)
{
    return IntCell(tblName, RowKey(weaponId), frameColor);
}

// The id is used as the row key unchanged, so it must match the table's key exactly.
Text MagicWeaponTable::GetWeaponName(const Text& weaponId)
{
    return Cell(tblName, weaponId, weaponName);
}

Text MagicWeaponTable::GetLogoAtlas(const Text& weaponId)
{
    return Cell(tblName, weaponId, atlasName);
}

Text MagicWeaponTable::GetLogoSpriteName(const Text& weaponId)
{
    return Cell(tblName, weaponId, spriteName);
}

Text MagicWeaponTable::GetWeaponDesc(const Text& weaponId)
{
    return Cell(tblName, weaponId, description);
}

int32_t MagicWeaponTable::GetFrameColor(const Text& weaponId)
{
    return IntCell(tblName, weaponId, frameColor);
}

// A missing table and a mode without a row both leave the caller with no names.
List<Text> ZevRecommendWuJiangTbl::GetWuJiangNames(const Text& type)
{
    const auto table = ResTableContainer::GetTable(Text(tblName));
    return table ? table->GetRowAll(type) : List<Text>();
}
} // namespace zev
