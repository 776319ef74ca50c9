/*
 * Decides whether a piece of equipment, or any of the three, may break up or level up. Read takes
 * a snapshot of the player's level, the stage and the rules from the facade, and the two refusal
 * methods test it step by step, returning the text of the first condition that fails. The Can
 * methods turn an empty refusal into true, and the break-up ones add the material check.
 */
#include "generals/equipment/weapon_upgrade_rules.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/equipment/equip_pieces.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

namespace zev
{
namespace
{
struct Facts
{
    int32_t playerLevel = 0;
    int32_t stage = 0;
    // Borrowed from the facade, so it is used within the call that read it and not kept. Null
    // makes both refusal methods refuse.
    const ZevSysInfo* rules = nullptr;
};

Facts Read()
{
    Facts facts;
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade the defaults go back, with rules still null.
    ZEV_FAIL_NULL(facade, facts);
    facts.rules = facade->ZevSysInfo().get();
    facts.playerLevel = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    facts.stage = facade->CurrentLevelId();
    return facts;
}

// A missing item never suffices, not even for a need of 0.
bool Enough(const Ref<ZevUseMaterial>& mat)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const auto held = mat && facade ? ZevGetPackageItem(*facade, mat->name) : nullptr;
    return held && held->count >= mat->needCount;
}

bool BothEnough(const EquipPiece& piece)
{
    return Enough(piece.mat1) && Enough(piece.mat2);
}

// A general without detail counts as level 0, so it fails a positive level requirement.
int32_t GeneralLevel(const ZevWuJiang& w)
{
    return w.detail ? w.detail->level : 0;
}

int32_t PieceBreakLevel(const EquipPiece& piece)
{
    return piece.equip && piece.equip->detail ? piece.equip->detail->breakLevel : 0;
}

int32_t PieceLevel(const EquipPiece& piece)
{
    return piece.equip && piece.equip->detail ? piece.equip->detail->level : 0;
}

} // namespace

// Both materials must be held for the same piece: one material of the weapon and one of the cloth
// don't add up.
bool WeaponUpgradeRules::AllMatEnough() const
{
    for (int32_t type = EquipType::Weapon; type <= EquipType::Accessory; ++type)
        if (BothEnough(ZevPiece(wuJiang, type)))
            return true;
    return false;
}

// The order of the checks decides which text the player sees: player level, stage, star cap,
// general's level, then general's break level.
std::string WeaponUpgradeRules::BreakupRefusal(bool isAll) const
{
    const Facts f = Read();
    if (!f.rules)
        return kit::Loc("breakupmaxlevel");
    if (f.playerLevel < f.rules->weaponupLevel)
        return kit::LocFormat("weaponupUnlock", f.rules->weaponupLevel);
    if (f.stage < f.rules->weaponupLevelId)
        return kit::LocFormat("weaponupUnlockLevelId", ZevCheckStatusHelper::ZevLevelTitle(f.rules->weaponupLevelId));
    const int32_t generalBreak = wuJiang.CurBreakLevel();
    if (isAll)
    {
        // The lowest piece stands for all: with breaks 15, 2 and 2 and a cap of 15, the weapon
        // alone is refused but the whole set isn't.
        const int32_t lowest = ZevAllEquipBreakLevel(wuJiang);
        if (lowest >= f.rules->maxEquipStar)
            return kit::Loc("breakupmaxlevel");
        if (GeneralLevel(wuJiang) < ZevAllNextBreakUpLevel(wuJiang))
            return kit::LocFormat("unlockBreakupLevel", ZevAllNextBreakUpLevel(wuJiang));
        if (generalBreak < lowest)
            return kit::Loc("breakupbreakleveltoohigh");
        return {};
    }
    const EquipPiece piece = ZevPiece(wuJiang, equipType);
    if (PieceBreakLevel(piece) >= f.rules->maxEquipStar)
        return kit::Loc("breakupmaxlevel");
    if (GeneralLevel(wuJiang) < piece.nextBreakupLevel)
        return kit::LocFormat("unlockBreakupLevel", piece.nextBreakupLevel);
    // Equal break levels pass. With the general at 2, a piece at 2 may go on and a piece at 3 must
    // wait.
    if (generalBreak < PieceBreakLevel(piece))
        return kit::Loc("breakupbreakleveltoohigh");
    return {};
}

std::string WeaponUpgradeRules::LevelupRefusal(bool isAll) const
{
    const Facts f = Read();
    if (!f.rules)
        return kit::Loc("equipupmaxlevel");
    if (f.playerLevel < f.rules->equipupLevel)
        return kit::LocFormat("equipupUnlock", f.rules->equipupLevel);
    if (f.stage < f.rules->equipupLevelId)
        return kit::LocFormat("equipupUnlockLevelId", ZevCheckStatusHelper::ZevLevelTitle(f.rules->equipupLevelId));
    if (isAll)
    {
        const int32_t lowest = ZevCheckAllEquipLevel(wuJiang);
        // Two texts for one refusal: lowest 30 under a level 30 general means the general holds
        // the pieces back, while lowest 80 with a maximum of 80 means nothing is left to gain.
        if (lowest >= GeneralLevel(wuJiang))
            return kit::Loc(lowest >= f.rules->maxEquipLevel ? "equipupallmaxlevel" : "equipupmaxlevel");
        return {};
    }
    // A piece may not pass its general, so equal levels already refuse.
    if (PieceLevel(ZevPiece(wuJiang, equipType)) >= GeneralLevel(wuJiang))
        return kit::Loc("equipupmaxlevel");
    return {};
}

bool WeaponUpgradeRules::CanUpgrade() const
{
    // Materials are checked here and not in BreakupRefusal, so a piece can look unready and still
    // give no refusal text.
    return BreakupRefusal(false).empty() && BothEnough(ZevPiece(wuJiang, equipType));
}

bool WeaponUpgradeRules::CanAllUpgrade() const
{
    return BreakupRefusal(true).empty() && AllMatEnough();
}

bool WeaponUpgradeRules::CanEquipUp() const
{
    return LevelupRefusal(false).empty();
}

bool WeaponUpgradeRules::CanAllEquipUp() const
{
    return LevelupRefusal(true).empty();
}

// Thresholds are tested from the top down, so the first hit is the highest one reached: 12 misses
// 13 and gives fx_ui_zb_jj3.
const char* BreakUpFxName(int32_t b)
{
    if (b >= 13)
        return "fx_ui_zb_jj4";
    if (b >= 8)
        return "fx_ui_zb_jj3";
    if (b >= 4)
        return "fx_ui_zb_jj2";
    if (b >= 1)
        return "fx_ui_zb_jj1";
    return "";
}

// Matches the exact level, not a level reached: with unlocks at 2, 5 and 9, a break level of 6
// gives null. If two unlock levels were equal, the earlier test would win.
Ref<ZevSkill> UnlockedSkill(const ZevWuJiang& w, int32_t b)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const ZevSysInfo* rules = facade ? facade->ZevSysInfo().get() : nullptr;
    if (!rules)
        return nullptr;
    if (b == rules->unlockSkill0)
        return w.activeSkill;
    if (b == rules->unlockSkill1)
        return w.autoSkill1;
    if (b == rules->unlockSkill2)
        return w.autoSkill2;
    return nullptr;
}
} // namespace zev
