/*
 * Pairs script names with adapter instances in one compile-time table and hands that table out as
 * a span. The facade function is a template argument of Wrap or Lookup, so an entry is just two
 * pointers and carries no state. BindWrappers later walks the table and calls each bind pointer
 * with the entry's own name, which adds the method to the adapter class. A facade function with
 * several overloads first gets a cast constant, because the template argument must name exactly
 * one function.
 */
#include "api/generals/equipment_api.h"
#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "api/modes/boss_modes_api.h"
#include "api/modes/campaign_api.h"
#include "api/modes/pvp_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/modes/stage_modes_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/social/sworn_api.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/recruit.h"
#include "scripting/script_wrapper_adapter.h"

namespace zev::Client::Library
{
namespace
{
using wrappers::Lookup;
using wrappers::Shape;
using wrappers::Wrap;
using W = ZevHttpWrapper;
using Action = W::Action;

// The casts pick one overload each of ZevChangeFormation, whose bare address would be ambiguous in
// Wrap. Both are bound as changeFormation: scripts pass three arguments for one list and two
// callbacks, or four when the second list is given, and that count selects the form.
constexpr auto ChangeFormation = static_cast<void (*)(W&, const List<Text>&, Action, Action)>(&ZevChangeFormation);
constexpr auto ChangeFormationWithSkills =
    static_cast<void (*)(W&, const List<Text>&, const List<Text>&, Action, Action)>(&ZevChangeFormation);

// The strings are the names scripts call, so their mixed case is part of the interface and a
// changed letter breaks callers. ZevLoadMain is a member of the facade, while the other entries
// name free functions; Wrap takes both kinds.
constexpr ScriptWrapper Core[] = {
    // Main data.
    {"loadMain", &Wrap<&W::ZevLoadMain>},
    // General details and growth.
    {"loadInitWuJiangDetail", &Wrap<&ZevLoadInitWuJiangDetail>},
    {"loadWuJiangDetail", &Wrap<&ZevLoadWuJiangDetail>},
    {"initSworn", &Wrap<&ZevInitSworn>},
    {"wuJiangStarup", &Wrap<&ZevWuJiangStarup>},
    {"wuJiangAwakeUp", &Wrap<&ZevWuJiangAwakeUp>},
    {"wuJiangActiveUp", &Wrap<&ZevWuJiangActiveUp>},
    {"wuJiangLevelup", &Wrap<&ZevWuJiangLevelup>},
    {"wuJiangLevelupOnce", &Wrap<&ZevWuJiangLevelupOnce>},
    {"wuJiangAutoLevelup", &Wrap<&ZevWuJiangAutoLevelup>},
    {"upgradeWuJiangKillLevel", &Wrap<&ZevUpgradeWuJiangKillLevel>},
    {"useWuJiangKillItem", &Wrap<&ZevUseWuJiangKillItem>},
    // Equipment.
    {"equipBreakup", &Wrap<&ZevEquipBreakup>},
    {"levelupEquip", &Wrap<&ZevLevelupEquip>},
    {"autoLevelupEquip", &Wrap<&ZevAutoLevelupEquip>},
    {"autoLevelupAllEquip", &Wrap<&ZevAutoLevelupAllEquip>},
    // Skills.
    {"skillBreakup", &Wrap<&ZevSkillBreakup>},
    {"skillLevelup", &Wrap<&ZevSkillLevelup>},
    {"resetSkillNum", &Wrap<&ZevResetSkillNum>},
    // Campaign, biographies, activity PVE, challenge sweeps and conquest.
    {"initPVE", &Wrap<&ZevInitPVE>},
    {"loadPVEDaGuanDetail", &Wrap<&ZevLoadPVEDaGuanDetail>},
    {"doPVEBattleEnd", &Wrap<&ZevDoPVEBattleEnd>},
    {"PVESaoDang", &Wrap<&ZevPVESaoDang>},
    {"doConquerBattleEnd", &Wrap<&ZevDoConquerBattleEnd, Shape::NoErrorCallback>},
    {"lieZhuanSaoDang", &Wrap<&ZevLieZhuanSaoDang>},
    {"ActivityPVESaoDang", &Wrap<&ActivityPveSaoDang>},
    {"qunXiongSaoDang", &Wrap<&ZevQunXiongSaoDang>},
    {"GetPVESaoDangInfo", &Wrap<&ZevGetPVESaoDangInfo>},
    {"GetLieZhuanSaoDangInfo", &Wrap<&ZevGetLieZhuanSaoDangInfo>},
    {"GetHengSaoDaGuanInfo", &Lookup<&ZevGetHengSaoDaGuanInfo>},
    {"GetHengSaoXiaoGuanInfo", &Lookup<&ZevGetHengSaoXiaoGuanInfo>},
    {"GetQunXiongDaGuanInfo", &Lookup<&ZevGetQunXiongDaGuanInfo>},
    {"GetQunXiongXiaoGuanInfo", &Lookup<&ZevGetQunXiongXiaoGuanInfo>},
    {"buyPVECount", &Wrap<&ZevBuyPVECount>},
    // Formation and drop guide.
    {"changeFormation", &Wrap<ChangeFormation>},
    {"changeFormation", &Wrap<ChangeFormationWithSkills>},
    {"dropGuide", &Wrap<&ZevDropGuide>},
    // PVP.
    {"GetPVPInfo", &Wrap<&ZevGetPVPInfo>},
    {"initPVPLadder", &Wrap<&ZevInitPVPLadder>},
    {"initPVPFightRecord", &Wrap<&ZevInitPVPFightRecord>},
    {"initCrossPVPFightRecord", &Wrap<&ZevInitCrossPVPFightRecord>},
    {"GetWorshipReward", &Wrap<&ZevgetWorshipReward>},
    // Look-for and hunts.
    {"InitLookFor", &Wrap<&InitLookFor>},
    {"DoLookFor", &Wrap<&DoLookFor>},
    {"DoHuntSoul", &Wrap<&DoHuntSoul>},
    {"DoHuntHorse", &Wrap<&DoHuntHorse>},
};
} // namespace

std::span<const ScriptWrapper> CoreWrappers()
{
    // The span points at the constexpr array, which has static storage, so callers may keep it.
    return Core;
}
} // namespace zev::Client::Library
