#pragma once

#include "core/list.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
// The tables of generals, skills, equipment and souls: table and column names, and getters that
// read one cell each. An empty integer cell reads as INT32_MIN unless a getter says otherwise.

struct ActorTable
{
    static constexpr const char* tblName = "actor";
    static constexpr const char* actorName = "title";
    static constexpr const char* country = "country";
    static constexpr const char* actorZi = "Zi";
    static constexpr const char* politics = "politics";
    static constexpr const char* force = "force";
    static constexpr const char* brains = "brains";
    static constexpr const char* commander = "commander";
    static constexpr const char* Biography = "Biography";
};

/// The inheritance rates; there is only the row "1".
struct WuJiangInheritTbl
{
    static constexpr const char* tblName = "wujianginherit";
    static constexpr const char* life = "life";
    static constexpr const char* hurt = "hurt";
    static constexpr const char* hit = "hit";
    static constexpr const char* normaldenfense = "normaldefense";
    static constexpr const char* dodge = "dodge";
    static constexpr const char* crit = "crit";
    static constexpr const char* magicdefense = "magicdefense";

    [[nodiscard]] static int32_t GetLife();
    [[nodiscard]] static int32_t GetHurt();
    [[nodiscard]] static int32_t GetHit();
    [[nodiscard]] static int32_t GetNormalDefense();
    [[nodiscard]] static int32_t GetDodge();
    [[nodiscard]] static int32_t GetCrit();
    [[nodiscard]] static int32_t GetMagicDefense();
};

/// An opaque colour with components in 0..1.
struct RgbaColor
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

/// Kill ranks of a general, by level.
struct WuJiangKillTbl
{
    static constexpr const char* tblName = "wujiangkill";
    static constexpr const char* level = "level";
    static constexpr const char* title = "title";
    static constexpr const char* color = "color";
    static constexpr const char* icon = "icon";
    static constexpr const char* r = "r";
    static constexpr const char* g = "g";
    static constexpr const char* b = "b";
    static constexpr const char* needCount = "needCount";

    [[nodiscard]] static Text getIcon(int32_t level);
    /// The kills needed for that rank.
    [[nodiscard]] static int32_t getNeedCount(int32_t level);
    /// With withColor, the title in the toolkit's colour markup: "[" + colour + "]" + title + "[-]".
    [[nodiscard]] static Text getTitle(int32_t level, bool withColor);
    /// The cells r, g and b divided by 255 (0 for a cell that is not a number).
    [[nodiscard]] static RgbaColor GetColor(int32_t level);
};

struct ZevBreakUpMatTbl
{
    static constexpr const char* tblName = "wujiangbreakupmat";
    static constexpr const char* id = "id";
    static constexpr const char* weaponMat1 = "weaponMat1";
    static constexpr const char* weaponMat1Count = "weaponMat1Count";
    static constexpr const char* weaponMat2 = "weaponMat2";
    static constexpr const char* weaponMat2Count = "weaponMat2Count";
    static constexpr const char* armMat1 = "armMat1";
    static constexpr const char* armMat1Count = "armMat1Count";
    static constexpr const char* armMat2 = "armMat2";
    static constexpr const char* armMat2Count = "armMat2Count";
    static constexpr const char* accMat1 = "accMat1";
    static constexpr const char* accMat1Count = "accMat1Count";
    static constexpr const char* accMat2 = "accMat2";
    static constexpr const char* accMat2Count = "accMat2Count";

    /// The general's name, "_", the break level.
    [[nodiscard]] static Text GetKey(const Text& wuJiangName, int32_t breakLevel);
};

struct ZevBreakUpUnlockLevelTbl
{
    static constexpr const char* tblName = "breakupunlocklevel";
    static constexpr const char* breakLevel = "breakLevel"; ///< the index column
    static constexpr const char* unlockLevel = "unlockLevel";

    /// The highest break level open at that player level (rows in ascending order), or 0. A row
    /// whose cells are not decimal integers opens nothing.
    [[nodiscard]] static int32_t ZevgetCurrentMaxBreakLevel(int32_t playerLevel);
};

struct ZevSkillUpMatTbl
{
    static constexpr const char* tblName = "wujiangskillupmat";
    static constexpr const char* id = "id";
    static constexpr const char* skillMat = "skillMat";
    static constexpr const char* skillMatCount = "skillMatCount";

    /// "{name}_SK{skillType}_{breakLevel}".
    [[nodiscard]] static Text GetKey(const Text& wuJiangName, int32_t skillType, int32_t breakLevel);
};

struct ZevWuJiangSkillTbl
{
    static constexpr const char* tblName = "wujiangskill";
    static constexpr const char* wuJiang = "wujiang";
    static constexpr const char* activeSkill = "activeskill";
    static constexpr const char* autoSkill1 = "autoskill1";
    static constexpr const char* autoSkill2 = "autoskill2";
    static constexpr const char* autoSkill3 = "autoskill3";
};

struct ZevZhanShiWuJiangTable
{
    static constexpr const char* ShowWuJiangTbl = "showwujiang";
    static constexpr const char* icon = "icon";
    static constexpr const char* skill1x = "skill1x";
    static constexpr const char* skill1y = "skill1y";
    static constexpr const char* skill2x = "skill2x";
    static constexpr const char* skill2y = "skill2y";
    static constexpr const char* skill3x = "skill3x";
    static constexpr const char* skill3y = "skill3y";
    static constexpr const char* gainBtnx = "gainBtnx";
    static constexpr const char* gainBtny = "gainBtny";
};

struct ZevStartAniTbl
{
    static constexpr const char* tblName = "startAni";
    static constexpr const char* actorName = "actorName";
    static constexpr const char* job = "job";
    static constexpr const char* weaponHandType = "weaponHandType";
    static constexpr const char* weapon = "weapon";
    static constexpr const char* assistWeapon = "assistWeapon";
    static constexpr const char* stand = "stand";
    static constexpr const char* win1 = "win1";
    static constexpr const char* win2 = "win2";
    static constexpr const char* startShow = "startShow";
};

struct ZevDestinyTbl
{
    static constexpr const char* tblName = "destiny";
    static constexpr const char* id = "id";
    static constexpr const char* name = "name";
    static constexpr const char* wujiang1 = "wujiang1";
    static constexpr const char* wujiang2 = "wujiang2";
    static constexpr const char* wujiang3 = "wujiang3";
    static constexpr const char* wujiang4 = "wujiang4";
    static constexpr const char* wujiang5 = "wujiang5";
    static constexpr const char* hurt = "hurt";
    static constexpr const char* life = "life";
    static constexpr const char* crit = "crit";
    static constexpr const char* fight = "fight";
};

struct ZevFightSoulTbl
{
    static constexpr const char* tbl = "fightsoul";
    static constexpr const char* id = "id";
    static constexpr const char* atlasName = "atlasName";
    static constexpr const char* iconSprite = "iconSprite";
    static constexpr const char* smallfx = "smallfx";
    static constexpr const char* addVal = "addVal";
    static constexpr const char* addVal_1 = "addVal_1";
    static constexpr const char* eatAddVal = "eatAddVal";

    /// "{type}_{star}_{subType}".
    [[nodiscard]] static Text GetKey(int32_t type, int32_t star, int32_t subType);
};

struct ZevZhanHunExpTbl
{
    static constexpr const char* ExpTblName = "zhanhun";
    static constexpr const char* AddValueTblName = "zhanhunadd";
    static constexpr const char* white = "white";
    static constexpr const char* green = "green";
    static constexpr const char* blue = "blue";
    static constexpr const char* purple = "purple";
    static constexpr const char* orange = "orange";
    static constexpr const char* red = "red";
};

/// Strategist skills, keyed by their table id ("junshi_" + the skill's name). An empty cell is a
/// configuration error: logged with the getter and the id, and read as "" or 0.
struct ZevWiseSkillTbl
{
    static constexpr const char* tblName = "WiseSkill";
    static constexpr const char* atlasName = "atlasName";
    static constexpr const char* icon = "icon";
    static constexpr const char* inactiveDes = "inactiveDes";
    static constexpr const char* trigger = "trigger";
    static constexpr const char* name = "name";
    static constexpr const char* frameColor = "frameColor";
    static constexpr const char* rank = "rank";

    [[nodiscard]] static Text getName(const Text& skillId);
    [[nodiscard]] static Text getTrigger(const Text& skillId);
    [[nodiscard]] static Text getAtlasName(const Text& skillId);
    [[nodiscard]] static Text getIcon(const Text& skillId);
    [[nodiscard]] static Text getInactiveDes(const Text& skillId);
    [[nodiscard]] static int32_t getFrameColor(const Text& skillId);
    [[nodiscard]] static int32_t getRank(const Text& skillId);
};

/// Book techniques, keyed by technique type ("szbf", "bsessj", ...).
struct ZevBookTechTbl
{
    static constexpr const char* tableName = "booktech";

    [[nodiscard]] static Text GetTechName(const Text& techType);
    [[nodiscard]] static Text GetFormat(const Text& techType);
    [[nodiscard]] static Text GetDesc(const Text& techType);
    [[nodiscard]] static Text GetDropDesc(const Text& techType);
    [[nodiscard]] static Text GetDropIconAtlas(const Text& techType);
    [[nodiscard]] static Text GetDropIconName(const Text& techType);
    /// The frame colour.
    [[nodiscard]] static int32_t GetFrame(const Text& techType);
    /// The item name of the technique's book: "book_" + type.
    [[nodiscard]] static Text GetBookName(const Text& techType);
};

struct ZevHorseTbl
{
    static constexpr const char* tblName = "horse";
    static constexpr const char* horseName = "horseName";
    static constexpr const char* horseChName = "horseChName";
    static constexpr const char* atlasName = "atlasName";
    static constexpr const char* icon = "icon";
    static constexpr const char* color = "color";
    static constexpr const char* posType = "posType";
    static constexpr const char* posdesp = "posdesp";
    static constexpr const char* desp = "desc1";
};

/// Magic weapons, keyed by their whole item identifier ("fabao_" + ...).
struct MagicWeaponTable
{
    static constexpr const char* tblName = "magicWeaponTable";
    static constexpr const char* weaponName = "weaponChName";
    static constexpr const char* atlasName = "atlasName";
    static constexpr const char* spriteName = "logo";
    static constexpr const char* frameColor = "color";
    static constexpr const char* description = "desc";

    // Under the whole item identifier ("fabao_..."), as the table keys its rows.
    [[nodiscard]] static Text GetWeaponName(const Text& weaponId);
    [[nodiscard]] static Text GetLogoAtlas(const Text& weaponId);
    [[nodiscard]] static Text GetLogoSpriteName(const Text& weaponId);
    [[nodiscard]] static Text GetWeaponDesc(const Text& weaponId);
    [[nodiscard]] static int32_t GetFrameColor(const Text& weaponId);
};

/// The recommended generals of a challenge mode, one row per mode.
struct ZevRecommendWuJiangTbl
{
    static constexpr const char* tblName = "recommendwujiang";
    static constexpr const char* Type_HengSao = "hengsao";
    static constexpr const char* Type_QunXiong = "qunxiong";
    static constexpr const char* Type_XianRen = "xianren";
    static constexpr const char* Type_MoWang = "mowang";

    /// One general per column, in column order; none when the mode has no row.
    [[nodiscard]] static List<Text> GetWuJiangNames(const Text& type);
};
} // namespace zev
