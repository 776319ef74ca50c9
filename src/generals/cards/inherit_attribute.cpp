/*
 * Works out the attributes a general would have in the inheritance preview. Bonuses from the
 * general's own records and from the team's records are gathered step by step into one
 * accumulator, and the totals are formed from it at the end. Life and hurt have a percent sum and
 * a flat sum; the other attributes are plain additions. A record that is missing leaves its bonus
 * out and the calculation goes on. The order of steps matters around the horse, which sets the
 * flat life and hurt sums where later steps add to them.
 */
#include "generals/cards/inherit_attribute.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/wrapping.h"
#include "engine/base/log.h"
#include "generals/cards/attribute_breakdown.h"
#include "generals/cards/bonus_effects.h"
#include "generals/cards/bonus_records.h"
#include "generals/cards/zev_destiny_helper.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wujiang.h"

#include <string>

namespace zev
{
using detail::AddInt;
using detail::Whole;

namespace
{
constexpr const char* InheritOwner = "WuJiangInheritPreview";

// Runs the shared record check under this preview's name. Callers use the result as a guard: on
// false they must not touch the record.
bool ExpectInherit(const void* record, const char* what)
{
    return detail::Expect(record, InheritOwner, what);
}

// The preview keeps its sums in the breakdown's accumulators: lifeVal and hurtVal are the percents,
// extraLife and extraHurt the flat sums; the others are not used.
void AddInheritFightSouls(const List<Ref<FightSoul>>& souls, WuJiangDetailAddVal& acc)
{
    for (const auto& slot : souls)
    {
        if (!slot || !ExpectInherit(slot->soulItem.get(), "fight soul item"))
            continue;
        const auto& soul = *slot->soulItem;
        // The whole part serves the attributes kept as integers, while types 2 and 4 add the
        // unrounded value to a percent. A soul with addVal 2.5 thus gives 2.5 points of hurt as
        // type 4 but 2 points as type 9.
        const int32_t whole = Whole(soul.addVal);
        switch (soul.type)
        {
        case 1:
        case 10:
            AddInt(acc.critVal, whole);
            break;
        case 2:
            acc.lifeVal += soul.addVal;
            break;
        case 3:
        case 7:
            AddInt(acc.dodgeVal, whole);
            break;
        case 4:
            acc.hurtVal += soul.addVal;
            break;
        case 5:
        case 8:
            AddInt(acc.hitVal, whole);
            break;
        case 9:
            acc.hurtVal += static_cast<float>(whole);
            break;
        case 11:
            // Type 11 carries two values: addVal_1 always goes to crit defence, and addVal counts
            // towards the life percent for subType 0 alone.
            AddInt(acc.deCritVal, Whole(soul.addVal_1));
            if (soul.subType == 0)
                acc.lifeVal += static_cast<float>(whole);
            break;
        default:
            break;
        }
    }
}

// Returns null when the general has no weapon, or when there is no weapon data to search.
Ref<ExclusiveWeapon> WeaponOf(const WuJiangBonusRecords& records, const Text& name)
{
    // This comes before the choice of list, so the temporary weapons are not consulted either
    // while the regular response is absent.
    if (!records.exclusiveWeaponsResp)
        return nullptr;
    const auto& weapons = records.isTempData ? records.tempExclusiveWeaponsResp : records.exclusiveWeaponsResp;
    if (!ExpectInherit(weapons.get(), "preview weapons"))
        return nullptr;
    return detail::FirstWeaponOf(weapons, name);
}

// truncated(base as a float x (percent / 100 + 1)), in single precision.
int32_t WithPercent(int32_t base, float percent)
{
    // A base of 1000 with 12.5 percent gives 1000 x 1.125 = 1125. The widening to double happens
    // after the multiplication, so it adds no precision: a base above 16777216 may already have
    // been rounded as a float.
    return Whole(static_cast<double>(static_cast<float>(base) * (percent / 100.0f + 1.0f)));
}

// Horse: its flat values start the flat sums.
void AddHorse(const ZevWuJiang& w, WuJiangDetailAddVal& acc)
{
    // A hurtType of 0 takes the physical values; any other value takes the magical ones.
    const bool physical = w.hurtType == 0;
    if (ExpectInherit(w.horse.get(), "horse record") && !w.horse->isEmpty())
    {
        const auto& h = *w.horse;
        AddInt(acc.critVal, h.crit);
        // These two lines assign where the others add, so flat life or hurt gathered earlier would
        // be lost. A new step that feeds extraLife or extraHurt has to run after this one.
        acc.extraLife = h.life;
        acc.extraHurt = physical ? h.phyHurt : h.magHurt;
        acc.lifeVal += h.lifeRate;
        acc.hurtVal += physical ? h.phyHurtRate : h.magHurtRate;
        AddInt(acc.dodgeVal, h.dodge);
        AddInt(acc.hitVal, h.hit);
        AddInt(acc.deCritVal, h.defBao);
    }
}

// Book techniques.
void AddBookTechs(const ZevWuJiang& w, WuJiangDetailAddVal& acc)
{
    for (const auto& book : w.bookTechs)
    {
        // Inactive books, negative levels and null types are passed over; the null test has to
        // precede the view taken of the type below.
        if (!book || !book->isActive || book->level < 0 || book->techType.IsNull())
            continue;
        const std::string_view type = book->techType.view();
        // This value is a fraction while lifeVal counts in percent points, hence the factor: 0.25
        // becomes 25. The other two types add their whole part to a flat defence.
        if (type == "qns")
            acc.lifeVal += static_cast<float>(book->addVal) * 100.0f;
        else if (type == "mdxs")
            AddInt(acc.normalDefenseVal, Whole(book->addVal));
        else if (type == "yj")
            AddInt(acc.magicDefenseVal, Whole(book->addVal));
    }
}

// Exclusive weapon: the first weapon of the general's name.
void AddExclusiveWeapon(const ZevWuJiang& w, const WuJiangBonusRecords& records, WuJiangDetailAddVal& acc)
{
    // A general without a weapon gets null here and the loop is skipped.
    if (const auto weapon = WeaponOf(records, w.name))
        for (const auto& item : weapon->exclusiveAttributes)
        {
            if (!item || item->attributeName.IsNull())
                continue;
            const std::string_view key = item->attributeName.view();
            const int32_t v = detail::Even(item->formerAttribute);
            if (key == "life")
                AddInt(acc.extraLife, v);
            else if (key == "hurt" && w.hurtType == 0)
                AddInt(acc.extraHurt, v);
            else if (key == "maghurt" && w.hurtType == 1)
                AddInt(acc.extraHurt, v);
            else if (key == "crit")
                AddInt(acc.critVal, v);
            else if (key == "dodge")
                AddInt(acc.dodgeVal, v);
            else if (key == "hitRate")
                AddInt(acc.hitVal, v);
        }
}

// Conquest and ba-gua team bonuses.
void AddTeamBonuses(const WuJiangBonusRecords& records, bool physical, WuJiangDetailAddVal& acc)
{
    if (const auto& z = records.zlzyAttirbute; ExpectInherit(z.get(), "conquest team bonus"))
    {
        AddInt(acc.deCritVal, z->defBao);
        // The team record has both kinds of life bonus. With base life 1000, teamHpPercent 25 and
        // teamHp 200, these alone give 1250 + 200 = 1450.
        acc.lifeVal += static_cast<float>(z->teamHpPercent);
        AddInt(acc.dodgeVal, z->teamDodge);
        AddInt(acc.hitVal, z->teamHit);
        AddInt(acc.critVal, z->teamCrit);
        acc.hurtVal += static_cast<float>(physical ? z->teamPhyAtkPercent : z->teamMogAtkPercent);
        AddInt(acc.extraLife, z->teamHp);
        AddInt(acc.extraHurt, physical ? z->teamPhyAtk : z->teamMogAtk);
    }
    // Crit defence is the one value this preview takes from the country bonus.
    if (const auto& y = records.yybgAddAtrributte; ExpectInherit(y.get(), "country bonus"))
        AddInt(acc.deCritVal, Whole(y->defBao));
}

// Prestige, and the strategist's passives.
void AddPrestigeAndPassives(const WuJiangBonusRecords& records, bool physical, WuJiangDetailAddVal& acc)
{
    if (const auto& p = records.prestigeInfo; ExpectInherit(p.get(), "prestige"))
    {
        AddInt(acc.critVal, p->crit);
        AddInt(acc.deCritVal, p->defCrit);
    }
    if (const auto& s = records.wiseSkillPassiveAdd; ExpectInherit(s.get(), "strategist passives"))
    {
        AddInt(acc.deCritVal, s->defBao);
        AddInt(acc.extraLife, s->life);
        // Of the two hurt values just the one matching the general's kind is added, whereas both
        // defences count for either kind.
        AddInt(acc.extraHurt, physical ? s->phyHurt : s->magHurt);
        AddInt(acc.normalDefenseVal, s->phyDef);
        AddInt(acc.magicDefenseVal, s->magDef);
        AddInt(acc.hitVal, s->hit);
        AddInt(acc.dodgeVal, s->dodge);
        AddInt(acc.critVal, s->crit);
    }
}

// Sworn properties (types 8 and 9 feed only the breakdown's crit damage).
void AddInheritSwornProperties(const ZevWuJiang& w, WuJiangDetailAddVal& acc)
{
    // Missing records are passed over quietly here, since the main method has already put both
    // through ExpectInherit when reading the intimacy level.
    if (w.favorInfo && w.favorInfo->swornInfo)
        for (const auto& p : w.favorInfo->swornInfo->addProperties)
        {
            if (!p)
                continue;
            const int32_t v = Whole(p->addValue);
            switch (p->type)
            {
            case 0:
                AddInt(acc.extraLife, v);
                break;
            // Both types go into the same flat hurt sum, whatever the general's hurtType.
            case 1:
            case 2:
                AddInt(acc.extraHurt, v);
                break;
            case 3:
                AddInt(acc.normalDefenseVal, v);
                break;
            case 4:
                AddInt(acc.magicDefenseVal, v);
                break;
            case 5:
                AddInt(acc.hitVal, v);
                break;
            case 6:
                AddInt(acc.dodgeVal, v);
                break;
            case 7:
                AddInt(acc.critVal, v);
                break;
            default:
                break;
            }
        }
}
} // namespace

// Gathers steps 2 to 16 before applying any percent, so percents add up and do not compound: two
// bonuses of 10 give a factor of 1.2, not 1.21. The destinies and legion techs come in as
// arguments, so the caller decides which ones count.
WuJiangAttribute WuJiangInheritPreview::GetWuJiangAttributeInfo(const ZevWuJiang& w, const WuJiangBonusRecords& records,
                                                                const List<Ref<ZevDestiny>>& destinies,
                                                                const List<Ref<LegionTechInfo>>& legionTechs)
{
    WuJiangAttribute out;
    WuJiangDetailAddVal acc;
    const bool physical = w.hurtType == 0;
    static const ZevWuJiangAttrDetail noDetail;
    const ZevWuJiangAttrDetail& base = ExpectInherit(w.detail.get(), "attribute detail") ? *w.detail : noDetail;

    // 1. Base.
    out.level = base.level;
    out.exp = w.currentExp;
    out.fight = base.fight;
    // The favour record is tested first because the second test reads through it; if either fails,
    // intimacy keeps its default.
    if (ExpectInherit(w.favorInfo.get(), "favour record") &&
        ExpectInherit(w.favorInfo->swornInfo.get(), "sworn record"))
        out.intimacy = w.favorInfo->swornInfo->curSwornLevel;

    detail::AddDestinies(destinies, InheritOwner, acc);                                            // 2
    AddInheritFightSouls(w.fightSouls, acc);                                                       // 3
    detail::AddLegionTechs(legionTechs, w.posType, acc);                                           // 4
    // Sets the flat life and hurt sums, so it must stay ahead of steps 8 to 16, several of which
    // add to them.
    AddHorse(w, acc);                                                                              // 5
    AddBookTechs(w, acc);                                                                          // 6
    detail::AddAwakening(w, InheritOwner, acc);                                                    // 7
    AddExclusiveWeapon(w, records, acc);                                                           // 8
    AddTeamBonuses(records, physical, acc);                                                        // 9
    detail::AddKeyed(records.therionBossTeamAdd, detail::InheritBossTeamEffects(), physical, acc); // 10
    // Entries for another country are skipped; if several entries match the general's country,
    // each of them is applied.
    for (const auto& faction : records.factionWeaponAttr)                                          // 11
        if (faction && faction->country == w.county)
            detail::AddKeyed(faction->weaponFactionAdd, detail::InheritFactionWeaponEffects(), physical, acc);
    // Uses the same effect table as step 11 but has no country test, so it applies to generals of
    // any country.
    detail::AddKeyed(records.weaponTrainTeamAdd, detail::InheritFactionWeaponEffects(), physical, acc); // 12

    AddPrestigeAndPassives(records, physical, acc); // 13, 14
    AddInheritSwornProperties(w, acc);              // 15

    // 16. Master-and-apprentice attributes.
    if (ExpectInherit(w.mentor.get(), "mentor record"))
        for (const auto& item : w.mentor->attributes)
            if (item)
                detail::ApplyEffect(detail::EffectOf(detail::InheritMentorEffects(), item->name), item->value, physical,
                                    acc);

    // 17. Totals.
    out.life = WrapAdd(WithPercent(base.life, acc.lifeVal), acc.extraLife);
    // The percent acts on the base alone, and the flat sum comes on top unscaled: base 200, 25
    // percent and 30 flat give 250 + 30 = 280.
    out.hurt = WrapAdd(WithPercent(base.hurt, acc.hurtVal), acc.extraHurt);
    // From here on the accumulator holds no percents, so base and bonus are simply added.
    out.normalDefense = WrapAdd(base.normalDefense, acc.normalDefenseVal);
    out.magicDefense = WrapAdd(base.magicDefense, acc.magicDefenseVal);
    out.hit = WrapAdd(base.hitRate, acc.hitVal);
    out.dodge = WrapAdd(base.dodge, acc.dodgeVal);
    out.crit = WrapAdd(base.crit, acc.critVal);
    // No base value goes into this one; it is the sum of the bonuses alone.
    out.defcrite = acc.deCritVal;
    return out;
}

// Looks up what the other overload needs, the destinies by the general's name and the legion techs
// from the facade's cache, and passes the rest through unchanged.
WuJiangAttribute WuJiangInheritPreview::GetWuJiangAttributeInfo(const ZevWuJiang& wuJiang,
                                                                const WuJiangBonusRecords& records)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade the list is a default-built one, so the preview is still worked out, just
    // without cached legion techs.
    const List<Ref<LegionTechInfo>> techs =
        facade ? facade->State().wuJCache->ZevcheckLegionTechInfoList() : List<Ref<LegionTechInfo>>();
    return GetWuJiangAttributeInfo(wuJiang, records, ZevDestinyHelper::ZevGetDestinies(wuJiang.name, true), techs);
}
} // namespace zev
