/*
 * Turns an item identifier into what a window shows by looking it up in the game's tables. Parse
 * sorts the identifier's prefix into a Kind and works out the row key, then a switch on the kind
 * picks the table and column. Color, title, description and hint each have their own switch, while
 * atlas and sprite share IconCell so that both halves of an icon come from the same row. The empty
 * check stands before Parse in each of these. ZevjinengshuIcon and ZevGetWuJiangName skip Parse
 * and take a row key as it is.
 */
#include "ui/items/zev_drop_helper.h"

#include "core/format.h"
#include "core/parse.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/social_tables.h"

#include <string_view>

namespace zev
{
namespace
{
// The kinds an identifier's prefix names; Item is everything else.
enum class Kind
{
    Soul,
    JiangLing,
    Prison,
    WuJiang, // also "def_obj_"
    XiaoBing,
    SuiPian,
    Skill,
    Horse,
    Chip,
    Book,
    Gift,
    FaBao,
    Item,
};

struct Parsed
{
    // The defaults describe an identifier with no known prefix, an "item" row.
    Kind kind = Kind::Item;
    Text key; // the row key: the rest after the prefix, or the whole identifier
};

Parsed Parse(const Text& name)
{
    struct Prefix
    {
        std::string_view text;
        Kind kind;
        // True where the table's rows are named without the prefix: "soul_wujiang_guanyu" gives
        // the "actor" key "wujiang_guanyu", while "wujiang_guanyu" is itself the row name and
        // stays whole.
        bool keyIsRest;
    };
    // The first match wins. No entry is the beginning of another, so their order is free; a longer
    // prefix that extends one of these would have to stand before it.
    static constexpr Prefix prefixes[] = {
        {"soul_", Kind::Soul, true},        {"jiangling_", Kind::JiangLing, true}, {"prison_", Kind::Prison, true},
        {"wujiang_", Kind::WuJiang, false}, {"def_obj_", Kind::WuJiang, false},    {"xiaobing_", Kind::XiaoBing, false},
        {"suipian_", Kind::SuiPian, true},  {"skill_", Kind::Skill, false},        {"horse_", Kind::Horse, false},
        {"chip_", Kind::Chip, true},        {"book_", Kind::Book, true},           {"gift_", Kind::Gift, false},
        {"fabao_", Kind::FaBao, false},
    };
    const std::string_view view = name.view();
    // One prefix at most is taken off: "soul_def_obj_tower" is a Soul with the key
    // "def_obj_tower", and the inner prefix is not looked at again.
    for (const Prefix& p : prefixes)
        if (view.starts_with(p.text))
            return {p.kind, p.keyIsRest ? Text(view.substr(p.text.size())) : name};
    return {Kind::Item, name};
}

Text Cell(const char* table, const Text& key, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(table), key, Text(column));
}

// A missing row or an empty cell comes back as INT32_MIN, which callers pass on as a number.
int32_t IntCell(const char* table, const Text& key, const char* column)
{
    return ResTableFullNameWrapper::GetIntItem(Text(table), key, Text(column));
}

Text L(const Text& key)
{
    return Localization::Localize(key);
}

// The technique tables are keyed by the type's decimal text.
Text TechType(const Text& rest)
{
    // Rest that does not parse as a number falls back to type 0; "book_7" arrives here as "7" and
    // leaves as "7".
    return std::to_string(ParseInt32Or(rest, 0));
}

Text SkillBreakLevel(const Text& skillMat)
{
    return Text(std::to_string(IntCell("skill_mat", skillMat, "breakLevel")));
}
} // namespace

int32_t ZevDropHelper::ZevDropColor(const Text& dropName)
{
    if (dropName.IsNullOrEmpty())
        return -1;
    const Parsed p = Parse(dropName);
    switch (p.kind)
    {
    // A general's soul and token take their color from the star the general starts with, not from
    // "qualitycolor", so the same general can show 3 as a soul and 5 as himself.
    case Kind::Soul:
    case Kind::JiangLing:
        return IntCell("actor", p.key, "initialstar");
    // The color is fixed and no row is read, so even "prison_nobody" gives 1.
    case Kind::Prison:
        return 1;
    case Kind::WuJiang:
        return IntCell("actor", p.key, "qualitycolor");
    case Kind::SuiPian:
        return IntCell("item", p.key, "color");
    // Frame numbers run one above break levels: a book of level 2 gets frame 3.
    case Kind::Skill:
        // A missing row gives INT32_MIN + 1: the red frame.
        return IntCell("skill_mat", p.key, "breakLevel") + 1;
    case Kind::Horse:
    case Kind::Chip:
        return IntCell("horse", p.key, "color");
    case Kind::Book:
        return ZevBookTechTbl::GetFrame(TechType(p.key));
    case Kind::Gift:
        return GiftTable::GetSwornGiftColor(p.key);
    case Kind::FaBao:
        return MagicWeaponTable::GetFrameColor(p.key);
    // Soldiers have their texts and icon in "actor" but their color in "item", under the whole
    // identifier, so they join the plain items below.
    case Kind::XiaoBing:
    case Kind::Item:
        break;
    }
    return IntCell("item", dropName, "color");
}

Text ZevDropHelper::ZevDropTitle(const Text& dropName)
{
    if (dropName.IsNullOrEmpty())
        return Text("");
    const Parsed p = Parse(dropName);
    switch (p.kind)
    {
    case Kind::Soul:
        return Cell("actor", p.key, "title") + L("jianghun_name");
    case Kind::JiangLing:
        return Cell("actor", p.key, "title") + L("Jiangling");
    case Kind::Prison:
    case Kind::WuJiang:
    case Kind::XiaoBing:
        return Cell("actor", p.key, "title");
    case Kind::SuiPian:
        return Cell("item", p.key, "name");
    case Kind::Skill:
    {
        // Two lookups: the book's "skillName" cell holds the key of the "skill" row whose title is
        // shown.
        const Text title = Cell("skill", Cell("skill_mat", p.key, "skillName"), "title");
        // The level picks a text such as "jinengshu2", and the closing "[-]" ends color markup
        // opened in the title or that text. It is part of the format, so it appears even when the
        // book has no row.
        return Text(Format("{0}{1}[-]", {title, L(Text("jinengshu") + SkillBreakLevel(p.key))}));
    }
    case Kind::Horse:
        return Cell("horse", p.key, "horseChName");
    case Kind::Chip:
        return Cell("horse", p.key, "horseChName") + L("horsesoul");
    case Kind::Book:
        return ZevBookTechTbl::GetTechName(TechType(p.key));
    case Kind::Gift:
        return GiftTable::GetSwornGiftName(p.key);
    case Kind::FaBao:
        return MagicWeaponTable::GetWeaponName(p.key);
    case Kind::Item:
        break;
    }
    return Cell("item", p.key, "name");
}

Text ZevDropHelper::ZevDropDescription(const Text& dropName)
{
    if (dropName.IsNullOrEmpty())
        return Text("");
    const Parsed p = Parse(dropName);
    switch (p.kind)
    {
    case Kind::JiangLing:
        // The localized text is itself the format and the general's title fills it, as in
        // "Recruits Guan Yu".
        return Text(Format(L("conquerUse_Jiangling"), {Cell("actor", p.key, "title")}));
    case Kind::Soul:
    case Kind::Prison:
    case Kind::WuJiang:
    case Kind::XiaoBing:
        return Cell("actor", p.key, "desp");
    case Kind::SuiPian:
        return Cell("item", p.key, "desc1");
    case Kind::Skill:
        return Cell("skill_mat", p.key, "desc");
    case Kind::Horse:
    case Kind::Chip:
        return Cell("horse", p.key, "desc1");
    case Kind::Book:
        return ZevBookTechTbl::GetDropDesc(TechType(p.key));
    case Kind::Gift:
        return GiftTable::GetSwornGiftDesc(p.key);
    case Kind::FaBao:
        return MagicWeaponTable::GetWeaponDesc(p.key);
    case Kind::Item:
        break;
    }
    return Cell("item", p.key, "desc1");
}

namespace
{
// The atlas (first) or icon (second) column of the identifier's row, by the display table.
Text IconCell(const Text& dropName, bool atlas)
{
    if (dropName.IsNullOrEmpty())
        return Text("");
    const Parsed p = Parse(dropName);
    switch (p.kind)
    {
    case Kind::Soul:
    case Kind::Prison:
    case Kind::WuJiang:
    case Kind::XiaoBing:
        return Cell("actor", p.key, atlas ? "atlasName" : "headFullName");
    case Kind::SuiPian:
        return Cell("item", p.key, atlas ? "atlasName" : "logo");
    case Kind::Horse:
    case Kind::Chip:
        return Cell("horse", p.key, atlas ? "atlasName" : "icon");
    case Kind::Book:
        return atlas ? ZevBookTechTbl::GetDropIconAtlas(TechType(p.key))
                     : ZevBookTechTbl::GetDropIconName(TechType(p.key));
    // These kinds have an icon of their own in "item", although their titles and descriptions come
    // from other tables.
    case Kind::JiangLing:
    case Kind::Skill:
    case Kind::Gift:
    case Kind::FaBao:
    case Kind::Item:
        break;
    }
    // The whole identifier is the key here, not p.key: for "jiangling_wujiang_guanyu" the stripped
    // key would name the general instead of the token's own row.
    return Cell("item", dropName, atlas ? "atlasName" : "logo");
}
} // namespace

Text ZevDropHelper::ZevDropAtlasName(const Text& dropName)
{
    return IconCell(dropName, true);
}

Text ZevDropHelper::ZevDropIconKey(const Text& dropName)
{
    return IconCell(dropName, false);
}

Text ZevDropHelper::ZevDropHintKey(const Text& dropName)
{
    if (dropName.IsNullOrEmpty())
        return Text("");
    // Gives the key and not the text, so the caller has to localize it.
    switch (Parse(dropName).kind)
    {
    case Kind::Soul:
        return Text("jianghun_name");
    case Kind::SuiPian:
        return Text("suipian_name");
    case Kind::Chip:
        return Text("horsesoul");
    default:
        return Text("");
    }
}

Text ZevDropHelper::ZevjinengshuIcon(const Text& skillMatName)
{
    if (skillMatName.IsNullOrEmpty())
        return Text("");
    // The level is used as stored, without the step of one that ZevDropColor adds: level 2 gives
    // "ui_com_jinengshu2".
    return Text(Format("ui_com_jinengshu{0}", {IntCell("skill_mat", skillMatName, "breakLevel")}));
}

Text ZevDropHelper::ZevGetWuJiangName(const Text& wujiangName, bool isAwake)
{
    // The name has to be a full "actor" key such as "wujiang_guanyu"; there is no empty check and
    // no prefix is removed.
    const Text title = Cell("actor", wujiangName, "title");
    if (!isAwake)
        return title;
    return Text(Format(L("breakcolorAwake_0"), {title}));
}
} // namespace zev
