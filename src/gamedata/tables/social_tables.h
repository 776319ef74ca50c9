#pragma once

#include "core/text.h"
#include "engine/base/vector.h"

#include <cstdint>

namespace zev
{
class IResTable;
// The tables of the legion, social and interface windows: table and column names, and getters
// that read one cell each. An empty integer cell reads as INT32_MIN; a float cell that is not a
// decimal number reads as 0.

struct ZevLegionTechTbl
{
    static constexpr const char* tblName = "legiontech";
    static constexpr const char* Token_Key = "item_xiaohao_lingpaiyanjiu"; ///< the research token

    [[nodiscard]] static Text getUpIcon(int32_t techType);
    [[nodiscard]] static Text getTechName(int32_t techType);
    [[nodiscard]] static Text getDesc(int32_t techType);
    /// The frame colour.
    [[nodiscard]] static int32_t getFrame(int32_t techType);
    /// Whether the tech's value shows as a percentage ("showpercent" exactly 1).
    [[nodiscard]] static bool getShowPercent(int32_t techType);
    /// The fight power the tech adds at that level: level times "fightPerLevel".
    [[nodiscard]] static float getAddFight(int32_t techType, int32_t level);
    /// The same for a tech keyed by its type text ("frontlife", "backhit"...), as the player's tech records are,
    /// in `table`, the table of tblName as ResTableContainer::GetTable answers it (null gives 0): a sum over
    /// all the player's techs looks the table up once.
    [[nodiscard]] static float getAddFight(const IResTable* table, const Text& techType, int32_t level);

    // The rows are keyed by the tech's type text; these read the row of that key.
    [[nodiscard]] static Text getUpIcon(const Text& techType);
    [[nodiscard]] static Text getTechName(const Text& techType);
    /// A format with one placeholder, {0}, for the current bonus text.
    [[nodiscard]] static Text getDesc(const Text& techType);
    [[nodiscard]] static int32_t getFrame(const Text& techType);
    [[nodiscard]] static bool getShowPercent(const Text& techType);
    /// The icon's atlas and sprite.
    [[nodiscard]] static Text getAtlas(const Text& techType);
    [[nodiscard]] static Text getIcon(const Text& techType);
};

struct ZevLegionBossTbl
{
    static constexpr const char* tblName = "legionboss";

    [[nodiscard]] static Text getTitle(int32_t id);
    [[nodiscard]] static int32_t getBreakLevel(int32_t id);
    [[nodiscard]] static int32_t getStar(int32_t id);
    [[nodiscard]] static int32_t getLevel(int32_t id);
    /// The boss model's uniform scale.
    [[nodiscard]] static Vector3 getSize(int32_t id);

    // The rows a legion boss reads: keyed by its id followed by its level ("boss_a3").
    [[nodiscard]] static Text getTitle(const Text& bossLevelKey);
    [[nodiscard]] static int32_t getBreakLevel(const Text& bossLevelKey);
    [[nodiscard]] static Vector3 getSize(const Text& bossLevelKey);
    /// The row key of a boss at a level.
    [[nodiscard]] static Text RowOf(const Text& bossId, int32_t level);
};

/// Gifts to sworn generals, by item id.
struct GiftTable
{
    static constexpr const char* tblName = "giftItem";
    static constexpr const char* id = "id";
    static constexpr const char* itemId = "itemId";
    static constexpr const char* iconName = "logo";
    static constexpr const char* atlasName = "atlasName";
    static constexpr const char* giftName = "name";
    static constexpr const char* typeName = "type";
    static constexpr const char* desp = "desp";
    static constexpr const char* desp2 = "desp2";
    static constexpr const char* color = "color";
    static constexpr const char* add = "addNum";

    [[nodiscard]] static Text GetSwornGiftAtlas(const Text& itemId);
    [[nodiscard]] static Text GetSwornIconName(const Text& itemId);
    [[nodiscard]] static Text GetSwornGiftName(const Text& itemId);
    [[nodiscard]] static int32_t GetSwornGiftColor(const Text& itemId);
    /// "desp", and "desp2" on a second line when it is not empty.
    [[nodiscard]] static Text GetSwornGiftDesc(const Text& itemId);
};

struct SwornTalkTable
{
    static constexpr const char* tblName = "SwornTalk";
    static constexpr const char* contentId = "id";
    static constexpr const char* relLevelId = "levelId";
    static constexpr const char* relLevel = "level";
    static constexpr const char* wujId = "wujId";
    static constexpr const char* wujName = "name";
    static constexpr const char* type = "type";
    static constexpr const char* content = "content";
};

struct ZevTavernTbl
{
    static constexpr const char* Tavern_table = "Tavern";
    static constexpr const char* Tavern_head = "headFullName";
    static constexpr const char* Tavern_title = "ID";
    static constexpr const char* Tavern_content = "content";

    [[nodiscard]] static Text GetTblContent(const Text& key);
    [[nodiscard]] static Text GetTblHeadName(const Text& key);
};

struct ZevRuleTbl
{
    static constexpr const char* Rule_table = "Rule";
    static constexpr const char* Rule_type = "type";
    static constexpr const char* Rule_title = "title";
    static constexpr const char* Rule_content = "content";
};

struct ZevRuleDialogTbl
{
    static constexpr const char* table = "RuleDialog";
    static constexpr const char* type = "type";
    static constexpr const char* title = "title";
    static constexpr const char* content = "content";
    static constexpr const char* audio = "audio";
};

struct ZevPlayerCourseTbl
{
    static constexpr const char* tblName = "playerCourse";
    static constexpr const char* levelId = "levelId";
    static constexpr const char* level = "level";
    static constexpr const char* desp = "desp";
    static constexpr const char* atlas = "atlas";
    static constexpr const char* icon = "icon";
};

struct ZevHudInfoTbl
{
    static constexpr const char* TblName = "hudInfo";
    static constexpr const char* id = "id";
    static constexpr const char* campType = "campType";
    static constexpr const char* infoType = "InfoType";
    static constexpr const char* trackType = "trackType";
    static constexpr const char* textTemp = "textTemp";
    static constexpr const char* zoomEffect = "zoomEffect";
    static constexpr const char* fontName = "fontName";
    static constexpr const char* fontSize = "fontSize";
    static constexpr const char* effect = "effect";
    static constexpr const char* bottomColorR = "bottomColorR";
    static constexpr const char* bottomColorG = "bottomColorG";
    static constexpr const char* bottomColorB = "bottomColorB";
    static constexpr const char* bottomColorA = "bottomColorA";
    static constexpr const char* topColorR = "topColorR";
    static constexpr const char* topColorG = "topColorG";
    static constexpr const char* topColorB = "topColorB";
    static constexpr const char* topColorA = "topColorA";
    static constexpr const char* shadowColorR = "shadowColorR";
    static constexpr const char* shadowColorG = "shadowColorG";
    static constexpr const char* shadowColorB = "shadowColorB";
    static constexpr const char* shadowColorA = "shadowColorA";
};

struct SoundTbl
{
    static constexpr const char* soundTblName = "sound";
    static constexpr const char* sound_id = "id";
    static constexpr const char* sound_name = "sound";
};
} // namespace zev
