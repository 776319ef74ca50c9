// The drop guide from its packed templates: the count, the sources' rows and pane, the shop gates, the sweep
// checks, the table jump, and the counts that arrive after a row was recycled.
#include "api/city/inventory_api.h"
#include "city/kit/window_kit.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/equipment/zev_drop_guide_list.h"
#include "generals/equipment/zevdrop_guide_item.h"
#include "modes/campaign/campaign_testing.h"
#include "modes/campaign/dropguide/dropguide_zev_ui_manager.h"
#include "modes/campaign/idle/idle_mapping_testing.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/campaign.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Guide = dropguideZevUIManager;

// The ids are passed as text because a reply carries them that way; the guide turns them into
// numbers itself, and an empty id then counts as 0. The default drop is the item that OpenGuide
// asks about.
Ref<ZevDropSourceItem> Source(int32_t type, const char* id1, const char* id2, int32_t status,
                              std::vector<std::string> drops = {"item_a"})
{
    auto item = MakeRef<ZevDropSourceItem>();
    item->dropSource = MakeRef<ZevDropTableItem>();
    item->dropSource->type = type;
    item->dropSource->id1 = Text(id1);
    item->dropSource->id2 = Text(id2);
    item->dropSource->status = status;
    for (const auto& d : drops)
        item->dropItems.Add(Text(d));
    return item;
}

std::string LabelText(const Handle<ui::Label>& label)
{
    const ui::Label* l = label.Get();
    return l ? l->text() : "<none>";
}

// Looks at the object's own flag and not at its parents. A missing object counts as hidden, so a
// false result covers both cases.
bool Shown(const Handle<GameObject>& object)
{
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

// Plays the server for the guide: a test builds the sources, opens the window and sends the reply
// itself. The window then holds the very objects the test made, which is why tests can compare
// `current` by reference and change a source after the guide is open.
class DropGuideTest : public CampaignTest
{
protected:
    void SetUp() override
    {
        CampaignTest::SetUp();
        // The table is written by column, so the nth entries of the lists together form row n. The
        // first row has a padded window name and two usable params, the second has params that
        // must be dropped, and the third names a window without a class.
        auto root = MakeRoot({
            {"specialChange",
             {{"id", {"jump_replace", "jump_change", "jump_unknown"}},
              {"title", {"Event", "Other", "None"}},
              {"desc", {"an event", "other", "none"}},
              {"uiStr", {" ui_win_pve ", "ui_win_pve", "ui_win_nosuch"}},
              {"showwindow", {"1", "0", "1"}},
              {"before3d", {"1", "", ""}},
              {"param1", {"7", "x", ""}},
              {"param1Type", {"1", "2", ""}},
              {"param2", {"eight", "9z", ""}},
              {"param2Type", {"", "1", ""}}}},
        });
        UseTableRoot(root);
        manager->LoadAssetMapping(IdleTestMapping({"ui_win_dropguide"}, {"ui_item_dropguide"}));
        // The hook already in place is kept and asked about names not handled here, so the windows
        // known to the campaign fixture still resolve.
        const auto base = UIController::checkWindowHook;
        UIController::checkWindowHook = [this, base](const Text& name)
        {
            static const std::set<std::string> own{"ui_win_dropguide", "ui_item_dropguide"};
            if (own.contains(name.str()))
                return name;
            if (name.str() == "ui_win_saodang")
                return name;
            return base(name);
        };
        GiveTokens(3);
    }

    // The three pars follow the order in which ZevDoInitShow reads them: item id, needed count,
    // refresh callback. The window can come back null when it did not open, so callers assert on
    // it before use.
    Guide* OpenGuide(int32_t need, const std::vector<Ref<ZevDropSourceItem>>& sources, const char* item = "item_a")
    {
        UIManager::Pars pars{Variant(std::string(item)), Variant(need), ActionPar([this] { ++refreshes; })};
        controller->ShowWindow(Current(), Text(Guide::WindowName), pars, true, nullptr);
        // The show step sends the request and then waits for its answer, so the reply can be given
        // only after the request is open on the server.
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("DropGuide") != nullptr; }, DefaultFrameBound));
        auto reply = MakeRef<ZevDropGuideResp>();
        reply->itemName = Text(item);
        for (const auto& s : sources)
            reply->dropSourceItems.Add(s);
        server->Reply("DropGuide", reply);
        Settle();
        return Window<Guide>(Guide::WindowName);
    }

    // Inactive row objects are left out, so the size of the result is the number of rows on show,
    // in list order.
    static std::vector<ZevdropGuideItem*> Rows(Guide& guide)
    {
        std::vector<ZevdropGuideItem*> rows;
        for (const Handle<GameObject>& row : guide.dropGuideList->ZevItems())
            if (GameObject* r = row.Get(); r && r->activeSelf())
                rows.push_back(r->GetComponent<ZevdropGuideItem>());
        return rows;
    }

    // Counts the runs of the callback handed to the guide as its third par.
    int32_t refreshes = 0;
};

TEST_F(DropGuideTest, TheCountComparesTheOwnedWithTheNeededOrNamesTheOwnedAlone)
{
    struct Case
    {
        int32_t owned, needed;
        std::string text;
    };
    // The cases sit around the boundary: 3 of 5 colours the owned number on its own, while 5 of 5
    // already counts as enough and looks like 7 of 5. A need of 0 leaves the needed number out.
    for (const Case& c : std::vector<Case>{{3, 5, "[dc8e6c]3[-][e2c9b7]/5[-]"},
                                           {5, 5, "[e2c9b7]5/5[-]"},
                                           {7, 5, "[e2c9b7]7/5[-]"},
                                           {4, 0, kit::LocFormat("dropCount", FormatArg(4))}})
        EXPECT_EQ(Guide::CountText(c.owned, c.needed), c.text) << c.owned << "/" << c.needed;
}

TEST_F(DropGuideTest, TheOpenedGuideShowsTheOwnedCountAndPanesTheFirstReachableSourceWithoutAToast)
{
    GiveTokens(3); // the item held is the sweep ticket; the guide's item is another
    // The guide reads the owned count from the facade while it loads the reply, so the package
    // must hold the item before the window opens.
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text("item_a");
    item->count = 3;
    ZevUpdatePackageItem(*facade, item);
    // The locked source stands first on purpose: a guide that simply took the first source, not
    // the first reachable one, would fail below.
    const auto locked = Source(ZevDropSourceType::PVE, "1", "9", ZevGuanQiaStatus::None, {"item_x"});
    const auto open = Source(ZevDropSourceType::PVE, "1", "2", ZevGuanQiaStatus::Unlocked, {"item_a", "item_b"});
    Guide* guide = OpenGuide(5, {locked, open});
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(LabelText(guide->count), "[dc8e6c]3[-][e2c9b7]/5[-]");
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(guide->current, open);
    EXPECT_TRUE(Shown(guide->detailWindow));
    EXPECT_FALSE(Shown(guide->closeLeft));
    EXPECT_TRUE(Shown(guide->closeRight));
    // A list that is too short yields an empty string here, so the check fails with a readable
    // difference and does not index past the end.
    EXPECT_EQ(guide->itemList->ZevData().Count() >= 2 ? guide->itemList->ZevData()[1].str() : "", "item_b");
    const auto rows = Rows(*guide);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->ZevChecked());
    EXPECT_TRUE(rows[1]->ZevChecked());
    // The open stage shows its attempts from the campaign cache; the locked one its state instead.
    EXPECT_TRUE(rows[1]->leaveCount->gameObject().activeSelf());
    EXPECT_FALSE(rows[1]->status->gameObject().activeSelf());
    EXPECT_TRUE(rows[0]->status->gameObject().activeSelf());
    EXPECT_EQ(LabelText(rows[1]->leaveCount),
              Format(Localization::Localize(Text("dropguideleavecount")), {FormatArg(5), FormatArg(5)}));
}

// For an empty reply the guide adds a source with the status NoWayToGet, which gives the single
// row. That status is not reachable, so no pane opens and `current` stays null.
TEST_F(DropGuideTest, WithoutSourcesOnePlaceholderRowShowsAndIgnoresTaps)
{
    Guide* guide = OpenGuide(0, {});
    ASSERT_NE(guide, nullptr);
    const auto rows = Rows(*guide);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0]->ZevCanClickDetail());
    EXPECT_EQ(LabelText(rows[0]->title), "[b1a9a8] " + kit::Loc("NoWayToGet") + "[-]");
    EXPECT_FALSE(rows[0]->leaveCount->gameObject().activeSelf());
    EXPECT_FALSE(rows[0]->status->gameObject().activeSelf());
    EXPECT_TRUE(Shown(guide->closeLeft));
    EXPECT_FALSE(Shown(guide->detailWindow));
    EXPECT_EQ(guide->current, nullptr);
}

// The source is marked Unlocked, yet a shop is judged by the player's level against the rules: 30
// is below 40, so it is refused. The single toast also shows that opening the guide did not try
// the shop by itself.
TEST_F(DropGuideTest, AShopWhoseGateIsNotMetToastsAndTheGuideStays)
{
    Rules().unlockPvpLadderLevel = 40; // the player is level 30
    const auto shop = Source(ZevDropSourceType::JJCExchange, "", "", ZevGuanQiaStatus::Unlocked);
    Guide* guide = OpenGuide(0, {shop});
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(Shown(guide->detailWindow)); // a shop never opens the pane
    guide->ZevOnDetail(shop);
    Settle();
    EXPECT_EQ(toasts, (std::vector<std::string>{kit::Loc("guideStatus_1")}));
    EXPECT_EQ(controller->currentWindow, Guide::WindowName);
}

// The cases agree with (chapter - 1) / 100 in integer division: 100 gives 0, 101 gives 1 and 201
// gives 2. The edges 100 and 200 still belong to the lower key.
TEST_F(DropGuideTest, TheDifficultyKeyOfAChapterGoesByHundreds)
{
    for (const auto& [chapter, key] : std::vector<std::pair<int32_t, std::string>>{
             {1, "dropGuidePveModel_0"},
             {100, "dropGuidePveModel_0"},
             {101, "dropGuidePveModel_1"},
             {200, "dropGuidePveModel_1"},
             {201, "dropGuidePveModel_2"}})
        EXPECT_EQ(ZevdropGuideItem::ZevDifficultyKey(chapter), key) << chapter;
}

TEST_F(DropGuideTest, ASweepNeedsThreeStarsThenATicketThenPowerBeforeTheSweepWindowOpens)
{
    // Chapter 1 stage 2 is passed with three stars in the campaign cache; its power is 6.
    const auto passed = Source(ZevDropSourceType::PVE, "1", "2", ZevGuanQiaStatus::passed);
    // The star check reads the status of the source in the reply, so `passed` refuses here even
    // though the campaign cache has three stars for the stage.
    Guide* guide = OpenGuide(0, {passed});
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(Shown(guide->saoDang)); // orange, yet it refuses
    guide->OnSaoDangZevClick(Variant());
    Settle();
    EXPECT_EQ(toasts, (std::vector<std::string>{kit::Loc("saodangthreestar")}));

    // The guide's current source is this same object, so the new status counts for the next click
    // without a reload.
    passed->dropSource->status = ZevGuanQiaStatus::ThreeStar;
    GiveTokens(0);
    guide->OnSaoDangZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, Guide::WindowName);
    EXPECT_FALSE(alerts.empty()); // the ticket check offers tickets

    // With tickets in hand the click goes on to fetch the stage, whose power is compared last, and
    // then the sweep window opens over the guide.
    GiveTokens(2);
    guide->OnSaoDangZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_saodang");
}

TEST_F(DropGuideTest, ATableJumpTakesTrimmedCellsAndParamsByTheirType)
{
    // Starts as false, so the true expected below must come from the cell "1" in showwindow.
    bool replace = false;
    const auto jump = Guide::TableJump(Text("jump_replace"), &replace);
    ASSERT_TRUE(jump.has_value());
    EXPECT_EQ(jump->window.str(), "ui_win_pve");
    EXPECT_TRUE(replace);
    EXPECT_TRUE(jump->before3D);
    ASSERT_EQ(jump->pars.Count(), 2u);
    EXPECT_TRUE(jump->pars[0].IsNumber());
    EXPECT_EQ(jump->pars[0].AsInt(), 7);
    EXPECT_EQ(jump->pars[1].AsString(), "eight");

    // Type "2" skips a param; an integer param that does not parse is skipped too.
    const auto other = Guide::TableJump(Text("jump_change"), &replace);
    ASSERT_TRUE(other.has_value());
    // The first call left the flag true, so this also proves that a "0" cell is written back as
    // false.
    EXPECT_FALSE(replace);
    EXPECT_EQ(other->pars.Count(), 0u);

    // A window without a class opens nothing.
    EXPECT_FALSE(Guide::TableJump(Text("jump_unknown"), &replace).has_value());
    EXPECT_FALSE(Guide::TableJump(Text(""), &replace).has_value());
}

// The arena count needs a request, while the stage count comes from the campaign cache. Binding
// the row to a stage while the request is open makes the late reply, 1 of 9, belong to a source
// the row no longer shows.
TEST_F(DropGuideTest, AnArenaCountArrivingAfterItsRowWasRecycledLeavesTheCampaignCount)
{
    GameObject& row = engine.CreateObject("row");
    auto& label = row.AddComponent<ui::Label>();
    (void)label;
    auto& item = row.AddComponent<ZevdropGuideItem>();
    item.leaveCount = Handle<ui::Label>(label);
    const auto arena = Source(ZevDropSourceType::PVP, "", "", ZevGuanQiaStatus::Unlocked);
    item.SetZevValue(arena);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("GetPVPInfo") != nullptr; }, DefaultFrameBound));
    const auto stage = Source(ZevDropSourceType::PVE, "1", "2", ZevGuanQiaStatus::Unlocked);
    item.SetZevValue(stage);
    // Taken before the arena reply is sent, so it is the text that the late reply must leave
    // alone.
    const std::string campaign = label.text();
    auto pvp = MakeRef<ZevPVPInfo>();
    pvp->leaveCount = 1;
    pvp->totalCount = 9;
    server->Reply("GetPVPInfo", pvp);
    StepFrames(3);
    EXPECT_EQ(label.text(), campaign);
    // Pins the text to the stage's 5 of 5; without this the comparison above would also pass if
    // the label had been wrong from the start.
    EXPECT_EQ(campaign, Format(Localization::Localize(Text("dropguideleavecount")), {FormatArg(5), FormatArg(5)}));
}

TEST_F(DropGuideTest, TheRefreshAfterASweepCallsTheOpenerAndKeepsTheCurrentSourcePaned)
{
    // This source is reachable and stands first, so reloading the reply panes it for a moment. The
    // test passes only if the refresh then goes back to the swept source.
    const auto other = Source(ZevDropSourceType::PVE, "1", "1", ZevGuanQiaStatus::ThreeStar, {"item_x"});
    const auto swept = Source(ZevDropSourceType::PVE, "1", "2", ZevGuanQiaStatus::ThreeStar, {"item_a", "item_b"});
    Guide* guide = OpenGuide(0, {other, swept});
    ASSERT_NE(guide, nullptr);
    guide->ZevOnDetail(swept);
    ASSERT_EQ(guide->current, swept);
    const int32_t asked = server->Count("DropGuide");
    guide->ZevDoUpdate();
    Settle();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(server->Count("DropGuide"), asked); // the kept reply, no new request
    EXPECT_EQ(guide->current, swept);
    EXPECT_TRUE(Shown(guide->detailWindow));
    ASSERT_GE(guide->itemList->ZevData().Count(), 2u);
    EXPECT_EQ(guide->itemList->ZevData()[1].str(), "item_b");
}

// The request fails, so the show step is left unfinished and the opening time-out has to remove
// the window. With one par given, the needed count is 0 and there is no refresh callback.
TEST_F(DropGuideTest, AFailedDropGuideLeavesThePlayerWhereHeWas)
{
    const std::string before = controller->currentWindow.str();
    // Shortened so that the time-out falls within the frames the test is ready to run.
    controller->initShowTimeout = 0.5f;
    controller->ShowWindow(Current(), Text(Guide::WindowName), UIManager::Pars{Variant(std::string("item_a"))}, true,
                           nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("DropGuide") != nullptr; }, DefaultFrameBound));
    server->Fail("DropGuide", "no such item");
    Settle();
    (void)engine.RunUntil([this] { return !controller->isShowingWindow; }, 200);
    Settle();
    EXPECT_EQ(controller->currentWindow.str(), before);
    EXPECT_EQ(Window<Guide>(Guide::WindowName), nullptr);
}
} // namespace
} // namespace zev::testing
