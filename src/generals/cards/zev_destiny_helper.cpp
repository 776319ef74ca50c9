/*
 * Groups the rule record's destinies by owning general, decides which are collected, and turns
 * them into extra fight power. The grouping is one shared map, built by the first lookup and
 * dropped by Clear. Lookups by owner go through that map, while the unlock queries scan the rule
 * record directly, because a general can be a member of a destiny owned by another. For fight
 * power, FightRate sums percentage points, FightValue applies them to the base, and a Saturate
 * function narrows the result.
 */
#include "generals/cards/zev_destiny_helper.h"

#include "api/destiny_hooks.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/static_reset.h"
#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/social_tables.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zev
{
namespace
{
// Runs Clear when the static state is reset; it takes effect through the Arm calls made wherever a
// map is stored.
StaticReset dicReset{[] { ZevDestinyHelper::Clear(); }};

using kit::Facade;

// Owned: the general cache holds the name as a real general, not only its souls (the facade's
// ZevGetWuJiang, without making a text of the name again).
bool IsOwned(const ZevHttpWrapper& facade, const Text& name)
{
    const auto general = facade.State().wuJCache->ZevFindWuJiangInfo(name);
    return general && general->isWuJiang;
}

// One member that is absent or known only by souls is enough to fail. An empty member list counts
// as collected.
bool IsCollected(const ZevHttpWrapper& facade, const ZevDestiny& destiny)
{
    for (const auto& member : destiny.wuJiangs)
        if (!IsOwned(facade, member))
            return false;
    return true;
}

// Same member group: as many names, and every name of the first among the second.
bool SameMembers(const ZevDestiny& a, const ZevDestiny& b)
{
    // With equal counts and no name repeated within a list, checking one direction is enough: {a,
    // b} matches {b, a}, while {a, b} against {a, b, c} stops here.
    if (a.wuJiangs.Count() != b.wuJiangs.Count())
        return false;
    for (const auto& name : a.wuJiangs)
        if (std::find(b.wuJiangs.begin(), b.wuJiangs.end(), name) == b.wuJiangs.end())
            return false;
    return true;
}
} // namespace

const ZevDestinyHelper::DestinyMap& ZevDestinyHelper::Dic()
{
    if (!dic)
    {
        // Filled aside and stored when complete. Without a facade or rule record the map stays
        // empty, and that empty map is kept until Clear or UpdateDestinies.
        auto built = std::make_shared<DestinyMap>();
        const ZevHttpWrapper* facade = Facade();
        const auto rules = facade ? facade->ZevSysInfo() : nullptr;
        if (rules)
            for (const auto& destiny : rules->destinyItems)
            {
                if (!destiny)
                    continue;
                // Must be a reference: a new key starts with a null list, and the list created
                // below has to land in the map itself.
                auto& list = (*built)[destiny->wuJiang];
                if (list.IsNull())
                    list = List<Ref<ZevDestiny>>::New();
                list.Add(destiny);
            }
        dic = std::move(built);
        dicReset.Arm();
    }
    return *dic;
}

void ZevDestinyHelper::Clear()
{
    // Ends every reference obtained from Dic(), so callers must not hold one across a reset. The
    // next Dic() call builds again.
    dic.reset();
}

void ZevDestinyHelper::UpdateDestinies(DestinyMap dicMap)
{
    // Replaces the whole grouping rather than merging, and Dic() then serves this map without
    // reading the rule record.
    dic = std::make_shared<DestinyMap>(std::move(dicMap));
    dicReset.Arm();
}

List<Ref<ZevDestiny>> ZevDestinyHelper::ZevGetDestinies(const Text& wuJiangName, bool allCollected)
{
    const auto& map = Dic();
    const auto it = map.find(wuJiangName);
    // A fresh list keeps whatever the caller adds out of the map.
    if (it == map.end() || it->second.IsNull())
        return List<Ref<ZevDestiny>>::New();
    if (!allCollected)
        return it->second;
    // Ownership is tested anew on each call, so a general gained since the map was built counts at
    // once.
    auto collected = List<Ref<ZevDestiny>>::New();
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, collected);
    for (const auto& destiny : it->second)
        if (destiny && IsCollected(*facade, *destiny))
            collected.Add(destiny);
    return collected;
}

List<Ref<ZevDestiny>> ZevDestinyHelper::ZevGetUnlockedWujiangDestinies(const Text& wuJiang)
{
    auto result = List<Ref<ZevDestiny>>::New();
    const ZevHttpWrapper* facade = Facade();
    const auto rules = facade ? facade->ZevSysInfo() : nullptr;
    // Rules can be set only when the facade is, which is why the loop below dereferences the
    // facade without a check of its own.
    if (!rules)
        return result;
    for (const auto& destiny : rules->destinyItems)
    {
        if (!destiny)
            continue;
        const bool member =
            std::find(destiny->wuJiangs.begin(), destiny->wuJiangs.end(), wuJiang) != destiny->wuJiangs.end();
        if (member && IsCollected(*facade, *destiny))
            result.Add(destiny);
    }
    return result;
}

List<Ref<ZevDestiny>> ZevDestinyHelper::ZevGetUnlockedDestinies(const List<Text>& wuJiangs)
{
    auto result = List<Ref<ZevDestiny>>::New();
    for (const auto& name : wuJiangs)
        for (const auto& destiny : ZevGetUnlockedWujiangDestinies(name))
        {
            // A destiny with members a and b turns up once for each name asked about. The first
            // find keeps its place, so the order follows the names and then the record.
            const bool known = std::any_of(result.begin(), result.end(),
                                           [&](const Ref<ZevDestiny>& d) { return d->id == destiny->id; });
            if (!known)
                result.Add(destiny);
        }
    return result;
}

List<Ref<ZevDestiny>> ZevDestinyHelper::UnlockedBonds(const List<Text>& wuJiangs)
{
    auto bonds = List<Ref<ZevDestiny>>::New();
    if (wuJiangs.IsNullOrEmpty())
        return bonds;
    // Every member owns a record of the bond: show it once.
    for (const auto& destiny : ZevGetUnlockedDestinies(wuJiangs))
    {
        // Ids differ between the records of one bond, so the id check made earlier cannot merge
        // them; the member groups are compared instead.
        const bool shown = std::any_of(bonds.begin(), bonds.end(),
                                       [&](const Ref<ZevDestiny>& d) { return SameMembers(*d, *destiny); });
        if (!shown)
            bonds.Add(destiny);
    }
    return bonds;
}

void ZevDestinyHelper::ZevShowUnlockedDestines(const List<Text>& wuJiangs)
{
    const auto bonds = UnlockedBonds(wuJiangs);
    // Checked before the controller is fetched, so having nothing to show logs no warning.
    if (bonds.IsNullOrEmpty())
        return;
    UIController* controller = UIController::instance();
    if (!controller)
    {
        LogWarning("ZevDestinyHelper: no window manager to show the unlocked destinies");
        return;
    }
    // One parameter: the list of bonds as one shared object.
    UIController::Pars pars = List<Variant>::New();
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevDestiny>>>(bonds)));
    // Stays an empty handle when the controller has no UIManager at hand; the window is requested
    // either way.
    Handle<GameObject> sender;
    if (UIManager* active = controller->uiManager.Get())
        sender = Handle<GameObject>(active->gameObject());
    controller->ShowWindow(sender, Text("ui_win_destinyunlock"), pars, true, nullptr);
}

float ZevDestinyHelper::FightRate(const Text& wuJiang, float factionSkillFightRate)
{
    // Counted in percentage points: a caller's rate of 2 with destinies of 5 and 3 gives 10, which
    // FightValue turns into a factor of 1.10.
    float rate = factionSkillFightRate;
    // Asking for collected destinies also filters out null entries, so only the level record needs
    // a check.
    for (const auto& destiny : ZevGetDestinies(wuJiang, true))
        if (destiny->currentdestinyLv)
            rate += static_cast<float>(destiny->currentdestinyLv->fight);
    if (const ZevHttpWrapper* facade = Facade(); facade && !facade->State().wuJCache->legionInfos.IsNullOrEmpty())
    {
        static const Text techTable(ZevLegionTechTbl::tblName);
        const auto table = ResTableContainer::GetTable(techTable); // once for all the techs
        // Technologies add their points whichever general is asked about.
        for (const auto& tech : facade->State().wuJCache->legionInfos)
            if (tech)
                rate += ZevLegionTechTbl::getAddFight(table.get(), tech->type, tech->level);
    }
    return rate;
}

// Example: rate 8, base 1000 and team 0.123456 give a team factor of 0.12346, then 1123.46, then
// 121333.68, and finally 1213.3368, which the callers cut to 1213.
double ZevDestinyHelper::FightValue(float rate, int32_t oldFight, float teamFightSum)
{
    // The order is the contract: the float sum first, then base x (team + 1), then x (rate + 100), then / 100.
    const double team = RoundHalfEven(static_cast<double>(teamFightSum), 5);
    const float ratePlus = rate + 100.0f;
    const double base = static_cast<double>(oldFight) * (team + 1.0);
    const double scaled = static_cast<double>(ratePlus) * base;
    return scaled / 100.0;
}

int32_t ZevDestinyHelper::SaturateFight(double value)
{
    // Must come first: NaN fails both range comparisons and would reach the cast, whose result is
    // then undefined.
    if (std::isnan(value))
        return 0;
    if (value > 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value < -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    // The cast drops the fraction toward zero, so 2147483646.9 becomes 2147483646.
    return static_cast<int32_t>(value);
}

int64_t ZevDestinyHelper::SaturateLongFight(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double top = 9223372036854775808.0; // 2^63
    // Uses >= because the largest int64_t has no exact double; 2^63 is already one too many. The
    // lower bound is exact and fits, hence the strict < there.
    if (value >= top)
        return std::numeric_limits<int64_t>::max();
    if (value < -top)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int32_t ZevDestinyHelper::ZevgetFight(const Text& wuJiang, int32_t oldFight, float factionSkillFightRate)
{
    const ZevHttpWrapper* facade = Facade();
    // Without a facade the team sum is 0, which leaves the base unscaled by the team.
    const float team = facade ? facade->ZevTeamFightSum() : 0.0f;
    return SaturateFight(FightValue(FightRate(wuJiang, factionSkillFightRate), oldFight, team));
}

int64_t ZevDestinyHelper::ZevgetLongFight(const Text& wuJiang, int32_t oldFight, float factionSkillFightRate)
{
    const ZevHttpWrapper* facade = Facade();
    const float team = facade ? facade->ZevTeamFightSum() : 0.0f;
    // Shares the whole calculation with ZevgetFight and differs only in the final narrowing, so
    // both agree while the value fits 32 bits.
    return SaturateLongFight(FightValue(FightRate(wuJiang, factionSkillFightRate), oldFight, team));
}

void ZevDestinyHelper::RegisterHooks()
{
    // The hooks let the facade side reach this helper without naming it. The lambdas capture
    // nothing, so registering again just sets the same behaviour.
    DestinyHooks::ClearDestiny = [] { Clear(); };
    DestinyHooks::Fight = [](const Text& wuJiang, int32_t oldFight, float rate)
    { return ZevgetFight(wuJiang, oldFight, rate); };
    DestinyHooks::LongFight = [](const Text& wuJiang, int32_t oldFight, float rate)
    { return ZevgetLongFight(wuJiang, oldFight, rate); };
}
} // namespace zev
