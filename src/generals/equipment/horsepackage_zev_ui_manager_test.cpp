// The horse bag opened from its packed template against a scripted server.
#include "city/inventory/package_records.h"
#include "city/inventory/zev_horse_package_list.h"
#include "city/inventory/zev_horse_package_prop.h"
#include "engine/ui/sprite.h"
#include "generals/equipment/equipment_testing.h"
#include "generals/equipment/horsepackage_zev_ui_manager.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace zev::testing
{
namespace
{
using Bag = horsepackageZevUIManager;

// Only the fields the bag sorts, shows or sends are set; the others keep their defaults.
Ref<ZevHorseBase> Horse(int32_t id, const char* name, int32_t star, int32_t level)
{
    auto h = MakeRef<ZevHorseBase>();
    h->horseId = id;
    h->horseName = Text(name);
    h->star = star;
    h->level = level;
    return h;
}

// No star is given here. Where a test expects pieces ordered by star, the values come from the
// color column of the table in SetUp: red 4, blue 3, grey 2.
Ref<ZevHorseSoul> Soul(const char* name, int32_t count, int32_t need)
{
    auto s = MakeRef<ZevHorseSoul>();
    s->horseName = Text(name);
    s->count = count;
    s->needCount = need;
    return s;
}

Ref<ZevFodder> Fodder(const char* name, int32_t count)
{
    auto f = MakeRef<ZevFodder>();
    f->fodderName = Text(name);
    f->count = count;
    return f;
}

// Opens the bag through the controller and plays the server by hand: a test waits until a request
// is open, replies to it and steps some frames. Open has to come first, because it sets bag, which
// the other helpers use.
class HorseBagTest : public EquipmentTest
{
protected:
    void SetUp() override
    {
        // The base fixture provides the engine, server and controller that the rest of this method
        // relies on.
        EquipmentTest::SetUp();
        // The table is given by columns, so a horse is read across them by position: the third,
        // horse_blue, is "Blue" with icon "blue" and text "calm".
        UseTables({{"horse",
                    {{"key", {"horse_red", "horse_grey", "horse_blue"}},
                     {"horseChName", {"Red Hare", "Grey", "Blue"}},
                     {"atlasName", {"atlas_horse", "atlas_horse", "atlas_horse"}},
                     {"icon", {"red", "grey", "blue"}},
                     {"desc1", {"fast", "slow", "calm"}},
                     {"color", {"4", "2", "3"}}}}});
        // Atlases in memory: sprites bind at once.
        auto& atlases = engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        for (const char* name : {"atlas_horse", "atlas_general"})
        {
            auto atlas = std::make_shared<Atlas>();
            atlas->name = name;
            atlases.atlasMap[name] = atlas;
        }
        // Each mapping line holds an asset name, a comma and its path, closed by a carriage return
        // and line feed.
        std::string mapping = "ui_win_horsepackage,Sources/Product/UI/Windows/ui_win_horsepackage.prefab\r\n"
                              "ui_item_horsepackage,Sources/Product/UI/Windows/ui_item_horsepackage.prefab\r\n";
        for (const char* name : {"ui_win_receiveditemview", "ui_item_receiveditem"})
            mapping += std::string(name) + ",Sources/Product/UI/Popups/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Passes each window name through unchanged, so ShowWindow opens the window that was asked
        // for.
        UIController::checkWindowHook = [](const Text& name) { return name; };
    }

    /// Opens the bag and answers its horse list.
    Bag* Open(std::vector<Ref<ZevHorseBase>> horses)
    {
        // The window becomes current only after the horse list is answered, so the reply must come
        // before Settle. EXPECT is used because ASSERT cannot return from a function with a
        // result; callers assert on the returned pointer.
        controller->ShowWindow(Current(), Text(Bag::WindowName), List<Variant>::New(), true, nullptr);
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("checkHorse") != nullptr; }, DefaultFrameBound));
        auto reply = MakeRef<ZevCheckHorseResp>();
        for (auto& h : horses)
            reply->horses.Add(h);
        reply->horseSouls.Add(Soul("horse_grey", 99, 1)); // not what the bag shows
        server->Reply("checkHorse", reply);
        EXPECT_TRUE(Settle());
        EXPECT_EQ(controller->currentWindow, Bag::WindowName);
        // The cast gives null if another window is current, which the ASSERT_TRUE around Open then
        // catches.
        bag = dynamic_cast<Bag*>(controller->uiManager.Get());
        return bag;
    }

    /// Turns to the pieces and answers the first request for them.
    void ToSouls(std::vector<Ref<ZevHorseSoul>> souls)
    {
        // Works only for the first visit after opening. Once the pieces are known no request is
        // sent, and waiting for one would run into the frame bound.
        bag->ZevOnPageChanged(2);
        ASSERT_TRUE(engine.RunUntil([this] { return server->Open("checkHorseSoul") != nullptr; }, DefaultFrameBound));
        auto reply = MakeRef<ZevCheckHorseSoulResp>();
        for (auto& s : souls)
            reply->horseSouls.Add(s);
        server->Reply("checkHorseSoul", reply);
        StepFrames(2);
    }

    // Waits for an open request to the given address before replying, then steps two frames so
    // that the callback has run when the test goes on. A timeout prints the address.
    template <class Reply> void Answer(const std::string& url, Ref<Reply> reply)
    {
        ASSERT_TRUE(engine.RunUntil([&] { return server->Open(url) != nullptr; }, DefaultFrameBound)) << url;
        server->Reply(url, reply);
        StepFrames(2);
    }

    /// The entries as "name:level" for horses and "name:count/need" for pieces, blanks left out.
    std::vector<std::string> Shown() const
    {
        // Reads the entries behind the grid, not the cells, in their sorted order.
        std::vector<std::string> out;
        for (const auto& e : bag->currentItems)
            if (!e->horseName.IsNullOrEmpty())
                out.push_back(e->horseName.str() + ":" +
                              (e->isHorse ? std::to_string(e->level)
                                          : std::to_string(e->count) + "/" + std::to_string(e->needCount)));
        return out;
    }

    // Collects the cells the player would see; rows that are switched off are left out.
    std::vector<ZevHorsePackageProp*> Cells() const
    {
        std::vector<ZevHorsePackageProp*> cells;
        for (const Handle<GameObject>& row : bag->packageContentList->ZevItems())
            if (row && row->activeSelf())
                cells.push_back(row->GetComponent<ZevHorsePackageProp>());
        return cells;
    }

    // A missing object counts as inactive, so EXPECT_FALSE on its own does not prove that the
    // object exists.
    static bool Active(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    // A missing sprite reads as "?", which matches no expected name and makes the check fail
    // instead of crashing.
    static std::string SpriteName(const Handle<ui::Sprite>& s) { return s ? s->spriteName : "?"; }

    Bag* bag = nullptr;
};
} // namespace

TEST_F(HorseBagTest, OpeningListsTheHorsesByLevelThenStarAndSelectsTheFirst)
{
    ASSERT_TRUE(Open({Horse(1, "horse_grey", 2, 5), Horse(2, "horse_blue", 3, 9), Horse(3, "horse_red", 4, 5)}));
    // Level 9 leads; the two horses of level 5 are ordered by star, 4 before 2.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"horse_blue:9", "horse_red:5", "horse_grey:5"}));
    // The grid's blank slots are appended to the window's own entries.
    EXPECT_GT(bag->currentItems.Count(), 3u);
    // Compares the references, so the selection must be the very entry in the list and not one
    // with equal values.
    EXPECT_EQ(bag->currentItem, bag->currentItems[0]);
    EXPECT_EQ(LabelText(bag->title), "Blue");
    EXPECT_EQ(LabelText(bag->level), "9");
    EXPECT_EQ(LabelText(bag->count), "");
    EXPECT_EQ(LabelText(bag->desc), "calm");
    EXPECT_TRUE(Active(bag->decomposeBtn));
    EXPECT_FALSE(Active(bag->compoundBtn));
    EXPECT_FALSE(Active(bag->soul));
    const auto cells = Cells();
    // Three horses were given, so index 3 is the first blank slot and at least four cells are
    // needed to look at it.
    ASSERT_GE(cells.size(), 4u);
    EXPECT_EQ(LabelText(cells[0]->countLabel), "9");
    EXPECT_EQ(SpriteName(cells[0]->frame), "ui_com_wupinlan1");
    EXPECT_EQ(SpriteName(cells[3]->frame), "ui_com_wupinbai2");
    EXPECT_FALSE(cells[3]->ZevCanClickDetail());
}

// The first entry is then a blank slot, which takes OnItemZevClick through its clearing branch:
// empty title, empty frame and no buttons.
TEST_F(HorseBagTest, WithoutHorsesTheGridHoldsOnlyBlankSlotsAndTheDetailIsEmpty)
{
    ASSERT_TRUE(Open({}));
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Cells().empty());
    for (ZevHorsePackageProp* cell : Cells())
        EXPECT_EQ(SpriteName(cell->frame), "ui_com_wupinbai2");
    EXPECT_EQ(SpriteName(bag->frame), "ui_com_wupinbai2");
    EXPECT_EQ(LabelText(bag->title), "");
    EXPECT_FALSE(Active(bag->decomposeBtn));
    EXPECT_FALSE(Active(bag->compoundBtn));
}

TEST_F(HorseBagTest, ThePiecesAreAskedForOnceAndCompleteStacksComeFirst)
{
    ASSERT_TRUE(Open({Horse(1, "horse_grey", 2, 5)}));
    // The first sort keys are -5 for red, 0 for grey and 0 for blue, so red comes last in spite of
    // its 4 stars.
    ToSouls({Soul("horse_red", 5, 10), Soul("horse_grey", 12, 10), Soul("horse_blue", 10, 10)});
    // Both complete stacks first, between themselves by star (blue 3 before grey 2).
    EXPECT_EQ(Shown(), (std::vector<std::string>{"horse_blue:10/10", "horse_grey:12/10", "horse_red:5/10"}));
    EXPECT_EQ(LabelText(bag->count), "[ff0000]10[-][333333]/10[-]"); // red even when complete
    EXPECT_TRUE(Active(bag->compoundBtn));
    EXPECT_TRUE(Active(bag->soul));
    EXPECT_FALSE(Active(bag->decomposeBtn));
    EXPECT_EQ(LabelText(bag->level), "");
    ASSERT_FALSE(Cells().empty());
    EXPECT_EQ(LabelText(Cells()[0]->countLabel), "x10");
    EXPECT_TRUE(Active(Cells()[0]->soulMark));

    // Switching back and forth must use the kept lists; the frames stepped below give a second
    // request time to show itself before the count is checked.
    bag->ZevOnPageChanged(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"horse_grey:5"}));
    bag->ZevOnPageChanged(2);
    StepFrames(3);
    EXPECT_EQ(Sent("checkHorseSoul"), 1);
    EXPECT_EQ(Shown().size(), 3u);
}

// Calls the static sort directly, so the stars can be chosen freely and no window has to be
// opened.
TEST_F(HorseBagTest, TheSoulOrderIsAKeyChainOverCompletenessStarAndCount)
{
    struct Case
    {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> souls; // count, need, star
        std::vector<int32_t> counts;                              // expected counts in order
    };
    // The first keys are -5, 0, 0 in the first case, then -9, -1, -3 in the second, so that 9 of
    // 10 leads. In the third case they are all 0, and star 4 comes before the two entries of star
    // 2, of which 4 precedes 3.
    const Case cases[] = {
        {{{5, 10, 5}, {10, 10, 1}, {30, 10, 1}}, {30, 10, 5}}, // complete stacks tie on the first key
        {{{1, 10, 5}, {9, 10, 1}, {2, 5, 2}}, {9, 2, 1}},      // then by what is missing
        {{{3, 3, 2}, {4, 3, 2}, {20, 3, 4}}, {20, 4, 3}},      // star, then count
    };
    for (const Case& c : cases)
    {
        auto items = List<Ref<ZevHorsePackageItem>>::New();
        for (const auto& [count, need, star] : c.souls)
        {
            auto e = MakeRef<ZevHorsePackageItem>();
            e->horseName = Text("horse_red");
            e->count = count;
            e->needCount = need;
            e->star = star;
            items.Add(e);
        }
        Bag::ZevSortList(items, Bag::ZevETABTYPE::HorseSoul);
        std::vector<int32_t> counts;
        for (const auto& e : items)
            counts.push_back(e->count);
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(HorseBagTest, CompoundingTheLastSetRemovesTheStackAndListsTheHorse)
{
    ASSERT_TRUE(Open({Horse(1, "horse_grey", 2, 5)}));
    ToSouls({Soul("horse_red", 10, 10), Soul("horse_blue", 3, 10)});
    // The complete red stack is sorted first and therefore selected, so the click below applies to
    // it.
    ASSERT_EQ(bag->currentItem->horseName.view(), "horse_red");
    bag->OncompoundZevClick(Variant());
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("horseCompound") != nullptr; }, DefaultFrameBound));
    EXPECT_EQ(server->Request<ZevHorseCompoundReq>("horseCompound")->horseName.view(),
              "horse_red");
    auto reply = MakeRef<ZevHorseCompoundResp>();
    reply->horse = Horse(7, "horse_red", 4, 1);
    // A remaining count of 0 makes the bag drop the stack instead of showing 0 of 10.
    reply->horseSoul = Soul("horse_red", 0, 10);
    Answer("horseCompound", reply);
    EXPECT_EQ(toasts.back(), "horsepackage_compoundsuccess");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"horse_blue:3/10"}));

    // An incomplete stack sends nothing.
    bag->OncompoundZevClick(Variant());
    StepFrames(3);
    EXPECT_EQ(Sent("horseCompound"), 1);

    bag->ZevOnPageChanged(1);
    // The new horse was added while the pieces were shown, and appears when the horse tab is
    // rebuilt.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"horse_grey:5", "horse_red:1"}));
}

TEST_F(HorseBagTest, AFailedCompoundChangesNothing)
{
    ASSERT_TRUE(Open({}));
    ToSouls({Soul("horse_red", 10, 10)});
    bag->OncompoundZevClick(Variant());
    auto reply = MakeRef<ZevHorseCompoundResp>();
    // The reply also carries a count of 0, which would remove the stack if the status were
    // ignored; the list must still show 10 of 10.
    reply->status = 2;
    reply->horseSoul = Soul("horse_red", 0, 10);
    Answer("horseCompound", reply);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"horse_red:10/10"}));
}

TEST_F(HorseBagTest, DecomposingPreviewsTheYieldThenReplacesTheHorseWithTheOneGivenBack)
{
    // The horse with level 9 is sorted first and selected, which is why the request below carries
    // id 4.
    ASSERT_TRUE(Open({Horse(4, "horse_blue", 3, 9), Horse(5, "horse_grey", 2, 2)}));
    bag->OndecomposeZevClick(Variant());
    EXPECT_TRUE(Active(bag->sureDecompose));
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("horseDecomposeReward") != nullptr; }, DefaultFrameBound));
    EXPECT_EQ(server->Request<ZevHorseDecomposeReq>("horseDecomposeReward")->horseId,
              4);
    auto preview = MakeRef<ZevHorseDecomposeResp>();
    preview->addFodders = List<Ref<ZevFodder>>::New();
    preview->addFodders.Add(Fodder("forage_1", 30));
    preview->addFodders.Add(Fodder("forage_2", 2));
    preview->horse.Add(Horse(0, "horse_red", 4, 1));
    Answer("horseDecomposeReward", preview);
    std::vector<std::string> rows;
    for (const auto& r : bag->horseRewardList->ZevData())
        rows.push_back(r->itemName.str() + " x" + std::to_string(r->count));
    // Fodder rows come in reply order and the returned horse closes the list with amount 1.
    EXPECT_EQ(rows, (std::vector<std::string>{"forage_1 x30", "forage_2 x2", "horse_red x1"}));

    bag->OnSureDecomposeBtnZevClick(Variant());
    EXPECT_FALSE(Active(bag->sureDecompose));
    auto done = MakeRef<ZevHorseDecomposeResp>();
    done->horse.Add(Horse(8, "horse_red", 4, 1));
    Answer("horseDecompose", done);
    EXPECT_EQ(toasts.back(), "horsepackage_decomposesuccess");
    // Horse 4 is gone and horse 8 has been added; level 2 sorts before level 1.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"horse_grey:2", "horse_red:1"}));
}

TEST_F(HorseBagTest, ClosingThePreviewByItsBackgroundSendsNothing)
{
    ASSERT_TRUE(Open({Horse(4, "horse_blue", 3, 9)}));
    bag->OndecomposeZevClick(Variant());
    // An empty preview is enough here, since the panel opens on the click and not on the reply.
    Answer("horseDecomposeReward", MakeRef<ZevHorseDecomposeResp>());
    ASSERT_TRUE(Active(bag->sureDecompose));
    const auto* clicks = bag->gameObject().GetComponent<OnClickContainer>();
    ASSERT_TRUE(clicks && clicks->onClickWrappers.size() == 4);
    // Clicks the real relay of the background instead of calling the handler, so the binding made
    // in ZevInitOther is tested too.
    Click(clicks->onClickWrappers[0]);
    EXPECT_FALSE(Active(bag->sureDecompose));
    // The frames give a wrongly sent request time to reach the server before the count is taken.
    StepFrames(3);
    EXPECT_EQ(Sent("horseDecompose"), 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"horse_blue:9"}));
}
} // namespace zev::testing
