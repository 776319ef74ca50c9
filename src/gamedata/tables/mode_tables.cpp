/*
 * Builds row keys and column names for the game mode tables and reads their cells as text, integer
 * or float. Numeric ids become keys through RowKey, while bosses and cities are looked up by the
 * text given. Some getters combine several cells into a vector, a rotation, a list of buttons or a
 * composed event text. Nothing is cached here, so a getter asks the tables again on every call;
 * the one binding made here, the drop title, is kept in TableHooks.
 */
#include "gamedata/tables/mode_tables.h"

#include "core/format.h"
#include "core/parse.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/row_record_support.h"
#include "gamedata/tables/table_hooks.h"

#include <array>
#include <optional>
#include <string>

namespace zev
{
using detail::Cell;
using detail::FloatCell;
using detail::IntCell;
using detail::RowKey;

namespace
{
// The number follows the name directly, without padding: "item" and 2 give "item2".
Text Suffixed(const char* column, int32_t number)
{
    return Text(column + std::to_string(number));
}

// A chapter's row key, or a stage's when the stage is given.
Text StageKey(const char* mode, int32_t daguan, std::optional<int32_t> xiaoGuan = std::nullopt)
{
    // Numbers are not padded here, unlike in the PVE keys: "qunxiong_" with chapter 3 gives
    // "qunxiong_3", and with stage 10 "qunxiong_3_10". A stage of 0 still counts as given and adds
    // "_0", as the optional is tested and not its number.
    std::string key = mode + std::to_string(daguan);
    if (xiaoGuan)
        key += "_" + std::to_string(*xiaoGuan);
    return Text(std::move(key));
}

// Serves both box getters, since both structs name the same table "boxreward".
Text BoxCell(int32_t index, const char* column)
{
    return Cell(ZevBoxRewardTbl::tblName, RowKey(index), column);
}

// Bound to the limited boss table. The axes are read one by one, so a cell that is not a number
// zeroes its own axis and leaves the other two.
Vector3 Floats3(const Text& key, const char* x, const char* y, const char* z)
{
    const char* t = ZevLimitBossTbl::tblName;
    return {FloatCell(t, key, x), FloatCell(t, key, y), FloatCell(t, key, z)};
}
} // namespace

int32_t ZevPassRewardTbl::ZevgetColor(int32_t levelId)
{
    return IntCell(tblName, RowKey(levelId), color);
}

int32_t ZevPassRewardTbl::ZevgetStar(int32_t levelId)
{
    return IntCell(tblName, RowKey(levelId), star);
}

Text ZevPassRewardTbl::ZevgetDesc(int32_t levelId)
{
    return Cell(tblName, RowKey(levelId), desc);
}

Text ZevPVEDaguanJiangLiTbl::getItemName(int32_t daguanId, int32_t itemNum)
{
    return ResTableFullNameWrapper::GetItem(Text(tblName), RowKey(daguanId), Suffixed("item", itemNum));
}

Text ZevPVEDaguanJiangLiTbl::getDesc(int32_t daguanId, int32_t itemNum)
{
    return ResTableFullNameWrapper::GetItem(Text(tblName), RowKey(daguanId), Suffixed("desc", itemNum));
}

Text ZevPVEDaguanJiangLiTbl::getMoney(int32_t daguanId)
{
    return Cell(tblName, RowKey(daguanId), "money");
}

namespace
{
// Two digits are the minimum, not a limit: 7 gives "07", 12 stays "12" and 105 stays "105". The
// tables' row keys are written this way, so an unpadded number would miss its row.
std::string Padded(int32_t n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}
} // namespace

Text ZevPVEHelper::GetDaGuanKey(int32_t daguan)
{
    return Text("PVE_" + Padded(daguan));
}

Text ZevPVEHelper::GetXiaoGuanKey(int32_t daguan, int32_t xiaoGuan)
{
    return Text("PVE_" + Padded(daguan) + "_" + Padded(xiaoGuan));
}

Text ZevPVEHelper::GetLieZhuanKey(const Text& wuJiang, int32_t xiaoGuan)
{
    // Only the stage is padded; the general's name goes into the key unchanged.
    return Text("L_" + wuJiang.str() + "_" + Padded(xiaoGuan));
}

Text ZevQunXiongTbl::GetDaGuanKey(int32_t daguan)
{
    return StageKey("qunxiong_", daguan);
}

Text ZevQunXiongTbl::GetXiaoGuanKey(int32_t daguan, int32_t xiaoGuan)
{
    return StageKey("qunxiong_", daguan, xiaoGuan);
}

Text ZevHengSaoTbl::GetDaGuanKey(int32_t daguan)
{
    return StageKey("hengsao_", daguan);
}

Text ZevHengSaoTbl::GetXiaoGuanKey(int32_t daguan, int32_t xiaoGuan)
{
    return StageKey("hengsao_", daguan, xiaoGuan);
}

Text ZevLimitBossTbl::getIcon(const Text& bossName)
{
    return Cell(tblName, bossName, "icon");
}

Text ZevLimitBossTbl::getAtlas(const Text& bossName)
{
    return Cell(tblName, bossName, "atlas");
}

Text ZevLimitBossTbl::getScene(const Text& bossName)
{
    return Cell(tblName, bossName, "scene");
}

Text ZevLimitBossTbl::getFxName(const Text& bossName)
{
    return Cell(tblName, bossName, "fx");
}

float ZevLimitBossTbl::getFOV(const Text& bossName)
{
    return FloatCell(tblName, bossName, "fov");
}

LightmapTime ZevLimitBossTbl::getLightMap(const Text& bossName)
{
    const Text cell = Cell(tblName, bossName, "lightmap");
    // The comparison is exact, so "Day" or an empty cell ends as None.
    if (cell == "day")
        return LightmapTime::Day;
    if (cell == "night")
        return LightmapTime::Night;
    return LightmapTime::None;
}

Vector3 ZevLimitBossTbl::getPos(const Text& bossName)
{
    return Floats3(bossName, "posX", "posY", "posZ");
}

Vector3 ZevLimitBossTbl::getRotation(const Text& bossName)
{
    return Floats3(bossName, "rotX", "rotY", "rotZ");
}

Vector3 ZevLimitBossTbl::getCamPos(const Text& bossName)
{
    return Floats3(bossName, "camPosX", "camPosY", "camPosZ");
}

Quaternion ZevLimitBossTbl::getCamRotation(const Text& bossName)
{
    const Vector3 e = Floats3(bossName, "camRotX", "camRotY", "camRotZ");
    // The rightmost factor acts first. Rotations do not commute, so reordering the factors would
    // turn the camera differently as soon as more than one angle is set.
    return Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
           Quaternion::AngleAxis(e.z, Vector3::forward());
}

Vector3 ZevLimitBossTbl::getSize(const Text& bossName)
{
    // One cell sets all three axes, so a cell that is not a number gives a scale of zero on each.
    const float size = FloatCell(tblName, bossName, "size");
    return {size, size, size};
}

Text ZevMeleeLimitTbl::GetMeleeIcon(int32_t id)
{
    return Cell(tblName, RowKey(id), icon);
}

Text ZevMeleeLimitTbl::GetMeleAtls(int32_t id)
{
    return Cell(tblName, RowKey(id), atlas);
}

Text ZevMeleeLimitTbl::GetMeleLimitDecs(int32_t id)
{
    return Cell(tblName, RowKey(id), decs);
}

List<Ref<CountryWarRankBtnInfo>> CountryWarRankBtnTbl::AllBtnInfos()
{
    auto infos = List<Ref<CountryWarRankBtnInfo>>::New();
    const auto table = ResTableContainer::GetTable(Text(m_TblName));
    // Without the table the caller gets an empty list, never a null one, and can loop over it
    // unchecked.
    if (!table)
        return infos;
    // The order here decides what row[0] to row[3] mean below, so the two have to be changed
    // together.
    const std::array<Text, 4> columns = {Text(m_RankType), Text(m_RankTitle), Text(m_IconAtlas), Text(m_Icon)};
    for (const Text& id : table->GetCol(Text(m_RankId)))
    {
        const List<Text> row = table->GetRow(id, columns);
        // Skips an id whose row does not yield exactly four cells, which keeps the indexes below
        // in range.
        if (row.Count() != columns.size())
            continue;
        auto info = MakeRef<CountryWarRankBtnInfo>();
        info->rankType = ParseInt32Or(row[0], 0);
        info->rankTitle = row[1];
        info->iconAtlas = row[2];
        info->iconSpriteName = row[3];
        infos.Add(std::move(info));
    }
    return infos;
}

Text ZevHuBaoTbl::GetKey(int32_t type, int32_t grade)
{
    // Type comes first: type 1 and grade 3 give "1_3", while "3_1" is a different row.
    return Text(std::to_string(type) + "_" + std::to_string(grade));
}

Text ZevHuBaoTbl::GetIcon(int32_t type)
{
    if (type == 0)
        return Text(Key_Silver);
    if (type == 1)
        return Text(Key_Exp);
    return Text(Key_Item);
}

Vector3 ZevExploreCityTbl::getMapPos(const Text& c)
{
    // An empty cell reads as INT32_MIN and is not replaced by 0, so that coordinate becomes
    // -2147483648.
    return {static_cast<float>(IntCell(tblName, c, mapX)), static_cast<float>(IntCell(tblName, c, mapY)), 0};
}

Vector3 ZevExploreCityTbl::getWuJiangPos(const Text& c)
{
    return {static_cast<float>(IntCell(tblName, c, wujiangX)), static_cast<float>(IntCell(tblName, c, wujiangY)), 0};
}

void ZevExploreEventTbl::SetDropTitle(DropTitle title, const char* file, uint32_t line)
{
    // The file and line come from default arguments evaluated at the call, so the hook's record
    // names the code that called SetDropTitle, not this line.
    TableHooks::dropTitle.Bind(std::move(title), HookBinder{file, line});
}

Text ZevExploreEventTbl::getEventAndResult(int32_t eventId, int32_t index, const Text& comboWuJiang)
{
    const Text e = Cell(tblName, RowKey(eventId), eventName);
    Text r = ResTableFullNameWrapper::GetItem(Text(tblName), RowKey(eventId), Suffixed(result, index));
    // Without a combo general the result text is returned as the table has it, and a "{0}" in it
    // stays unfilled.
    if (!comboWuJiang.IsNullOrEmpty())
    {
        const auto& dropTitle = TableHooks::dropTitle;
        // The hook is tested on every call, so a title bound later takes effect at once.
        const Text title = dropTitle ? dropTitle(comboWuJiang) : comboWuJiang;
        // The colour ends before the localized word: title A and word B give "[ff0000]A[-]B", with
        // only A in red.
        const std::string bonus =
            "[ff0000]" + title.str() + "[-]" + Localization::Localize(Text("explorejiangjun")).str();
        r = Text(Format(r, {FormatArg(bonus)}));
    }
    // Joined without a separator, so any blank or line break between the two has to be in the
    // cells.
    return e + r;
}

int32_t ZevExploreGradeTbl::getHour(int32_t g)
{
    return IntCell(tblName, RowKey(g), hour);
}

int32_t ZevExploreGradeTbl::getUnlockLevel(int32_t g)
{
    return IntCell(tblName, RowKey(g), unlockLevel);
}

Text ZevExploreGradeTbl::getLogo(int32_t g)
{
    return Cell(tblName, RowKey(g), logo);
}

Text ZevExploreGradeTbl::getTitle(int32_t g)
{
    return Cell(tblName, RowKey(g), title);
}

int32_t ZevExploreWuJiangCountTbl::getUnlockVip(int32_t count)
{
    // The count itself is the row key, so a count without a row of its own is not rounded to a
    // neighbouring one.
    return IntCell(tblName, RowKey(count), unlockVipLevel);
}

Text ZevBoxRewardTbl::ZevgetCanNotReceiveIcon(int32_t index, int32_t status)
{
    // This coding runs 0 cannot, 1 can, and anything else, such as 2 or -1, received.
    return BoxCell(index, status == 0 ? cannotreceive : status == 1 ? canreceive : received);
}

Text ZevVitalityBoxRewardTbl::getCanNotReceiveIcon(int32_t index, int32_t status)
{
    // Here 2 means cannot and 0 falls through to received, the reverse of ZevgetCanNotReceiveIcon.
    // Only 1 means the same in both, so a status must go to the getter of its own coding.
    return BoxCell(index, status == 2 ? cannotreceive : status == 1 ? canreceive : received);
}

Text ZevBaZhenTuTab::ZevGetBaZhenTuDes(const Text& key)
{
    // The key is used as given, without RowKey, so a caller with a numeric type must turn it into
    // text first.
    return Cell(TabName, key, TabDes);
}
} // namespace zev
