/*
 * Pins down which parts of a general or team record CopyFrom fills in place and which it shares
 * with the source, and what a fresh general holds. A helper builds generals whose four lists have
 * a chosen length, so that equal and unequal counts can be set against each other. The tests take
 * handles to the target's parts before copying and compare identity afterwards, because equal
 * values would not show whether an object was kept or replaced. The difference matters to whoever
 * holds such a handle: a part filled in place shows the new values through it, while a shared part
 * is the source's own object.
 */
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/wujiang.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace zev
{
namespace
{
Ref<ZevWuJiang> WithLists(int32_t count)
{
    auto w = MakeRef<ZevWuJiang>();
    for (int32_t i = 0; i < count; ++i)
    {
        auto kill = MakeRef<ZevKillDetail>();
        // The index marks each entry, so the level check after a copy also shows that the entries
        // are in order.
        kill->level = i;
        w->killDetails.Add(kill);
        auto book = MakeRef<ZevBookTech>();
        book->level = i;
        w->bookTechs.Add(book);
        auto grade = MakeRef<GradeInfo>();
        grade->type = i;
        w->fightGrades.Add(grade);
        auto magic = MakeRef<AttributeTeamAdd>();
        magic->addVal = static_cast<float>(i);
        w->magicWeapon.Add(magic);
    }
    return w;
}
} // namespace

TEST(ZevWuJiangCopyTest, AFreshRecordHoldsEveryPartAndNoAwakeningMaterial)
{
    const ZevWuJiang w;
    // Raw pointers as const void* let parts of different types go through one loop.
    for (const void* part : std::initializer_list<const void*>{
             w.detail.get(), w.nextStarAttr.get(), w.weapon.get(), w.weaponMat1.get(), w.nextLevelAccessory.get(),
             w.activeSkill.get(), w.autoSkill2NextAttr.get(), w.horse.get(), w.wuJiangAwakeTotalAttribute.get(),
             w.wujiangAwakeInfo.get(), w.favorInfo.get(), w.factionSkill.get(),
             w.factionSkill->factionSkillTotalAdd.get(), w.mentor.get()})
        EXPECT_NE(part, nullptr);
    // Tests presence, not content: a list without entries passes.
    for (bool present : {!w.fightSouls.IsNull(), !w.killDetails.IsNull(), !w.bookTechs.IsNull(),
                         !w.fightGrades.IsNull(), !w.magicWeapon.IsNull(), !w.wujiangAwakeInfo->curAwakeItems.IsNull()})
        EXPECT_TRUE(present);
    // In contrast to the parts above, this one starts null, and the fresh general does not count
    // as awake.
    EXPECT_EQ(w.wujiangAwakeInfo->needMat, nullptr);
    EXPECT_FALSE(w.wujiangAwakeInfo->ZevWuJiangIsAwake());
}

TEST(ZevWuJiangCopyTest, ListsOfEqualCountsAreFilledInPlaceAndOthersTakeTheSourcesEntries)
{
    struct Case
    {
        int32_t own;
        int32_t source;
    };
    // Equal counts, a list that has to grow, and one that has to become empty.
    for (const Case c : {Case{2, 2}, Case{1, 3}, Case{3, 0}})
    {
        // The label reads as two digits: 13 means one own entry and three in the source.
        SCOPED_TRACE(c.own * 10 + c.source);
        auto cached = WithLists(c.own);
        const auto ownKills = cached->killDetails;
        // The condition keeps index 0 from being read if a case without own entries is added.
        const auto ownFirst = c.own > 0 ? cached->killDetails[0] : nullptr;
        auto later = WithLists(c.source);
        cached->CopyFrom(later);
        // Fatal, because the loop below indexes both lists up to this count.
        ASSERT_EQ(cached->killDetails.Count(), static_cast<std::size_t>(c.source));
        EXPECT_TRUE(cached->killDetails.SameAs(ownKills)); // the list object stays the cache's
        for (std::size_t i = 0; i < cached->killDetails.Count(); ++i)
        {
            if (c.own == c.source)
            {
                // With equal counts the target keeps its own entry objects and only the values
                // move, as the level check below confirms.
                EXPECT_NE(cached->killDetails[i], later->killDetails[i]);
                EXPECT_NE(cached->bookTechs[i], later->bookTechs[i]);
            }
            else
            {
                // With unequal counts the entries are the source's objects, so a later change to
                // one is visible from both generals.
                EXPECT_EQ(cached->killDetails[i], later->killDetails[i]);
                EXPECT_EQ(cached->bookTechs[i], later->bookTechs[i]);
                EXPECT_EQ(cached->fightGrades[i], later->fightGrades[i]);
                EXPECT_EQ(cached->magicWeapon[i], later->magicWeapon[i]);
            }
            EXPECT_EQ(cached->killDetails[i]->level, later->killDetails[i]->level);
        }
        if (c.own == c.source)
        {
            // The checks above would also pass if new objects had been made; this one shows that
            // the old entry was refilled.
            EXPECT_EQ(cached->killDetails[0], ownFirst);
        }
        // These three are shared whatever the list counts are, while the horse and favour records
        // in the next test are filled in place.
        EXPECT_EQ(cached->wuJiangAwakeTotalAttribute, later->wuJiangAwakeTotalAttribute);
        EXPECT_EQ(cached->wujiangAwakeInfo, later->wujiangAwakeInfo);
        EXPECT_EQ(cached->mentor, later->mentor);
    }
}

TEST(ZevWuJiangCopyTest, SubRecordsAreFilledInPlace)
{
    auto cached = MakeRef<ZevWuJiang>();
    const auto ownHorse = cached->horse;
    const auto ownFavor = cached->favorInfo;
    // Lies one level deeper, so it shows that the in-place copy continues inside factionSkill.
    const auto ownTotals = cached->factionSkill->factionSkillTotalAdd;
    auto later = MakeRef<ZevWuJiang>();
    later->horse->horseName = "horse_1";
    later->factionSkill->factionSkillTotalAdd->fightRate = 2.5f;
    later->favorInfo->curDegree = 9;
    cached->CopyFrom(later);
    EXPECT_EQ(cached->horse, ownHorse);
    EXPECT_EQ(cached->horse->horseName, "horse_1");
    EXPECT_EQ(cached->favorInfo, ownFavor);
    EXPECT_EQ(cached->favorInfo->curDegree, 9);
    EXPECT_EQ(cached->factionSkill->factionSkillTotalAdd, ownTotals);
    // Read through the handle taken before the copy, which must see the new value.
    EXPECT_FLOAT_EQ(ownTotals->fightRate, 2.5f);
}

TEST(ZevWujiangTeamInfoCopyTest, CopiesEveryMemberAndSharesBothAttributeRecords)
{
    auto source = MakeRef<ZevWujiangTeamInfo>();
    source->citySid = 4;
    source->neddJiangLing = 30;
    // The two attribute records are separate objects, so exchanging the current and the next one
    // would fail the comparisons below.
    source->wuJiangTeamAttribute = MakeRef<ZevWuJiangTeamAttribute>();
    source->nextWuJiangTeamAttribute = MakeRef<ZevWuJiangTeamAttribute>();
    ZevWujiangTeamInfo team;
    team.CopyFrom(source);
    EXPECT_EQ(team.citySid, 4);
    EXPECT_EQ(team.neddJiangLing, 30);
    EXPECT_EQ(team.wuJiangTeamAttribute, source->wuJiangTeamAttribute);
    EXPECT_EQ(team.nextWuJiangTeamAttribute, source->nextWuJiangTeamAttribute);
}
} // namespace zev
