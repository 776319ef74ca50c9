/*
 * Builds single lists, slots and rows by hand and checks what they show for locked, limited,
 * selected and nameless generals. A slot or row object gets its containers first and the tested
 * component after them, because Awake picks the widgets out of those containers by position. The
 * names given to the markers only help the reader; their order is what counts.
 */
#include "generals/formation/formation_testing.h"
#include "generals/formation/zev_explore_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang_item.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class FormationRowsTest : public CityTest
{
protected:
    GameObject& Marker(const char* name) { return engine.CreateObject(name); }
};

TEST_F(FormationRowsTest, TheCampaignListFillsWithLockedNamelessRows)
{
    GameObject& object = engine.CreateObject("list");
    auto& list = object.AddComponent<ZevFormationWuJiangList>();
    const auto filler = list.CreateEmptyItem();
    ASSERT_TRUE(filler && filler->wuJiangEx && filler->wuJiangEx->wuJiang);
    EXPECT_TRUE(filler->isLock);
    EXPECT_TRUE(filler->wuJiangEx->wuJiang->name.IsNullOrEmpty());
    EXPECT_TRUE(list.AddEmptyIfNotFull());
    EXPECT_EQ(list.TemplateName().str(), "ui_item_formationwujiang");
}

TEST_F(FormationRowsTest, AnExploreSlotNamesALockedGeneralExploreLocked)
{
    for (const bool locked : {true, false})
    {
        GameObject& object = engine.CreateObject("slot");
        auto& labels = object.AddComponent<UILabelContainer>();
        labels.labels.emplace_back(engine.CreateObject("level").AddComponent<ui::Label>());
        labels.labels.emplace_back(engine.CreateObject("title").AddComponent<ui::Label>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        objects.pars.emplace_back(Marker("star"));
        // Second in the list, since the explore slot takes index 1 as its lock marker.
        objects.pars.emplace_back(Marker("lock"));
        auto& slot = object.AddComponent<ZevExploreFormationWuJiang>();
        auto entry = MakeRef<FormationWuJiangEx>();
        entry->wuJiang = General("zhaoyun", 0, 1);
        entry->wuJiang->isLocked = locked;
        slot.ZevBindValue(entry, {});
        // Comparing the two truth values covers both passes: the title must read "explorelocked"
        // for the locked general and something else for the other.
        EXPECT_EQ(slot.title->text() == "explorelocked", locked) << slot.title->text();
        EXPECT_EQ(slot.isLocked->activeSelf(), locked);
    }
}

TEST_F(FormationRowsTest, AMeleeRowCoversAndMarksALimitedGeneral)
{
    struct Case
    {
        const char* name;
        bool isLimit;
        bool isSelected;
        bool cover;
        bool limited;
    };
    // The last case is limited but nameless, so binding stops early and both marks go off; the
    // second shows that selection alone covers the row without marking it limited.
    for (const Case& c : {Case{"a", true, false, true, true}, Case{"a", false, true, true, false},
                          Case{"a", false, false, false, false}, Case{"", true, false, false, false}})
    {
        GameObject& object = engine.CreateObject("row");
        auto& objects = object.AddComponent<ObjectListContainer>();
        // Five markers are needed, because the row reads index 3 for Limited and index 4 for
        // lockObj.
        for (const char* name : {"star", "cover", "selected", "limited", "lock"})
            objects.pars.emplace_back(Marker(name));
        auto& row = object.AddComponent<ZevMeleePVPFormationWuJiangItem>();
        auto val = MakeRef<FormationWuJiangExt<ZevMeleePVPWuJiangEx>>();
        val->wuJiangEx = MakeRef<ZevMeleePVPWuJiangEx>();
        val->wuJiangEx->wuJiang = General(c.name, 0, 1);
        val->wuJiangEx->isLimit = c.isLimit;
        val->isSelected = c.isSelected;
        row.SetZevValue(val);
        EXPECT_EQ(row.cover->activeSelf(), c.cover) << c.name << c.isLimit << c.isSelected;
        EXPECT_EQ(row.Limited->activeSelf(), c.limited) << c.name << c.isLimit << c.isSelected;
        EXPECT_EQ(row.lockObj, objects.pars[4]);
    }
}
} // namespace
} // namespace zev::testing
