/*
 * Runs the inheritance preview's computation on a small hand-filled general and compares whole
 * results. A fixture holds the general record, the team bonus records and the guild technologies;
 * a test changes a few of them and asks for the totals again. The first test pins the base values
 * and the rule that percentages apply before flat bonuses. The second walks a table whose cases
 * state only how their totals differ from the plain base, so a bonus that leaks into another
 * attribute fails as well.
 */
#include "generals/cards/bonus_records.h"
#include "generals/cards/inherit_attribute.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wujiang.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
struct Preview
{
    // The base values differ from one another, so two attributes swapped by the computation cannot
    // cancel out in a comparison.
    Preview()
    {
        w.name = "wujiang_a";
        w.detail->level = 40;
        w.detail->fight = 5000;
        w.detail->life = 1000;
        w.detail->hurt = 200;
        w.detail->normalDefense = 10;
        w.detail->magicDefense = 20;
        w.detail->hitRate = 30;
        w.detail->dodge = 40;
        w.detail->crit = 50;
        w.currentExp = 77;
        w.favorInfo->swornInfo->curSwornLevel = 3;
        // These records exist but carry no bonuses, so the plain base has nothing added. Cases
        // fill single fields in them, or set them to null to test their absence.
        r.zlzyAttirbute = MakeRef<ZevZlzyAttribute>();
        r.yybgAddAtrributte = MakeRef<YybgAddAtrributte>();
        r.prestigeInfo = MakeRef<PrestigeInfo>();
        r.wiseSkillPassiveAdd = MakeRef<WiseSkillPassiveAdd>();
        r.therionBossTeamAdd = List<Ref<AttributeTeamAdd>>::New();
        r.factionWeaponAttr = List<Ref<FactionWeaponAttr>>::New();
        r.weaponTrainTeamAdd = List<Ref<AttributeTeamAdd>>::New();
    }
    // Uses the overload that takes destinies and technologies as arguments, so the result depends
    // on nothing outside this object. The destinies list is empty in every call.
    WuJiangAttribute Get() const
    {
        return WuJiangInheritPreview::GetWuJiangAttributeInfo(w, r, List<Ref<ZevDestiny>>::New(), techs);
    }
    // Each pair becomes a weapon of its own with one attribute, under the name the constructor
    // gives `w`. Two pairs therefore mean two weapons of the same general, not one weapon with two
    // attributes.
    static Ref<ExclusiveWeaponsAttributeResp> Weapons(std::initializer_list<std::pair<const char*, float>> weapons)
    {
        auto resp = MakeRef<ExclusiveWeaponsAttributeResp>();
        for (const auto& [key, v] : weapons)
        {
            auto weapon = MakeRef<ExclusiveWeapon>();
            weapon->wuJiangName = "wujiang_a";
            auto item = MakeRef<ExclusiveAttributeItem>();
            item->attributeName = Text(key);
            item->formerAttribute = v;
            weapon->exclusiveAttributes.Add(item);
            resp->exclusiveWeapons.Add(weapon);
        }
        return resp;
    }
    // Builds an entry for either team list. The list it goes into decides whether its key counts:
    // "hurt" counts among the weapon training entries but not among the boss entries.
    static Ref<AttributeTeamAdd> Keyed(const char* name, float v)
    {
        auto e = MakeRef<AttributeTeamAdd>();
        e->name = Text(name);
        e->addVal = v;
        return e;
    }

    ZevWuJiang w;
    WuJiangBonusRecords r;
    List<Ref<LegionTechInfo>> techs;
};
} // namespace

TEST(WuJiangInheritPreviewTest, TheBaseComesThroughAndTotalsApplyThePercentToTheBase)
{
    Preview p;
    auto a = p.Get();
    EXPECT_EQ(a, (WuJiangAttribute{40, 77, 5000, 1000, 200, 10, 20, 30, 40, 50, 0, 3}));

    // Base life 1000 with 12.5 percent and 300 flat: trunc(1000 x 1.125) + 300.
    p.w.horse->horseName = "horse_1";
    // The flat 300 stays outside the percentage: (1000 + 300) x 1.125 would give 1462 instead of
    // 1425. The rate is in whole percent, so 12.5 means a factor of 1.125.
    p.w.horse->life = 300;
    p.w.horse->lifeRate = 12.5f;
    EXPECT_EQ(p.Get().life, 1425);
}

TEST(WuJiangInheritPreviewTest, EachSourceCountsOnlyWhatThePreviewShows)
{
    struct Case
    {
        const char* what;
        std::function<void(Preview&)> setup;
        std::function<void(WuJiangAttribute&)> want; // changes from the plain base
    };
    const Case cases[] = {
        {"awakening totals without awakening items", [](Preview& p) { p.w.wuJiangAwakeTotalAttribute->crit = 5; },
         [](auto&) {}},
        {"awakening with an item, a total of 0 or below counts nothing",
         [](Preview& p)
         {
             // The item is what makes the awakening totals count; the case above sets a total
             // without one and expects no change.
             p.w.wujiangAwakeInfo->curAwakeItems.Add(MakeRef<ZevAwakeItemMat>());
             // The fraction is dropped, so crit goes from 50 to 55. The negative dodge total is
             // ignored and dodge stays 40 rather than falling to 37.
             p.w.wuJiangAwakeTotalAttribute->crit = 5.5f;
             p.w.wuJiangAwakeTotalAttribute->dodge = -3;
         },
         [](auto& a) { a.crit += 5; }},
        {"a tech of level 0 nothing, front life 0.05 five percent",
         [](Preview& p)
         {
             p.techs = List<Ref<LegionTechInfo>>::New();
             // Both technologies carry the same value, so only the level explains why hit stays 30
             // while life becomes 1000 x 1.05. Unlike the horse's rate, this value is a fraction,
             // not whole percent.
             for (const auto& [type, level] : {std::pair{"fronthit", 0}, std::pair{"frontlife", 1}})
             {
                 auto t = MakeRef<LegionTechInfo>();
                 t->type = Text(type);
                 t->level = level;
                 t->addVal = 0.05;
                 p.techs.Add(t);
             }
         },
         [](auto& a) { a.life = 1050; }},
        {"a physical general counts hurt, phyDam and the weapon's hurt, not magDam or maghurt",
         [](Preview& p)
         {
             // The weapon's 2.5 counts as 2, which brings hurt to 200 + 2 + 3 + 4 = 209. Either of
             // the entries of 100 would show at once if it were counted.
             p.r.exclusiveWeaponsResp = Preview::Weapons({{"hurt", 2.5f}});
             p.r.weaponTrainTeamAdd.Add(Preview::Keyed("hurt", 3));
             p.r.weaponTrainTeamAdd.Add(Preview::Keyed("phyDam", 4));
             p.r.weaponTrainTeamAdd.Add(Preview::Keyed("magDam", 100));
             p.r.therionBossTeamAdd.Add(Preview::Keyed("hurt", 100)); // not a boss key
         },
         [](auto& a) { a.hurt += 2 + 3 + 4; }},
        {"attack type 2 counts magDam but not the weapon's maghurt",
         [](Preview& p)
         {
             p.w.hurtType = 2;
             p.r.exclusiveWeaponsResp = Preview::Weapons({{"maghurt", 9}});
             p.r.therionBossTeamAdd.Add(Preview::Keyed("magDam", 6));
         },
         [](auto& a) { a.hurt += 6; }},
        {"two weapons of one general: the first counts",
         [](Preview& p) {
             // Crit becomes 53: not 58 from the later weapon, nor 61 from both.
             p.r.exclusiveWeaponsResp = Preview::Weapons({{"crit", 3}, {"crit", 8}});
         },
         [](auto& a) { a.crit += 3; }},
        {"the preview weapons replace the cached ones while isTempData",
         [](Preview& p)
         {
             p.r.exclusiveWeaponsResp = Preview::Weapons({{"dodge", 3}});
             p.r.tempExclusiveWeaponsResp = Preview::Weapons({{"dodge", 5}});
             // The flag selects one response as a whole. Dodge becomes 45, neither 43 from the
             // cached weapons nor 48 from both.
             p.r.isTempData = true;
         },
         [](auto& a) { a.dodge += 5; }},
        {"what feeds only the breakdown is skipped",
         [](Preview& p)
         {
             // The two soul types raise dodge and hit by 2 each, 2.9 losing its fraction.
             // Everything else set up in this case must leave the totals alone.
             for (int32_t type : {7, 8})
             {
                 auto slot = MakeRef<FightSoul>();
                 slot->soulItem->type = type;
                 slot->soulItem->addVal = 2.9f;
                 slot->soulItem->addVal_1 = 50; // the country value: not counted
                 p.w.fightSouls.Add(slot);
             }
             auto book = MakeRef<ZevBookTech>();
             book->techType = "szbf";
             book->isActive = true;
             book->addVal = 0.5;
             p.w.bookTechs.Add(book);
             auto sworn = MakeRef<AddProperty>();
             sworn->type = 8;
             sworn->addValue = 1;
             p.w.favorInfo->swornInfo->addProperties.Add(sworn);
             auto mentor = MakeRef<AttributeItems>();
             mentor->name = "antiWei";
             mentor->value = 5;
             p.w.mentor->attributes.Add(mentor);
             p.r.therionBossTeamAdd.Add(Preview::Keyed("T1", 5));
             p.r.therionBossTeamAdd.Add(Preview::Keyed("phyCritDam", 5));
         },
         [](auto& a)
         {
             a.dodge += 2;
             a.hit += 2;
         }},
        {"team records, prestige, passives and crit defence",
         [](Preview& p)
         {
             // The 10 percent here and the 10 of the boss entry T5 are summed before they are
             // applied. Applied one after the other they would give 1000 x 1.1 x 1.1 + 5 = 1215
             // instead of 1205.
             p.r.zlzyAttirbute->teamHpPercent = 10;
             p.r.zlzyAttirbute->teamHp = 5;
             p.r.zlzyAttirbute->defBao = 1;
             // Crit defence has no base, so it is 1 + 2 + 3 = 6 from the three records. The sum
             // 6.7 also truncates to 6, so this case does not settle where the fraction is
             // dropped.
             p.r.yybgAddAtrributte->defBao = 2.7;
             p.r.prestigeInfo->defCrit = 3;
             p.r.wiseSkillPassiveAdd->magDef = 4;
             p.r.therionBossTeamAdd.Add(Preview::Keyed("T5", 10));
         },
         [](auto& a)
         {
             a.life = 1205; // 1000 x 1.2 + 5
             a.defcrite = 6;
             a.magicDefense += 4;
         }},
        {"missing team records and horse count nothing",
         [](Preview& p)
         {
             p.r.zlzyAttirbute = nullptr;
             p.r.yybgAddAtrributte = nullptr;
             p.r.prestigeInfo = nullptr;
             p.r.wiseSkillPassiveAdd = nullptr;
             p.w.horse = nullptr;
             p.w.mentor = nullptr;
         },
         [](auto&) {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Preview p;
        // Taken before the setup runs, so the expected result starts from the plain base. A new
        // Preview per case keeps one case's changes out of the next.
        WuJiangAttribute want = p.Get();
        c.setup(p);
        c.want(want);
        EXPECT_EQ(p.Get(), want);
    }
}
} // namespace zev
