/*
 * Adds up the bonuses that a general gets from some twenty sources into one WuJiangDetailAddVal.
 * Sum starts from zeroed accumulators and passes them by reference through the helpers here and in
 * detail, source after source; only when all have run does it derive the per-country doubles. The
 * conversion to whole points differs by source: some values are truncated, others rounded to the
 * nearest even number at a half, others kept as floats. ZevLoadDetailAddVal fetches the destinies
 * and guild technologies and hands over to Sum.
 */
#include "generals/cards/attribute_breakdown.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/base/log.h"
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

#include <cmath>
#include <string>

namespace zev
{
using detail::AddAwakening;
using detail::AddDestinies;
using detail::AddInt;
using detail::AddKeyed;
using detail::AddLegionTechs;
using detail::ApplyEffect;
using detail::EffectOf;
using detail::Even;
using detail::Pct;
using detail::Round1;
using detail::Whole;

namespace
{
// The name passed with each report of a record that was expected but is not there.
constexpr const char* Owner = "WuJiangDetailBreakdown";

// True when the record is there; otherwise the miss is logged under Owner. It therefore serves as
// a null check and must come before the record is dereferenced.
bool Expect(const void* record, const char* what)
{
    return detail::Expect(record, Owner, what);
}

// A mount may be present as a record and still be empty; both that and a null record count as no
// mount.
bool HasHorse(const Ref<ZevHorseDetailPB>& horse)
{
    return horse && !horse->isEmpty();
}

// Each soul carries two numbers: a feeds the main attribute of its type, b the country percent of
// types 7 to 10. For example type 9 with a = 4.6 and b = 2.5 adds 4 to hurtVal and 2.5 to
// atkQunVal. Type 11 differs: b is truncated into crit resistance, and a goes to life or rage.
void AddFightSouls(const List<Ref<FightSoul>>& souls, WuJiangDetailAddVal& acc)
{
    for (const auto& slot : souls)
    {
        // An empty slot is passed over silently, while a slot without its item is logged.
        if (!slot || !Expect(slot->soulItem.get(), "fight soul item"))
            continue;
        const auto& soul = *slot->soulItem;
        const float a = soul.addVal;
        const float b = soul.addVal_1;
        // The subtype chooses between the two variants: 0 gives the attack percent against a
        // country, anything else the defence percent. Types 1 to 5 ignore it.
        const bool second = soul.subType != 0;
        const int32_t whole = Whole(a);
        switch (soul.type)
        {
        case 1:
            AddInt(acc.critVal, whole);
            break;
        case 2:
            acc.lifeVal += a;
            break;
        case 3:
            AddInt(acc.dodgeVal, whole);
            break;
        case 4:
            acc.hurtVal += a;
            break;
        case 5:
            AddInt(acc.hitVal, whole);
            break;
        case 7:
            AddInt(acc.dodgeVal, whole);
            (second ? acc.defWeiVal : acc.atkWeiVal) += b;
            break;
        case 8:
            AddInt(acc.hitVal, whole);
            (second ? acc.defShuVal : acc.atkShuVal) += b;
            break;
        case 9:
            acc.hurtVal += static_cast<float>(whole); // the truncated value
            (second ? acc.defQunVal : acc.atkQunVal) += b;
            break;
        case 10:
            AddInt(acc.critVal, whole);
            (second ? acc.defWuVal : acc.atkWuVal) += b;
            break;
        case 11:
            AddInt(acc.deCritVal, Whole(b));
            if (second)
                acc.nuqiVal += a;
            else
                acc.lifeVal += static_cast<float>(whole);
            break;
        default:
            break; // 6 and unknown types add nothing
        }
    }
}

// Adds the active techniques by their type key; an unknown key adds nothing. The first five kinds
// hold fractions that Pct turns into percent (0.05 becomes 5), the last two hold points that are
// truncated (12.9 becomes 12).
void AddBookTechs(const List<Ref<ZevBookTech>>& books, WuJiangDetailAddVal& acc)
{
    // Percent kinds below a thousandth of a percent are noise of the server's doubles.
    const auto above = [](float& into, float x)
    {
        // The absolute value is compared, so a negative percent beyond the threshold is still
        // subtracted. The kind "qns" goes round this filter and adds even the smallest value.
        if (std::fabs(x) > 0.001f)
            into += x;
    };
    for (const auto& book : books)
    {
        // Level 0 still counts here; only a negative level rules a technique out.
        if (!book || !book->isActive || book->level < 0 || book->techType.IsNull())
            continue;
        const std::string_view type = book->techType.view();
        const double v = book->addVal;
        if (type == "szbf")
            above(acc.normalHurtAddVal, Pct(v));
        else if (type == "bsessj")
            above(acc.skillHurtAddVal, Pct(v));
        else if (type == "tpys")
            above(acc.PhyCritDamAddVal, Pct(v));
        else if (type == "sllt")
            above(acc.MagCritDamAddVal, Pct(v));
        else if (type == "qns")
            acc.lifeVal += Pct(v);
        else if (type == "mdxs")
            AddInt(acc.normalDefenseVal, Whole(v));
        else if (type == "yj")
            AddInt(acc.magicDefenseVal, Whole(v));
    }
}

// Adds the attributes of one exclusive weapon; null means that the general has none and is no
// error. Points go through Even, which sends 2.5 to 2 and 3.5 to 4, unlike the truncation used for
// most other sources. The two crit damage keys hold fractions, so 0.25 adds 25 percent.
void AddExclusiveWeapon(const Ref<ExclusiveWeapon>& weapon, int32_t hurtType, WuJiangDetailAddVal& acc)
{
    if (!weapon)
        return;
    for (const auto& item : weapon->exclusiveAttributes)
    {
        if (!item || item->attributeName.IsNull())
            continue;
        const std::string_view key = item->attributeName.view();
        const float f = item->formerAttribute;
        if (key == "life")
            AddInt(acc.extraLife, Even(f));
        else if (key == "hurt" && hurtType == 0)
            AddInt(acc.extraHurt, Even(f));
        else if (key == "maghurt" && hurtType == 1) // exactly 1, not any magic attacker
            AddInt(acc.extraHurt, Even(f));
        else if (key == "crit")
            AddInt(acc.critVal, Even(f));
        else if (key == "dodge")
            AddInt(acc.dodgeVal, Even(f));
        else if (key == "normalDefense")
            AddInt(acc.normalDefenseVal, Even(f));
        else if (key == "magicDefense")
            AddInt(acc.magicDefenseVal, Even(f));
        else if (key == "hitRate")
            AddInt(acc.hitVal, Even(f));
        else if (key == "phyCritDam")
            acc.PhyCritDamAddVal += f * 100.0f;
        else if (key == "magCritDam")
            acc.MagCritDamAddVal += f * 100.0f;
    }
}

// Adds the properties of the sworn bond by their numeric type. Types 0 to 7 are points, each
// truncated before it is added, so 10.9 and 5 give 15; types 8 and 9 are fractions turned into
// percent. Other types add nothing.
void AddSwornProperties(const ZevWuJiang& wuJiang, WuJiangDetailAddVal& acc)
{
    // The order matters: the sworn record is reached through the favour record, so the second
    // check may run only once the first has passed.
    if (!Expect(wuJiang.favorInfo.get(), "favour record") ||
        !Expect(wuJiang.favorInfo->swornInfo.get(), "sworn record"))
        return;
    for (const auto& p : wuJiang.favorInfo->swornInfo->addProperties)
    {
        if (!p)
            continue;
        const float v = p->addValue;
        switch (p->type)
        {
        case 0:
            AddInt(acc.extraLife, Whole(v));
            break;
        case 1:
        case 2:
            AddInt(acc.extraHurt, Whole(v));
            break; // whatever the attack type
        case 3:
            AddInt(acc.normalDefenseVal, Whole(v));
            break;
        case 4:
            AddInt(acc.magicDefenseVal, Whole(v));
            break;
        case 5:
            AddInt(acc.hitVal, Whole(v));
            break;
        case 6:
            AddInt(acc.dodgeVal, Whole(v));
            break;
        case 7:
            AddInt(acc.critVal, Whole(v));
            break;
        case 8:
            acc.PhyCritDamAddVal += v * 100.0f;
            break;
        case 9:
            acc.MagCritDamAddVal += v * 100.0f;
            break;
        default:
            break;
        }
    }
}

// (accumulator + conquest int, in single precision) + ba-gua double + mount float.
double CountryTotal(float accumulator, int32_t conquest, double baGua, double mount)
{
    // This first addition is rounded to a float before the widening. Adding all four in double
    // would give other last digits: 0.1f + 2 is not the same number in the two precisions.
    const float first = accumulator + static_cast<float>(conquest);
    return static_cast<double>(first) + baGua + mount;
}
} // namespace

WuJiangDetailAddVal WuJiangDetailBreakdown::Sum(const ZevWuJiang& wuJiang, const ZevWuJiang& shown,
                                                const WuJiangBonusRecords& records,
                                                const List<Ref<ZevDestiny>>& destinies,
                                                const List<Ref<LegionTechInfo>>& legionTechs)
{
    WuJiangDetailAddVal acc;
    // Only 0 is physical. Every other attack type takes the magic values below, except at the
    // exclusive weapon, which needs the raw type and therefore gets shown.hurtType.
    const bool physical = shown.hurtType == 0;
    const Ref<ZevHorseDetailPB>& horse = shown.horse;
    const bool hasHorse = HasHorse(horse);
    // Called only for its log entry; the result is not needed because hasHorse already covers
    // null. A mount that is present but empty is not reported.
    Expect(horse.get(), "horse record");

    // The numbers at the right give the order of the sources. Moving a step can change the last
    // digits of the float accumulators, even where the integers stay the same.
    AddDestinies(destinies, Owner, acc);               // 1
    AddFightSouls(wuJiang.fightSouls, acc);            // 2
    AddLegionTechs(legionTechs, wuJiang.posType, acc); // 3
    if (hasHorse)                                      // 4
    {
        AddInt(acc.extraLife, horse->life);
        AddInt(acc.extraHurt, physical ? horse->phyHurt : horse->magHurt);
        AddInt(acc.critVal, horse->crit);
    }
    AddBookTechs(wuJiang.bookTechs, acc);                                                                       // 5
    AddAwakening(wuJiang, Owner, acc);                                                                          // 6
    AddExclusiveWeapon(detail::FirstWeaponOf(records.exclusiveWeaponsResp, wuJiang.name), shown.hurtType, acc); // 7
    // The percents of this record are whole numbers already in percent, so they go into the float
    // accumulators without a factor.
    if (const auto& z = records.zlzyAttirbute; Expect(z.get(), "conquest team bonus"))                          // 8
    {
        AddInt(acc.deCritVal, z->defBao);
        acc.lifeVal += static_cast<float>(z->teamHpPercent);
        acc.hurtVal += static_cast<float>(physical ? z->teamPhyAtkPercent : z->teamMogAtkPercent);
        AddInt(acc.extraLife, z->teamHp);
        AddInt(acc.extraHurt, physical ? z->teamPhyAtk : z->teamMogAtk);
        AddInt(acc.hitVal, z->teamHit);
        AddInt(acc.dodgeVal, z->teamDodge);
        AddInt(acc.critVal, z->teamCrit);
    }
    if (const auto& y = records.yybgAddAtrributte; Expect(y.get(), "country bonus")) // 9
        AddInt(acc.deCritVal, Whole(y->defBao));
    if (const auto& p = records.prestigeInfo; Expect(p.get(), "prestige")) // 10
    {
        AddInt(acc.critVal, p->crit);
        AddInt(acc.deCritVal, p->defCrit);
    }
    if (const auto& w = records.wiseSkillPassiveAdd; Expect(w.get(), "strategist passives")) // 11
    {
        AddInt(acc.deCritVal, w->defBao);
        AddInt(acc.extraLife, w->life);
        AddInt(acc.extraHurt, physical ? w->phyHurt : w->magHurt);
        AddInt(acc.normalDefenseVal, w->phyDef);
        AddInt(acc.magicDefenseVal, w->magDef);
        AddInt(acc.hitVal, w->hit);
        AddInt(acc.dodgeVal, w->dodge);
        AddInt(acc.critVal, w->crit);
    }
    // The mount comes in two parts: its points at step 4, its rates and remaining points here.
    // Joining the two would move the rates ahead of other additions to lifeVal and hurtVal.
    if (hasHorse) // 12
    {
        acc.lifeVal += horse->lifeRate;
        acc.hurtVal += physical ? horse->phyHurtRate : horse->magHurtRate;
        AddInt(acc.dodgeVal, horse->dodge);
        AddInt(acc.hitVal, horse->hit);
        AddInt(acc.deCritVal, horse->defBao);
    }
    // Tested without Expect, since a general without this record is normal and must not be logged.
    // Both values are fractions: 0.1 adds 10 percent.
    if (const auto& s = records.swornTeamAddValue) // 13, optional
    {
        acc.normalHurtAddVal += s->hurtAddValue * 100.0f;
        acc.finalLifeVal += s->finalLifeAddValue * 100.0f;
    }
    AddSwornProperties(wuJiang, acc);                                               // 14
    AddKeyed(records.therionBossTeamAdd, detail::BossTeamEffects(), physical, acc); // 15
    // The list holds an entry per country, and only entries for the country of the shown general
    // count.
    for (const auto& faction : records.factionWeaponAttr)                           // 16
        if (faction && faction->country == shown.county)
            AddKeyed(faction->weaponFactionAdd, detail::FactionWeaponEffects(), physical, acc);
    // Weapon training accepts the same keys, with the same conversions, as the faction weapons of
    // step 16.
    AddKeyed(records.weaponTrainTeamAdd, detail::FactionWeaponEffects(), physical, acc); // 17
    if (Expect(shown.mentor.get(), "mentor record"))                                     // 18
        for (const auto& item : shown.mentor->attributes)
            if (item)
                ApplyEffect(EffectOf(detail::MentorEffects(), item->name), item->value, physical, acc);
    AddKeyed(shown.magicWeapon, detail::MagicWeaponEffects(), physical, acc); // 19
    AddKeyed(records.extraAdd, detail::ExtraEffects(), physical, acc);        // 20
    if (Expect(shown.factionSkill.get(), "faction skill") &&                  // 21
        Expect(shown.factionSkill->factionSkillTotalAdd.get(), "faction skill totals"))
    {
        const auto& f = *shown.factionSkill->factionSkillTotalAdd;
        acc.hurtVal += f.hurtPro;
        acc.lifeVal += f.lifePro;
        AddInt(acc.deCritVal, f.defCrit);
    }

    // 22: the shown per-country percents.
    static const ZevZlzyAttribute noConquest;
    static const YybgAddAtrributte noBaGua;
    // A missing record is replaced by a shared default one whose country values are zero, so the
    // eight sums below need no null checks. The miss itself was already logged at step 8 or 9.
    const ZevZlzyAttribute& z = records.zlzyAttirbute ? *records.zlzyAttirbute : noConquest;
    const YybgAddAtrributte& y = records.yybgAddAtrributte ? *records.yybgAddAtrributte : noBaGua;
    // Reads one country field of the mount by member pointer. The test of hasHorse comes first, so
    // a null mount is not dereferenced and gives 0.
    const auto mount = [&](float ZevHorseDetailPB::*field)
    { return hasHorse ? static_cast<double>((*horse).*field) : 0.0; };
    // These totals must come last, because the accumulators they read are fed by several steps,
    // the fight souls and the extra bonuses among them. With 0.1 from a soul, 2 from conquest,
    // 0.25 from ba-gua and 0.5 from the mount, the attack percent against Wei is about 2.85.
    acc.atkWei = CountryTotal(acc.atkWeiVal, z.atkWei, y.atkWei, mount(&ZevHorseDetailPB::atkWei));
    acc.defWei = CountryTotal(acc.defWeiVal, z.defWei, y.defWei, mount(&ZevHorseDetailPB::defWei));
    acc.atkShu = CountryTotal(acc.atkShuVal, z.atkShu, y.atkShu, mount(&ZevHorseDetailPB::atkShu));
    acc.defShu = CountryTotal(acc.defShuVal, z.defShu, y.defShu, mount(&ZevHorseDetailPB::defShu));
    acc.atkWu = CountryTotal(acc.atkWuVal, z.atkWu, y.atkWu, mount(&ZevHorseDetailPB::atkWu));
    acc.defWu = CountryTotal(acc.defWuVal, z.defWu, y.defWu, mount(&ZevHorseDetailPB::defWu));
    acc.atkQun = CountryTotal(acc.atkQunVal, z.atkQun, y.atkQun, mount(&ZevHorseDetailPB::atkQun));
    acc.defQun = CountryTotal(acc.defQunVal, z.defQun, y.defQun, mount(&ZevHorseDetailPB::defQun));
    return acc;
}

WuJiangDetailAddVal WuJiangDetailBreakdown::ZevLoadDetailAddVal(const ZevWuJiang& wuJiang, const ZevWuJiang& shown,
                                                                const WuJiangBonusRecords& records)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade the technologies are a null list, the same state as when they are not
    // loaded, and the sum goes on with the other sources.
    const List<Ref<LegionTechInfo>> techs =
        facade ? facade->State().wuJCache->ZevcheckLegionTechInfoList() : List<Ref<LegionTechInfo>>();
    return Sum(wuJiang, shown, records, ZevDestinyHelper::ZevGetDestinies(wuJiang.name, true), techs);
}
} // namespace zev
