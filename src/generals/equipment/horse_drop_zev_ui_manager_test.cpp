// The horse drop guide opened from its packed templates; the places' windows are stand-ins opened by name.
#include "city/city_hooks.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "gamedata/tables/localization.h"
#include "generals/equipment/equipment_testing.h"
#include "generals/equipment/horse_drop_zev_ui_manager.h"
#include "generals/equipment/zev_drop_guide_list.h"
#include "generals/equipment/zevdrop_guide_item.h"
#include "generals/equipment/zevhorse_drop_item.h"
#include "protocol/messages/campaign.h"
#include "resources/atlas_manager.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zev::testing
{
// Adds nothing to its base. Being a type of its own lets a dynamic_cast show that the window
// opened is the one mapped to the horse hunt.
class PlaceStandIn final : public RecordingWindow
{
};
} // namespace zev::testing

// The registered name has to match the value given to NameMapHelper in SetUp, or the hunt's window
// would not be made from this type.
ZEV_REGISTER_TYPE_AS(zev::testing::PlaceStandIn, "HorseDropPlaceStandIn").Base<zev::testing::RecordingWindow>();

namespace zev::testing
{
namespace
{
using Guide = horseDropZevUIManager;

// The default status 2 is an open place. WindowOf doesn't read the status, so it matters only
// where a row's click is tested.
Ref<ZevDropSourceItem> Place(int32_t type, const char* id1, const char* id2, int32_t status = 2)
{
    auto item = MakeRef<ZevDropSourceItem>();
    item->dropSource = MakeRef<ZevDropTableItem>();
    item->dropSource->type = type;
    item->dropSource->id1 = Text(id1);
    item->dropSource->id2 = Text(id2);
    item->dropSource->status = status;
    return item;
}

/// The parameters as text: numbers as digits, texts quoted, an action as "action", none as "null".
std::string Describe(const UIManager::Pars& pars)
{
    // Null and empty are kept apart: a null list gives "null", a list without entries gives "".
    // The test of the kinds relies on this to tell kind 10 from kinds 3 and 4.
    if (pars.IsNull())
        return "null";
    std::string out;
    for (const Variant& v : pars)
    {
        if (!out.empty())
            out += ",";
        // The action is tried first, since whatever is neither an action nor a number ends up as
        // quoted text. So 12 and 3 read 12,3 while the text "12" and 3 read '12',3.
        if (ParAction(v))
            out += "action";
        else if (v.IsNumber())
            out += std::to_string(v.AsInt());
        else
            out += "'" + v.AsString() + "'";
    }
    return out;
}

class HorseDropTest : public EquipmentTest
{
protected:
    void SetUp() override
    {
        // Comes first: the engine, the manager and the tables helper used below belong to the base
        // fixture.
        EquipmentTest::SetUp();
        // The row order matters: horse_grey stands first, so it is the horse the guide checks on
        // opening. The two rows differ in each column, so a label filled from the wrong row or
        // column shows up.
        UseTables({{"horse",
                    {{"horseName", {"horse_grey", "horse_red"}},
                     {"horseChName", {"Grey", "Red Hare"}},
                     {"desc2", {"slow", "fast"}},
                     {"desc3", {"calm", "fierce"}},
                     {"color", {"2", "4"}}}}});
        // Atlases in memory: sprites bind at once.
        auto& atlases = engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        for (const char* name : {"atlas_horse", "atlas_general"})
        {
            auto atlas = std::make_shared<Atlas>();
            atlas->name = name;
            atlases.atlasMap[name] = atlas;
        }
        // Gives the same one-entry file for whichever language is asked for; with a count of 0 the
        // entry reads "owned 0".
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string file = "dropCount = owned {0}\n";
                return std::vector<uint8_t>(file.begin(), file.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // Each mapping line is a window or row name, a comma, its asset path and a line break.
        std::string mapping;
        for (const char* name : {"ui_win_horseDrop", "ui_item_drophorse", "ui_item_dropguide"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        // The horse hunt is a stand-in window of its own pack, opened under its name.
        ResourcePackWriter writer("Sources/Product/HorseDropTest");
        const std::string stand = R"({"name": "ui_win_hunthorse", "components": [{"type": "ui.Panel", "depth": 1}]})";
        const char* path = "Sources/Product/HorseDropTest/ui_win_hunthorse.prefab";
        ASSERT_TRUE(writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(stand.begin(), stand.end())).ok());
        // The file goes under the lower-case form of the directory the writer was given, while the
        // asset path inside it keeps its capitals.
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/horsedroptest").ok());
        mapping += std::string("ui_win_hunthorse,") + path + "\r\n";
        NameMapHelper::instance()->Load(R"({"hunthorseZevUIManager": "HorseDropPlaceStandIn"})");
        manager->LoadAssetMapping(mapping);
        // Returns the name unchanged, so a window is opened under exactly the name asked for.
        UIController::checkWindowHook = [](const Text& name) { return name; };
    }
    void TearDown() override
    {
        // The source is static and would otherwise carry this fixture's text into later tests.
        Localization::SetLanguageSource({});
        EquipmentTest::TearDown();
    }

    Guide* Open()
    {
        auto pars = UIManager::Pars::New();
        // Parameter 0 is the refresh action that ZevDoInitShow keeps; counting its runs lets a
        // test see whether it reached the next window.
        pars.Add(ActionPar([this] { ++refreshes; }));
        controller->ShowWindow(Current(), Text(Guide::WindowName), pars, true, nullptr);
        EXPECT_TRUE(Settle());
        // Null if the top window is of another type, so callers assert on the result before using
        // it.
        return dynamic_cast<Guide*>(controller->uiManager.Get());
    }
    // Has to return void because ASSERT_TRUE returns from the function on failure. Such a failure
    // is recorded but doesn't end the calling test.
    void AnswerPlaces(std::vector<Ref<ZevDropSourceItem>> places)
    {
        // The request is sent some frames after opening, so the reply waits until there is one to
        // answer.
        ASSERT_TRUE(engine.RunUntil([this] { return server->Open("DropGuide") != nullptr; }, DefaultFrameBound));
        auto reply = MakeRef<ZevDropGuideResp>();
        for (auto& p : places)
            reply->dropSourceItems.Add(p);
        server->Reply("DropGuide", reply);
        StepFrames(2);
    }
    std::string Asked() const
    {
        const auto* asked = Request<ZevDropGuideReq>("DropGuide");
        // No request reads as an empty name, so a comparison with a horse's name fails instead of
        // reading through null.
        return asked ? asked->itemName.str() : "";
    }

    int refreshes = 0;
};
} // namespace

TEST_F(HorseDropTest, OpeningSelectsTheTablesFirstHorseAndShowsItsPlaces)
{
    Guide* guide = Open();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("DropGuide") != nullptr; }, DefaultFrameBound));
    EXPECT_EQ(Asked(), "horse_grey");
    // The second place has empty ids and must still get its row: ids are read only when a place is
    // chosen, not when it is listed.
    AnswerPlaces({Place(1, "1", "3"), Place(9, "", "")});
    EXPECT_EQ(LabelText(guide->title), "Grey");
    EXPECT_EQ(LabelText(guide->count), "owned 0"); // not in the inventory
    ASSERT_EQ(guide->itemList->ZevData().Count(), 2u);
    ASSERT_EQ(guide->dropHorseList->ZevData().Count(), 2u);
    EXPECT_EQ(guide->dropHorseList->ZevData()[1]->horseName.view(), "horse_red");
    const auto& rows = guide->dropHorseList->ZevItems();
    ASSERT_FALSE(rows.empty());
    const auto* first = rows.front()->GetComponent<ZevhorseDropItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LabelText(first->name), "Grey");
    EXPECT_EQ(LabelText(first->desp01), "slow");
    EXPECT_EQ(LabelText(first->desp02), "calm");
}

TEST_F(HorseDropTest, EachKindOfPlaceOpensItsWindowWithItsParameters)
{
    // Goes through kinds 1 to 11 with ids "12" and "3", which are readable as numbers. A kind
    // without a window must therefore leave `why` empty: nothing was wrong with its ids.
    int ran = 0;
    const UIManager::Action refresh = [&ran] { ++ran; };
    struct Case
    {
        int32_t type;
        const char* window; // empty: nothing opens
        std::string pars;
        bool before3D;
    };
    const Case cases[] = {
        {1, "ui_win_pve", "12,3", false},
        {2, "ui_win_liezhuan", "'12',3", true},
        {3, "ui_win_pvp", "", false},
        {4, "ui_win_alwaysattack", "", false},
        {5, "", "", false},
        {6, "", "", false},
        {7, "ui_win_hengsao", "12,3", true},
        {8, "ui_win_qunxiong", "12,3", true},
        {9, "ui_win_hunthorse", "action", false},
        {10, "ui_win_bazhentu", "null", true},
        {11, "", "", false},
    };
    for (const Case& c : cases)
    {
        // Fresh for each case, so a reason left by one kind can't be mistaken for another's.
        std::string why;
        const auto target = Guide::WindowOf(Place(c.type, "12", "3"), refresh, &why);
        if (!*c.window)
        {
            EXPECT_FALSE(target) << c.type;
            EXPECT_TRUE(why.empty()) << c.type;
            continue;
        }
        ASSERT_TRUE(target) << c.type;
        EXPECT_EQ(target->window.view(), c.window);
        EXPECT_EQ(Describe(target->pars), c.pars) << c.type;
        EXPECT_EQ(target->before3D, c.before3D) << c.type;
    }
    // The hunt doesn't read its ids, so empty ones are no obstacle, and a null `why` is accepted.
    const auto hunt = Guide::WindowOf(Place(9, "", ""), refresh, nullptr);
    ASSERT_TRUE(hunt);
    // Running the parameter must raise the counter from 0 to 1, which shows it is the action
    // passed in and not merely some action.
    ParAction(hunt->pars[0])();
    EXPECT_EQ(ran, 1);
}

TEST_F(HorseDropTest, IdsThatAreNotDecimalIntegersOpenNothingAndAreNamed)
{
    // Each row fails in its own way: "x1" starts with no digit, "" is empty, "3.5" stops at the
    // point, "99999999999" is above the int32 limit of 2147483647, and "2b" leaves a letter over.
    // In the last row only id2 is at fault, as kind 2 takes id1 as text.
    for (const auto& [type, id1, id2] : std::vector<std::tuple<int32_t, const char*, const char*>>{
             {1, "x1", "3"}, {1, "1", ""}, {7, "1", "3.5"}, {8, "99999999999", "1"}, {2, "name", "2b"}})
    {
        std::string why;
        EXPECT_FALSE(Guide::WindowOf(Place(type, id1, id2), nullptr, &why)) << id1 << "/" << id2;
        EXPECT_FALSE(why.empty());
    }
    // The biography's first id is a general's name, not a number.
    EXPECT_TRUE(Guide::WindowOf(Place(2, "name", "-2"), nullptr, nullptr));
}

TEST_F(HorseDropTest, ChoosingAPlaceClosesTheGuideThenOpensItsWindow)
{
    Guide* guide = Open();
    ASSERT_NE(guide, nullptr);
    AnswerPlaces({Place(9, "", "")});
    guide->ZevOnDetail(guide->itemList->ZevData()[0]);
    ASSERT_TRUE(Settle());
    // From here the test reads the controller and not `guide`, which has been closed.
    EXPECT_EQ(controller->currentWindow, "ui_win_hunthorse");
    auto* opened = dynamic_cast<PlaceStandIn*>(controller->uiManager.Get());
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->receivedPars.Count(), 1u);
    // The action has come from Open through the guide's UpdateValue and WindowOf into the hunt's
    // parameters.
    ParAction(opened->receivedPars[0])();
    EXPECT_EQ(refreshes, 1); // the page's stall refresh
    // The guide must be gone from the stack, not just hidden below the hunt; otherwise going back
    // would lead to it again.
    const std::vector<std::string> stack = Stack();
    EXPECT_EQ(std::find(stack.begin(), stack.end(), Guide::WindowName), stack.end());
}

TEST_F(HorseDropTest, APlaceWithAnUnreadableIdClosesTheGuideOpensNothingAndLogs)
{
    // Created before the place is chosen, so the warning written on closing is captured.
    LogCapture log;
    Guide* guide = Open();
    ASSERT_NE(guide, nullptr);
    AnswerPlaces({Place(1, "one", "2")});
    // Calls the handler directly, without the row's own click check, so the test covers just
    // closing and logging.
    guide->ZevOnDetail(guide->itemList->ZevData()[0]);
    ASSERT_TRUE(Settle());
    // The guide is closed although no window followed it, which leaves the home window on top.
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_TRUE(log.Contains(LogType::Warning, "id1 \"one\""));
}

TEST_F(HorseDropTest, OnlyOpenPlacesReportTheirClick)
{
    for (const auto& [status, open] :
         std::vector<std::pair<int32_t, bool>>{{-1, false}, {0, false}, {1, false}, {2, true}, {3, true}, {4, true}})
    {
        GameObject& row = engine.CreateObject("row");
        auto& item = row.AddComponent<ZevdropGuideItem>();
        // The value is set without binding the row, so the test needs no labels; only the status
        // differs between the cases.
        item.val = Place(1, "1", "1", status);
        EXPECT_EQ(item.ZevCanClickDetail(), open) << status;
    }
}
} // namespace zev::testing
