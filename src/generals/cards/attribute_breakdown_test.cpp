/*
 * Checks the breakdown source by source, mostly as tables of cases. A case starts from an Inputs
 * whose records are in place but empty, changes a few fields, and states the accumulators it
 * expects; ExpectOnly compares the rest with 0, so a bonus that lands in the wrong field is caught
 * too. The per-country doubles are outside that comparison and have their own test. The last test
 * goes through the facade to check what ZevLoadDetailAddVal gathers by itself.
 */
#include "generals/cards/attribute_breakdown.h"
#include "generals/cards/bonus_records.h"
#include "generals/cards/cards_testing.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wujiang.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// One general with every record in place and nothing in it, and the window's records likewise.
struct Inputs
{
    // Fills in the records that Sum expects, so that a case can set a field directly. The sworn
    // team value and the exclusive weapons stay null until a case makes them, as their absence is
    // normal.
    Inputs()
    {
        wuJiang.name = "wujiang_a";
        records.zlzyAttirbute = MakeRef<ZevZlzyAttribute>();
        records.yybgAddAtrributte = MakeRef<YybgAddAtrributte>();
        records.prestigeInfo = MakeRef<PrestigeInfo>();
        records.wiseSkillPassiveAdd = MakeRef<WiseSkillPassiveAdd>();
        records.therionBossTeamAdd = List<Ref<AttributeTeamAdd>>::New();
        records.factionWeaponAttr = List<Ref<FactionWeaponAttr>>::New();
        records.weaponTrainTeamAdd = List<Ref<AttributeTeamAdd>>::New();
        records.extraAdd = List<Ref<AttributeTeamAdd>>::New();
    }

    // Passes the same general as wuJiang and as shown, so the cases do not tell which of the two a
    // source is read from.
    WuJiangDetailAddVal Sum() const { return WuJiangDetailBreakdown::Sum(wuJiang, wuJiang, records, destinies, techs); }

    // Adds one soul; a is the main value, b the second one, and a subType other than 0 selects the
    // second variant.
    void Soul(int32_t type, float a, float b = 0, int32_t subType = 0)
    {
        auto slot = MakeRef<FightSoul>();
        slot->soulItem->type = type;
        slot->soulItem->addVal = a;
        slot->soulItem->addVal_1 = b;
        slot->soulItem->subType = subType;
        wuJiang.fightSouls.Add(slot);
    }
    // Each call adds a separate weapon with a single attribute. Two calls for the same general
    // therefore give two weapons, of which Sum uses the first.
    void Exclusive(const std::string& key, float former, const std::string& general = "wujiang_a")
    {
        if (!records.exclusiveWeaponsResp)
            records.exclusiveWeaponsResp = MakeRef<ExclusiveWeaponsAttributeResp>();
        auto weapon = MakeRef<ExclusiveWeapon>();
        weapon->wuJiangName = Text(general);
        auto item = MakeRef<ExclusiveAttributeItem>();
        item->attributeName = Text(key);
        item->formerAttribute = former;
        weapon->exclusiveAttributes.Add(item);
        records.exclusiveWeaponsResp->exclusiveWeapons.Add(weapon);
    }
    // The technique is made active, since an inactive one would be skipped; its level keeps the
    // default.
    void Book(const std::string& type, double v)
    {
        auto book = MakeRef<ZevBookTech>();
        book->techType = Text(type);
        book->isActive = true;
        book->addVal = v;
        wuJiang.bookTechs.Add(book);
    }
    // Makes the list on the first call, because techs starts as a null list and cannot be added to
    // before that.
    void Tech(const std::string& type, int32_t level, double v)
    {
        if (techs.IsNull())
            techs = List<Ref<LegionTechInfo>>::New();
        auto t = MakeRef<LegionTechInfo>();
        t->type = Text(type);
        t->level = level;
        t->addVal = v;
        techs.Add(t);
    }
    // Static, so that a case can build keyed lists without an Inputs at hand.
    static Ref<AttributeTeamAdd> Keyed(const std::string& name, float v)
    {
        auto e = MakeRef<AttributeTeamAdd>();
        e->name = Text(name);
        e->addVal = v;
        return e;
    }
    // Reaches through the favour and sworn records that a new ZevWuJiang already owns; a case that
    // clears them must not call this.
    void Sworn(int32_t type, float v)
    {
        auto p = MakeRef<AddProperty>();
        p->type = type;
        p->addValue = v;
        wuJiang.favorInfo->swornInfo->addProperties.Add(p);
    }
    void Mentor(const std::string& name, float v)
    {
        auto item = MakeRef<AttributeItems>();
        item->name = Text(name);
        item->value = v;
        wuJiang.mentor->attributes.Add(item);
    }

    ZevWuJiang wuJiang;
    WuJiangBonusRecords records;
    List<Ref<ZevDestiny>> destinies = List<Ref<ZevDestiny>>::New();
    // Left null on purpose: this is the state of technologies that are not loaded, and the cases
    // without Tech run with it.
    List<Ref<LegionTechInfo>> techs;
};

// The fields a case expects; every other accumulator must stay 0.
using Want = std::function<void(WuJiangDetailAddVal&)>;

// Applies the expectation to a zeroed result and compares field by field. Floats are compared with
// a tolerance of a few units in the last place, so the literals need not match bit by bit;
// integers must be equal. A new accumulator has to be added here as well, or no case will notice
// it.
void ExpectOnly(const WuJiangDetailAddVal& got, const Want& want)
{
    WuJiangDetailAddVal w;
    want(w);
    EXPECT_FLOAT_EQ(got.lifeVal, w.lifeVal);
    EXPECT_FLOAT_EQ(got.hurtVal, w.hurtVal);
    EXPECT_EQ(got.extraLife, w.extraLife);
    EXPECT_EQ(got.extraHurt, w.extraHurt);
    EXPECT_EQ(got.critVal, w.critVal);
    EXPECT_EQ(got.deCritVal, w.deCritVal);
    EXPECT_EQ(got.dodgeVal, w.dodgeVal);
    EXPECT_EQ(got.hitVal, w.hitVal);
    EXPECT_EQ(got.normalDefenseVal, w.normalDefenseVal);
    EXPECT_EQ(got.magicDefenseVal, w.magicDefenseVal);
    EXPECT_FLOAT_EQ(got.normalHurtAddVal, w.normalHurtAddVal);
    EXPECT_FLOAT_EQ(got.skillHurtAddVal, w.skillHurtAddVal);
    EXPECT_FLOAT_EQ(got.PhyCritDamAddVal, w.PhyCritDamAddVal);
    EXPECT_FLOAT_EQ(got.MagCritDamAddVal, w.MagCritDamAddVal);
    EXPECT_FLOAT_EQ(got.finalLifeVal, w.finalLifeVal);
    EXPECT_FLOAT_EQ(got.nuqiVal, w.nuqiVal);
    EXPECT_FLOAT_EQ(got.atkWeiVal, w.atkWeiVal);
    EXPECT_FLOAT_EQ(got.atkShuVal, w.atkShuVal);
    EXPECT_FLOAT_EQ(got.atkWuVal, w.atkWuVal);
    EXPECT_FLOAT_EQ(got.atkQunVal, w.atkQunVal);
    EXPECT_FLOAT_EQ(got.defWeiVal, w.defWeiVal);
    EXPECT_FLOAT_EQ(got.defShuVal, w.defShuVal);
    EXPECT_FLOAT_EQ(got.defWuVal, w.defWuVal);
    EXPECT_FLOAT_EQ(got.defQunVal, w.defQunVal);
}

// The setup changes a fresh Inputs, and want fills in the result expected from it.
struct BreakdownCase
{
    const char* what;
    std::function<void(Inputs&)> setup;
    Want want;
};

void RunCases(const std::vector<BreakdownCase>& cases)
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new Inputs for each case keeps the records of one case from adding to the next.
        Inputs in;
        c.setup(in);
        ExpectOnly(in.Sum(), c.want);
    }
}
} // namespace

TEST(WuJiangDetailBreakdownTest, OwnSourcesConvertAsTheirKindsSay)
{
    RunCases({
        {"nothing at all", [](Inputs&) {}, [](auto&) {}},
        {"exclusive life 2.5 goes to the even 2", [](Inputs& in) { in.Exclusive("life", 2.5f); },
         [](auto& w) { w.extraLife = 2; }},
        {"exclusive life 3.5 goes to 4", [](Inputs& in) { in.Exclusive("life", 3.5f); },
         [](auto& w) { w.extraLife = 4; }},
        {"exclusive life 2.4 goes to 2", [](Inputs& in) { in.Exclusive("life", 2.4f); },
         [](auto& w) { w.extraLife = 2; }},
        {"only the first weapon of the general counts",
         [](Inputs& in)
         {
             // The weapon of the other general is passed over by name, 3 comes from the first
             // match, and 9 is dropped. Adding up both matches would give 12.
             in.Exclusive("crit", 5, "wujiang_b");
             in.Exclusive("crit", 3);
             in.Exclusive("crit", 9);
         },
         [](auto& w) { w.critVal = 3; }},
        {"exclusive crit damage in percent", [](Inputs& in) { in.Exclusive("phyCritDam", 0.25f); },
         [](auto& w) { w.PhyCritDamAddVal = 25; }},
        {"fight soul type 1 truncates 7.9", [](Inputs& in) { in.Soul(1, 7.9f); }, [](auto& w) { w.critVal = 7; }},
        {"fight soul type 9 adds the truncated 4", [](Inputs& in) { in.Soul(9, 4.6f, 2.5f); },
         [](auto& w)
         {
             // The first value is cut from 4.6 to 4 although hurtVal is a float; the country
             // percent keeps its fraction.
             w.hurtVal = 4;
             w.atkQunVal = 2.5f;
         }},
        {"fight soul type 6 adds nothing", [](Inputs& in) { in.Soul(6, 50); }, [](auto&) {}},
        {"fight soul type 7 of the second variant", [](Inputs& in) { in.Soul(7, 3.9f, 1.5f, 1); },
         [](auto& w)
         {
             // 3.9 is truncated to 3, not rounded to 4, and subtype 1 sends the second value to
             // defence instead of attack.
             w.dodgeVal = 3;
             w.defWeiVal = 1.5f;
         }},
        {"fight soul type 11 of the second variant is rage", [](Inputs& in) { in.Soul(11, 2.5f, 4.9f, 1); },
         [](auto& w)
         {
             // Here the first value stays whole at 2.5 as rage, while the second is cut from 4.9
             // to 4.
             w.deCritVal = 4;
             w.nuqiVal = 2.5f;
         }},
        {"fight soul type 11 of the first variant is whole life", [](Inputs& in) { in.Soul(11, 2.5f, 4.9f, 0); },
         [](auto& w)
         {
             // The same numbers as in the case before, but with subtype 0 the first value is
             // truncated to 2 and goes to life.
             w.deCritVal = 4;
             w.lifeVal = 2;
         }},
        {"front life tech 0.0625 rounds 6.25 to the even 6.2", [](Inputs& in) { in.Tech("frontlife", 1, 0.0625); },
         [](auto& w) { w.lifeVal = 6.2f; }},
        {"a back general takes no front tech",
         [](Inputs& in)
         {
             // Position type 1 is the back row: the front technology is left out and the back one
             // counts. Its value is truncated from 7.9 to 7 and not multiplied by the level of 2.
             in.wuJiang.posType = 1;
             in.Tech("frontlife", 1, 0.0625);
             in.Tech("backhit", 2, 7.9);
         },
         [](auto& w) { w.hitVal = 7; }},
        {"a tech of level 0 adds nothing", [](Inputs& in) { in.Tech("frontcrit", 0, 9); }, [](auto&) {}},
        {"szbf below the threshold adds nothing, qns adds all",
         [](Inputs& in)
         {
             // As a percent this is 0.0001, below the threshold of 0.001 that applies to szbf. The
             // same value under qns is added in full.
             in.Book("szbf", 0.000001);
             in.Book("qns", 0.000001);
         },
         [](auto& w) { w.lifeVal = 0.0001f; }},
        {"book percents and points",
         [](Inputs& in)
         {
             // The first four values are fractions that become 5 to 8 percent; the last two are
             // points and lose their fraction.
             in.Book("szbf", 0.05);
             in.Book("bsessj", 0.06);
             in.Book("tpys", 0.07);
             in.Book("sllt", 0.08);
             in.Book("mdxs", 12.9);
             in.Book("yj", 13.9);
         },
         [](auto& w)
         {
             w.normalHurtAddVal = 5;
             w.skillHurtAddVal = 6;
             w.PhyCritDamAddVal = 7;
             w.MagCritDamAddVal = 8;
             w.normalDefenseVal = 12;
             w.magicDefenseVal = 13;
         }},
        {"awakening totals are ignored without awakening items",
         [](Inputs& in)
         {
             // The totals are filled in but the general has no awakening item, and without one
             // they must not count.
             in.wuJiang.wuJiangAwakeTotalAttribute->life = 9;
             in.wuJiang.wuJiangAwakeTotalAttribute->crit = 9;
         },
         [](auto&) {}},
        {"awakening totals above a thousandth count with an item",
         [](Inputs& in)
         {
             // A single item, even an empty one, is enough to make the totals count. Life keeps
             // its fraction, crit is cut from 9.9 to 9, and a dodge of 0.001 leaves nothing.
             in.wuJiang.wujiangAwakeInfo->curAwakeItems.Add(MakeRef<ZevAwakeItemMat>());
             in.wuJiang.wuJiangAwakeTotalAttribute->life = 1.5f;
             in.wuJiang.wuJiangAwakeTotalAttribute->crit = 9.9f;
             in.wuJiang.wuJiangAwakeTotalAttribute->dodge = 0.001f;
         },
         [](auto& w)
         {
             w.lifeVal = 1.5f;
             w.critVal = 9;
         }},
        {"destinies add their positive bonuses",
         [](Inputs& in)
         {
             // A destiny counts through its current level. The life of -3 is expected to be
             // ignored and not subtracted, so lifeVal stays 0.
             auto d = MakeRef<ZevDestiny>();
             d->currentdestinyLv = MakeRef<ZevDestinyLvItem>();
             d->currentdestinyLv->hurt = 4;
             d->currentdestinyLv->life = -3;
             d->currentdestinyLv->crit = 2;
             d->currentdestinyLv->defCrit = 1;
             in.destinies.Add(d);
             in.destinies.Add(MakeRef<ZevDestiny>()); // without its level: nothing, logged
         },
         [](auto& w)
         {
             w.hurtVal = 4;
             w.critVal = 2;
             w.deCritVal = 1;
         }},
        {"sworn types 1 and 2 both add flat attack for a magic attacker, 8 and 9 crit damage",
         [](Inputs& in)
         {
             // The attack type is magic, yet types 1 and 2 both add: 10.9 is truncated to 10
             // first, and 10 + 5 gives 15. Type 10 is unknown, so its 99 must show up nowhere.
             in.wuJiang.hurtType = 1;
             in.Sworn(1, 10.9f);
             in.Sworn(2, 5);
             in.Sworn(8, 0.1f);
             in.Sworn(9, 0.2f);
             in.Sworn(10, 99);
         },
         [](auto& w)
         {
             w.extraHurt = 15;
             w.PhyCritDamAddVal = 10;
             w.MagCritDamAddVal = 20;
         }},
    });
}

TEST(WuJiangDetailBreakdownTest, TeamRecordsHorseAndFactionSkillFollowTheAttackType)
{
    RunCases({
        {"a physical attacker takes the physical team and mount values",
         [](Inputs& in)
         {
             // Physical is the default attack type. The flat attack is 10 from the team and 7 from
             // the mount, the percent is 3 + 0.5, and the crit resistance is 1 + 2; the magic
             // values 20, 4 and 8 must not appear.
             auto& z = *in.records.zlzyAttirbute;
             z.teamPhyAtk = 10;
             z.teamMogAtk = 20;
             z.teamPhyAtkPercent = 3;
             z.teamMogAtkPercent = 4;
             z.teamHp = 100;
             z.teamHpPercent = 5;
             z.defBao = 1;
             // The name is what makes the mount count; without it the record would be taken as
             // empty.
             in.wuJiang.horse->horseName = "horse_1";
             in.wuJiang.horse->phyHurt = 7;
             in.wuJiang.horse->magHurt = 8;
             in.wuJiang.horse->phyHurtRate = 0.5f;
             in.wuJiang.horse->defBao = 2;
         },
         [](auto& w)
         {
             w.extraHurt = 17;
             w.hurtVal = 3.5f;
             w.extraLife = 100;
             w.lifeVal = 5;
             w.deCritVal = 3;
         }},
        {"an empty mount adds nothing",
         [](Inputs& in)
         {
             // The record is there and has life, but the empty name marks it as no mount, so the
             // 500 points are dropped.
             in.wuJiang.horse->horseName = "";
             in.wuJiang.horse->life = 500;
         },
         [](auto&) {}},
        {"prestige, strategist passives, ba-gua crit resistance and the faction skill",
         [](Inputs& in)
         {
             // A magic attacker takes 60 and not 50 from the passives. The crit resistance comes
             // from three sources: 3 from prestige, 4.9 truncated to 4 from ba-gua, and 1 from the
             // faction skill, together 8.
             in.wuJiang.hurtType = 1;
             in.records.prestigeInfo->crit = 2;
             in.records.prestigeInfo->defCrit = 3;
             in.records.wiseSkillPassiveAdd->phyHurt = 50;
             in.records.wiseSkillPassiveAdd->magHurt = 60;
             in.records.yybgAddAtrributte->defBao = 4.9;
             in.wuJiang.factionSkill->factionSkillTotalAdd->hurtPro = 1.5f;
             in.wuJiang.factionSkill->factionSkillTotalAdd->defCrit = 1;
         },
         [](auto& w)
         {
             w.critVal = 2;
             w.deCritVal = 8;
             w.extraHurt = 60;
             w.hurtVal = 1.5f;
         }},
        {"the sworn team value in percent",
         [](Inputs& in)
         {
             // The record has to be made first, as Inputs leaves it null. Its fractions 0.1 and
             // 0.2 turn into 10 and 20 percent.
             in.records.swornTeamAddValue = MakeRef<SwornTeamAddValue>();
             in.records.swornTeamAddValue->hurtAddValue = 0.1f;
             in.records.swornTeamAddValue->finalLifeAddValue = 0.2f;
         },
         [](auto& w)
         {
             w.normalHurtAddVal = 10;
             w.finalLifeVal = 20;
         }},
        {"missing team records count nothing",
         [](Inputs& in)
         {
             // Besides skipping the steps of these records, this runs the per-country totals on
             // the default records that stand in for the null ones.
             in.records.zlzyAttirbute = nullptr;
             in.records.prestigeInfo = nullptr;
             in.records.wiseSkillPassiveAdd = nullptr;
             in.records.yybgAddAtrributte = nullptr;
             in.wuJiang.horse = nullptr;
             in.wuJiang.factionSkill = nullptr;
         },
         [](auto&) {}},
    });
}

TEST(WuJiangDetailBreakdownTest, KeyedListsAcceptOnlyTheirOwnKeys)
{
    // Builds a list from pairs of key and value, in the order given.
    const auto list = [](std::initializer_list<std::pair<const char*, float>> entries)
    {
        auto l = List<Ref<AttributeTeamAdd>>::New();
        for (const auto& [name, v] : entries)
            l.Add(Inputs::Keyed(name, v));
        return l;
    };
    RunCases({
        {"a magic attacker: boss phyDam nothing, magDam and the exclusive maghurt add",
         [&](Inputs& in)
         {
             // The sum is 7 from magDam and 3 from the exclusive weapon. The physical key is
             // skipped for this attacker, and "hurt" is not a key of the boss team, so its 100 is
             // ignored.
             in.wuJiang.hurtType = 1;
             in.records.therionBossTeamAdd = list({{"phyDam", 5}, {"magDam", 7}, {"hurt", 100}});
             in.Exclusive("maghurt", 3);
         },
         [](auto& w) { w.extraHurt = 10; }},
        {"attack type 2: boss magDam adds, the exclusive maghurt does not",
         [&](Inputs& in)
         {
             // For the boss team every type but 0 is magic, so 7 counts; the exclusive weapon asks
             // for exactly 1 and leaves its 3 out.
             in.wuJiang.hurtType = 2;
             in.records.therionBossTeamAdd = list({{"magDam", 7}});
             in.Exclusive("maghurt", 3);
         },
         [](auto& w) { w.extraHurt = 7; }},
        {"boss T-names are the book kinds already in percent",
         [&](Inputs& in)
         {
             // T3 adds 3 as it is, while phyCritDam is a fraction and adds 0.1 * 100, which makes
             // 13. The life percent of 5 comes from T5 alone, as lifePercent is no key of this
             // source. T6 and T7 are points and are truncated.
             in.records.therionBossTeamAdd = list({{"T1", 1},
                                                   {"T2", 2},
                                                   {"T3", 3},
                                                   {"T4", 4},
                                                   {"T5", 5},
                                                   {"T6", 6.9f},
                                                   {"T7", 7.9f},
                                                   {"phyCritDam", 0.1f},
                                                   {"lifePercent", 1}});
         },
         [](auto& w)
         {
             w.normalHurtAddVal = 1;
             w.skillHurtAddVal = 2;
             w.PhyCritDamAddVal = 13;
             w.MagCritDamAddVal = 4;
             w.lifeVal = 5;
             w.normalDefenseVal = 6;
             w.magicDefenseVal = 7;
         }},
        {"faction weapons of the general's country only, training alike",
         [&](Inputs& in)
         {
             // Both countries get the same bonus of 10 percent life, so the expected 10 shows that
             // only one entry was used; with both it would be 20. T1 is not accepted from faction
             // weapons. Training gives 2 percent attack, 50 percent crit damage, and a hit of 3.9
             // cut to 3.
             in.wuJiang.county = 2;
             for (int32_t country : {1, 2})
             {
                 auto f = MakeRef<FactionWeaponAttr>();
                 f->country = country;
                 f->weaponFactionAdd = list({{"lifePercent", 0.1f}, {"T1", 9}});
                 in.records.factionWeaponAttr.Add(f);
             }
             in.records.weaponTrainTeamAdd = list({{"atkPercent", 0.02f}, {"magCritDam", 0.5f}, {"hit", 3.9f}});
         },
         [](auto& w)
         {
             w.lifeVal = 10;
             w.hurtVal = 2;
             w.MagCritDamAddVal = 50;
             w.hitVal = 3;
         }},
        {"mentor country keys and a null name",
         [](Inputs& in)
         {
             // The anti keys feed the attack percents against a country and the des keys the
             // defence percents. The lifePercent key is not accepted from a mentor, and the item
             // added last has a null name, which must be passed over without harm.
             in.Mentor("antiWei", 1.5f);
             in.Mentor("desQun", 2.5f);
             in.Mentor("lifePercent", 9);
             in.wuJiang.mentor->attributes.Add(MakeRef<AttributeItems>());
         },
         [](auto& w)
         {
             w.atkWeiVal = 1.5f;
             w.defQunVal = 2.5f;
         }},
        {"magic weapon rates are crit damage, its own hurt keys follow the attack type",
         [&](Inputs& in)
         {
             // For a magic weapon phyHurtRate is crit damage as a fraction, so 0.1 gives 10. The
             // physical attacker takes 40 and leaves the magic 50; T1 is no key here.
             in.wuJiang.magicWeapon =
                 list({{"phyHurtRate", 0.1f}, {"hurtPercent", 0.05f}, {"phyHurt", 40}, {"magHurt", 50}, {"T1", 3}});
         },
         [](auto& w)
         {
             w.PhyCritDamAddVal = 10;
             w.hurtVal = 5;
             w.extraHurt = 40;
         }},
        {"extra rates add to attack without the factor, the final keys as they come",
         [&](Inputs& in)
         {
             // The key phyHurtRate means something else here than on a magic weapon: it adds 2
             // straight to the attack percent. Its magic counterpart of 3 is left out for a
             // physical attacker, and no value is multiplied by 100.
             in.records.extraAdd = list({{"phyHurtRate", 2},
                                         {"magHurtRate", 3},
                                         {"phyCritDam", 4},
                                         {"skillCritDam", 5},
                                         {"finalLifePercent", 6},
                                         {"finalHurtPercent", 7},
                                         {"skillHurtPercent", 8},
                                         {"atkShu", 1}});
         },
         [](auto& w)
         {
             w.hurtVal = 2;
             w.PhyCritDamAddVal = 4;
             w.MagCritDamAddVal = 5;
             w.finalLifeVal = 6;
             w.normalHurtAddVal = 7;
             w.skillHurtAddVal = 8;
             w.atkShuVal = 1;
         }},
    });
}

TEST(WuJiangDetailBreakdownTest, CountryPercentsAddTheConquestBaGuaAndMountValuesInDoublePrecision)
{
    Inputs in;
    in.Soul(7, 0, 0.1f); // atkWeiVal 0.1
    in.records.zlzyAttirbute->atkWei = 2;
    in.records.yybgAddAtrributte->atkWei = 0.25;
    in.records.yybgAddAtrributte->defQun = 1.5;
    in.wuJiang.horse->horseName = "horse_1";
    in.wuJiang.horse->atkWei = 0.5f;
    const auto v = in.Sum();
    // The expected value repeats the order of Sum: 0.1 and 2 are added as floats, then the rest as
    // doubles. Written wholly in double, it would miss the tolerance of EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(v.atkWei, static_cast<double>(0.1f + 2.0f) + 0.25 + 0.5);
    // This percent has a ba-gua part only, so 1.5 passes through unchanged.
    EXPECT_DOUBLE_EQ(v.defQun, 1.5);
    EXPECT_DOUBLE_EQ(v.atkShu, 0.0);
    // Dropping the conquest record and emptying the name of the mount must remove just their
    // parts, leaving 0.1 + 0.25. The second call starts from new accumulators, so nothing of the
    // first sum remains in it.
    in.records.zlzyAttirbute = nullptr;
    in.wuJiang.horse->horseName = "";
    EXPECT_DOUBLE_EQ(in.Sum().atkWei, static_cast<double>(0.1f) + 0.25);
}

// The fixture supplies the generals, destinies and technologies that the loading form looks up for
// itself.
class WuJiangDetailBreakdownFacadeTest : public testing::CardsTest
{
};

TEST_F(WuJiangDetailBreakdownFacadeTest, TheLoadingFormTakesCollectedDestiniesAndTheCachedTechs)
{
    AddGeneral("wujiang_a", true);
    AddGeneral("wujiang_b", false);
    AddDestiny(1, "wujiang_a", {"wujiang_a"}, 0, 3);
    // The second destiny also needs wujiang_b, which is added as not owned, so its 50 must not
    // reach the result.
    AddDestiny(2, "wujiang_a", {"wujiang_a", "wujiang_b"}, 0, 50); // not collected
    // A fraction of 0.05 gives 5 percent attack; with the 3 of the collected destiny the expected
    // sum is 8.
    AddTech("fronthurt", 1, 0.05);
    Inputs in;
    const auto v = WuJiangDetailBreakdown::ZevLoadDetailAddVal(in.wuJiang, in.wuJiang, in.records);
    EXPECT_FLOAT_EQ(v.hurtVal, 8);
}
} // namespace zev
