/*
 * Turns a general's record into one uniform EquipPiece per equipment type, so callers need not
 * know which weapon, cloth or accessory fields to read. Lowest folds the three pieces into one
 * minimum for most of the "all pieces" figures. The two Can checks test a piece against the
 * facade's rules, player and inventory; they return a plain bool and leave telling the player to
 * their callers.
 */
#include "generals/equipment/equip_pieces.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang_state_source.h"

#include <algorithm>
#include <climits>

namespace zev
{
namespace
{
Text Model(const Ref<ZevEquipAttrDetail>& detail)
{
    return detail ? detail->modelName : Text("");
}

Text ItemName(const Ref<ZevEquipment>& equip)
{
    return equip ? equip->name : Text("");
}

template <class Read> int32_t Lowest(const ZevWuJiang& w, Read read)
{
    int32_t lowest = INT32_MAX;
    bool any = false;
    for (const Ref<ZevEquipment>* piece : {&w.weapon, &w.cloth, &w.accessory})
        if (*piece && (*piece)->detail)
        {
            lowest = std::min(lowest, read(**piece));
            any = true;
        }
    return any ? lowest : 0;
}
} // namespace

EquipPiece ZevPiece(const ZevWuJiang& w, int32_t equipType)
{
    EquipPiece piece;
    if (equipType == EquipType::Weapon)
    {
        piece.equip = w.weapon;
        piece.mat1 = w.weaponMat1;
        piece.mat2 = w.weaponMat2;
        piece.nextBreakup = w.nextBreakLevelWeapon;
        piece.nextLevel = w.nextLevelWeapon;
        piece.nextBreakupLevel = w.nextBreakWeaponLevel;
        // The weapon is keyed by its model, which may differ after a break-up, so nextId comes
        // from the next break-up's record and is empty without one.
        piece.id = Model(w.weapon ? w.weapon->detail : nullptr);
        piece.nextId = Model(w.nextBreakLevelWeapon);
        return piece;
    }
    const bool isCloth = equipType == EquipType::Cloth;
    piece.equip = isCloth ? w.cloth : w.accessory;
    piece.mat1 = isCloth ? w.clothMat1 : w.accMat1;
    piece.mat2 = isCloth ? w.clothMat2 : w.accMat2;
    piece.nextBreakup = isCloth ? w.nextBreakupCloth : w.nextBreakupAcc;
    piece.nextLevel = isCloth ? w.nextLevelCloth : w.nextLevelAccessory;
    piece.nextBreakupLevel = isCloth ? w.nextBreakClothLevel : w.nextBreakAccLevel;
    piece.id = ItemName(piece.equip);
    // Cloth and accessory are keyed by item name, which a break-up leaves alone, so both ids
    // match.
    piece.nextId = piece.id;
    return piece;
}

int32_t ZevAllEquipBreakLevel(const ZevWuJiang& w)
{
    return Lowest(w, [](const ZevEquipment& e) { return e.detail->breakLevel; });
}

int32_t ZevAllNextBreakUpLevel(const ZevWuJiang& w)
{
    return std::min({w.nextBreakWeaponLevel, w.nextBreakClothLevel, w.nextBreakAccLevel});
}

int32_t ZevCheckAllEquipLevel(const ZevWuJiang& w)
{
    return Lowest(w, [](const ZevEquipment& e) { return e.detail->level; });
}

int32_t ZevCheckAllNextMoney(const ZevWuJiang& w)
{
    return Lowest(w, [](const ZevEquipment& e) { return e.nextLevelMoney; });
}

// Holds for levelling one piece; the reply for all pieces counts 0 as its success instead.
bool IsEquipLevelupFailure(int32_t status)
{
    return status == 0 || status == 6 || status == 7 || status == 8;
}

std::string EquipLevelupStatusKey(int32_t status)
{
    return kit::StatusKey("equipLevelupStatus", status);
}

bool CanLevelUpPiece(const ZevWuJiang& wuJiang, const EquipPiece& piece)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    const WuJiangStateSource& source = facade->WuJiangSource();
    const WuJiangDetailChecks checks(source);
    const auto rules = source.ZevSysInfo();
    const auto player = source.ZevPlayerInfo();
    // These null tests must stay ahead of the return below, which dereferences the same records.
    if (!rules || !player || !piece.equip || !piece.equip->detail || !wuJiang.detail ||
        !checks.Unlocked(rules->equipupLevel, rules->equipupLevelId))
        return false;
    // The level test is strict and the price inclusive: under a general of level 30, a piece at 29
    // costing 500 passes with exactly 500 silver, while a piece at 30 fails.
    return piece.equip->detail->level < wuJiang.detail->level && player->silver >= piece.equip->nextLevelMoney;
}

bool CanBreakupPiece(const ZevWuJiang& wuJiang, const EquipPiece& piece)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    const WuJiangStateSource& source = facade->WuJiangSource();
    const WuJiangDetailChecks checks(source);
    const auto rules = source.ZevSysInfo();
    if (!rules || !piece.equip || !piece.equip->detail || !wuJiang.detail ||
        !checks.Unlocked(rules->weaponupLevel, rules->weaponupLevelId))
        return false;
    // A missing material record refuses the break-up; it does not count as "nothing needed".
    for (const Ref<ZevUseMaterial>* mat : {&piece.mat1, &piece.mat2})
        if (!*mat || checks.HeldCount((*mat)->name) < (*mat)->needCount)
            return false;
    return piece.equip->detail->breakLevel < rules->maxEquipStar &&
           wuJiang.CurBreakLevel() >= piece.equip->detail->breakLevel &&
           wuJiang.detail->level >= piece.nextBreakupLevel;
}
} // namespace zev
