#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"

#include <cstdint>
#include <functional>

namespace zev
{
// The tables of the game modes, their rewards and the events: table and column names, and getters
// that read one cell each. An empty integer cell reads as INT32_MIN; a float cell that is not a
// decimal number reads as 0.

/// The row keys of the campaign's and the biographies' tables; numbers below 10 get a leading "0".
struct ZevPVEHelper
{
    /// "PVE_" + chapter: PVE_07, PVE_12, PVE_105.
    [[nodiscard]] static Text GetDaGuanKey(int32_t daguan);
    /// The chapter key + "_" + stage: PVE_03_10, PVE_101_04.
    [[nodiscard]] static Text GetXiaoGuanKey(int32_t daguan, int32_t xiaoGuan);
    /// "L_" + general + "_" + stage: L_abc_05.
    [[nodiscard]] static Text GetLieZhuanKey(const Text& wuJiang, int32_t xiaoGuan);
};

struct ZevPassRewardTbl
{
    static constexpr const char* tblName = "pvepassreward";
    static constexpr const char* star = "star";
    static constexpr const char* color = "color";
    static constexpr const char* desc = "desc";

    [[nodiscard]] static int32_t ZevgetColor(int32_t levelId);
    [[nodiscard]] static int32_t ZevgetStar(int32_t levelId);
    [[nodiscard]] static Text ZevgetDesc(int32_t levelId);
};

struct ZevPVEDaguanJiangLiTbl
{
    static constexpr const char* tblName = "pve_daguanjiangli";

    /// Columns "item" and "desc" followed by the item number.
    [[nodiscard]] static Text getItemName(int32_t daguanId, int32_t itemNum);
    [[nodiscard]] static Text getDesc(int32_t daguanId, int32_t itemNum);
    [[nodiscard]] static Text getMoney(int32_t daguanId);
};

struct ZevQunXiongTbl
{
    static constexpr const char* QunXiong_tbl = "qunxiong";
    static constexpr const char* QunXiong_id = "id";
    static constexpr const char* QunXiong_title = "title";
    static constexpr const char* QunXiong_titleLock = "titlelock";
    static constexpr const char* QunXiong_daguandesp1 = "daguandesp1";
    static constexpr const char* QunXiong_daguandesp2 = "daguandesp2";
    static constexpr const char* QunXiong_desp = "desp";
    static constexpr const char* QunXiong_country = "country";
    static constexpr const char* QunXiong_disablecountry = "disablecountry";
    static constexpr const char* QunXiong_icon = "icon";
    static constexpr const char* QunXiong_disableicon = "disableicon";

    /// "qunxiong_" + chapter, and + "_" + stage.
    [[nodiscard]] static Text GetDaGuanKey(int32_t daguan);
    [[nodiscard]] static Text GetXiaoGuanKey(int32_t daguan, int32_t xiaoGuan);
};

struct ZevHengSaoTbl
{
    static constexpr const char* HengSao_tbl = "hengsao";
    static constexpr const char* HengSao_id = "id";
    static constexpr const char* HengSao_title = "title";
    static constexpr const char* HengSao_titleLock = "titlelock";
    static constexpr const char* HengSao_desp = "desp";
    static constexpr const char* HengSao_icon = "icon";
    static constexpr const char* HengSao_disableicon = "disableicon";

    /// "hengsao_" + chapter, and + "_" + stage.
    [[nodiscard]] static Text GetDaGuanKey(int32_t daguan);
    [[nodiscard]] static Text GetXiaoGuanKey(int32_t daguan, int32_t xiaoGuan);
};

struct ZevGuoGuanTbl
{
    static constexpr const char* tblName = "guoguanzhanjiang";
    static constexpr const char* id = "id";
    static constexpr const char* enableicon = "enableicon";
    static constexpr const char* disableicon = "disableicon";
    static constexpr const char* title = "title";
};

struct ZevAlwaysAttackTbl
{
    static constexpr const char* tblName = "alwaysAttack";
    static constexpr const char* idKey = "id";
    static constexpr const char* titleKey = "title";
    static constexpr const char* despKey = "desp";
    static constexpr const char* iconKey = "icon";
    static constexpr const char* posX = "x";
    static constexpr const char* posY = "y";
    static constexpr const char* idPre = "AlwaysAttack_";
};

/// The limited bosses, by boss name: their scene, camera and model placement.
struct ZevLimitBossTbl
{
    static constexpr const char* tblName = "limitboss";

    [[nodiscard]] static Text getIcon(const Text& bossName);
    [[nodiscard]] static Text getAtlas(const Text& bossName);
    [[nodiscard]] static Text getScene(const Text& bossName);
    [[nodiscard]] static Text getFxName(const Text& bossName);
    /// The camera's field of view.
    [[nodiscard]] static float getFOV(const Text& bossName);
    /// Day for exactly "day", Night for exactly "night", otherwise None.
    [[nodiscard]] static LightmapTime getLightMap(const Text& bossName);
    [[nodiscard]] static Vector3 getPos(const Text& bossName);
    [[nodiscard]] static Vector3 getRotation(const Text& bossName);
    [[nodiscard]] static Vector3 getCamPos(const Text& bossName);
    /// From Euler angles in degrees (z, then x, then y, as the engine composes them).
    [[nodiscard]] static Quaternion getCamRotation(const Text& bossName);
    /// The uniform scale of the cell "size".
    [[nodiscard]] static Vector3 getSize(const Text& bossName);
};

struct ZevMeleeLimitTbl
{
    static constexpr const char* tblName = "pvp_meleecondition";
    static constexpr const char* limitName = "limitType";
    static constexpr const char* atlas = "atlas";
    static constexpr const char* icon = "icon";
    static constexpr const char* decs = "decs";

    [[nodiscard]] static Text GetMeleeIcon(int32_t id);
    [[nodiscard]] static Text GetMeleAtls(int32_t id);
    [[nodiscard]] static Text GetMeleLimitDecs(int32_t id);
};

struct ZevRankBtnTbl
{
    static constexpr const char* tblName = "rank";
    static constexpr const char* id = "id";
    static constexpr const char* title = "title";
    static constexpr const char* atlas = "atlas";
    static constexpr const char* icon = "icon";
};

/// One button of the nation-war rank window.
struct CountryWarRankBtnInfo
{
    int32_t rankType = 0;
    Text rankTitle;
    Text iconAtlas;
    Text iconSpriteName;
};

struct CountryWarRankBtnTbl
{
    static constexpr const char* m_TblName = "CountryWarRank";
    static constexpr const char* m_RankId = "rankId";
    static constexpr const char* m_RankType = "rankType";
    static constexpr const char* m_RankTitle = "rankTitle";
    static constexpr const char* m_IconAtlas = "iconAtlas";
    static constexpr const char* m_Icon = "icon";

    /// One button per non-empty "rankId" cell, in row order (a type that is not a number reads 0).
    [[nodiscard]] static List<Ref<CountryWarRankBtnInfo>> AllBtnInfos();
};

struct ZevHuBaoTbl
{
    static constexpr const char* HuBao_tbl = "hubao";
    static constexpr const char* HuBao_id = "id";
    static constexpr const char* HuBao_name = "name";
    static constexpr const char* HuBao_desp = "desp";
    static constexpr const char* HuBao_icon = "icon";
    static constexpr const char* HuBao_rewardIcon = "rewardIcon";
    static constexpr const char* Key_Silver = "ui_main_yinbi";
    static constexpr const char* Key_Exp = "ui_com_jingyanyaoshui1";
    static constexpr const char* Key_Item = "ui_com_cailiao77";

    /// "{type}_{grade}".
    [[nodiscard]] static Text GetKey(int32_t type, int32_t grade);
    /// Silver for 0, experience for 1, the item sprite for any other type.
    [[nodiscard]] static Text GetIcon(int32_t type);
};

struct ZevExploreCityTbl
{
    static constexpr const char* tblName = "explorecity";
    static constexpr const char* city = "city";
    static constexpr const char* mapX = "mapX";
    static constexpr const char* mapY = "mapY";
    static constexpr const char* wujiangX = "wujiangX";
    static constexpr const char* wujiangY = "wujiangY";

    /// (x, y, 0) of the integer cells.
    [[nodiscard]] static Vector3 getMapPos(const Text& city);
    [[nodiscard]] static Vector3 getWuJiangPos(const Text& city);
};

struct ZevExploreEventTbl
{
    static constexpr const char* tblName = "exploreevent";
    static constexpr const char* id = "id";
    static constexpr const char* eventName = "event";
    static constexpr const char* result = "result"; ///< followed by a result number

    /// The display title of a general; the window framework binds its drop helper here at start-up.
    /// Unbound, the general's name itself is shown. Binds `TableHooks::dropTitle`, recording the caller's line.
    using DropTitle = std::function<Text(const Text& wuJiang)>;
    static void SetDropTitle(DropTitle title, const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE());

    /// The event text followed by the result text; with a combo general, the result's "{0}" holds
    /// the general's title in red and the localized "explorejiangjun".
    [[nodiscard]] static Text getEventAndResult(int32_t id, int32_t index, const Text& comboWuJiang);
};

struct ZevExploreGradeTbl
{
    static constexpr const char* tblName = "exploregrade";
    static constexpr const char* grade = "grade";
    static constexpr const char* hour = "hour";
    static constexpr const char* unlockLevel = "unlockLevel";
    static constexpr const char* title = "title";
    static constexpr const char* logo = "logo";

    [[nodiscard]] static int32_t getHour(int32_t grade);
    [[nodiscard]] static int32_t getUnlockLevel(int32_t grade);
    [[nodiscard]] static Text getLogo(int32_t grade);
    [[nodiscard]] static Text getTitle(int32_t grade);
};

struct ZevExploreWuJiangCountTbl
{
    static constexpr const char* tblName = "explorewujiangcount";
    static constexpr const char* wuJiangCount = "wuJiangCount";
    static constexpr const char* unlockVipLevel = "unlockVipLevel";

    /// The VIP level that allows that many explore generals.
    [[nodiscard]] static int32_t getUnlockVip(int32_t wuJiangCount);
};

struct ZevJiangLiTbl
{
    static constexpr const char* tblName = "jiangli";
    static constexpr const char* id = "id";
    static constexpr const char* title = "title";
    static constexpr const char* desp = "desp";
    static constexpr const char* target = "target";
};

struct JiaNianHuaTbl
{
    static constexpr const char* tblName = "jianianhua";
    static constexpr const char* id = "id";
    static constexpr const char* title = "title";
    static constexpr const char* desp = "desp";
    static constexpr const char* target = "target";
};

/// The reward boxes: status 0 cannot be received, 1 can, anything else was received.
struct ZevBoxRewardTbl
{
    static constexpr const char* tblName = "boxreward";
    static constexpr const char* cannotreceive = "cannotreceive";
    static constexpr const char* canreceive = "canreceive";
    static constexpr const char* received = "received";

    [[nodiscard]] static Text ZevgetCanNotReceiveIcon(int32_t index, int32_t status);
};

/// The same boxes in the vitality coding: status 2 cannot be received, 1 can, anything else was.
struct ZevVitalityBoxRewardTbl
{
    static constexpr const char* tblName = "boxreward";
    static constexpr const char* cannotreceive = "cannotreceive";
    static constexpr const char* canreceive = "canreceive";
    static constexpr const char* received = "received";

    [[nodiscard]] static Text getCanNotReceiveIcon(int32_t index, int32_t status);
};

struct ZevHuoDongGuideTbl
{
    static constexpr const char* tblName = "huodongguide";
    static constexpr const char* id = "id";
    static constexpr const char* title = "title";
    static constexpr const char* detailed = "detailed";
    static constexpr const char* gold = "gold";
};

/// The ba-zhen-tu conditions' description formats, by condition type.
struct ZevBaZhenTuTab
{
    static constexpr const char* TabName = "bmjs";
    static constexpr const char* TabKey = "id";
    static constexpr const char* TabDes = "description";

    [[nodiscard]] static Text ZevGetBaZhenTuDes(const Text& key);
};
} // namespace zev
