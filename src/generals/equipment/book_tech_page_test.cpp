// The book technique page opened through its own entry point from the packed template: the list of
// techniques, the detail faces, the research kind and the shows after a research.

#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/anim/skeleton_player.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/input.h"
#include "engine/ui/panel.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "generals/equipment/book_tech_zev_ui_manager.h"
#include "generals/equipment/equipment_testing.h"
#include "generals/equipment/zev_book_list.h"
#include "generals/equipment/zev_book_reserch_item.h"
#include "generals/equipment/zev_book_tech_item.h"
#include "generals/equipment/zev_use_book_mat_item.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Opens the real page over a fake server and inventory. Open stores the page and its general in
// the fixture, and the counters record what the page reports back through its callback and the
// message bus.
class BookTechPageTest : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        // Maps the two template names to their prefabs; this has to be done before Open, which
        // waits for both the page and its rows to load.
        manager->LoadAssetMapping("ui_win_BookTech,Sources/Product/UI/WuJiangDetail/ui_win_BookTech.prefab\r\n"
                                  "ui_item_booktech,Sources/Product/UI/WuJiangDetail/ui_item_booktech.prefab\r\n");
        // Lets every window name through unchanged, so no window is refused or swapped.
        UIController::checkWindowHook = [](const zev::Text& name) { return name; };
        // The columns are parallel: the second entry of each belongs to bsessj, which therefore
        // uses the "pt" format while the other two use "%".
        UseTables({{"booktech",
                    {{"key", {"szbf", "bsessj", "tpys"}},
                     {"techname", {"Art of War", "Strategy", "Peace"}},
                     {"format", {"%", "pt", "%"}},
                     {"desc", {"Attack +{0}", "Guard +{0}", "Life +{0}"}}}}});
        // At 100 silver and 20 gold a research, this pays for ten in silver or two in gold.
        Player().silver = 1000;
        Player().gold = 50;
        Hold("item_scroll", 10);
        // Counts each player-changed notice, so a test can tell one notice from two.
        if (auto* bus = MsgCenter::instance())
            bus->Subscribe(MsgDef::Notify_PlayerInfoChanged,
                           MsgAction::FromFunction([this](const Variant&) { ++playerChanges; }));
    }
    // Gives a technique at half a bar (5 of 10) with its next level already filled in. Tests
    // change single fields from there.
    static Ref<ZevBookTech> Tech(const char* type, bool active, int32_t level = 3)
    {
        auto tech = MakeRef<ZevBookTech>();
        tech->techType = Text(type);
        tech->isActive = active;
        tech->level = level;
        tech->nextlevel = level + 1;
        tech->maxLevel = 10;
        tech->exp = 5;
        tech->needExp = 10;
        // An eighth is exact in binary, so the rounding seen in the labels comes from the
        // formatting and not from the stored value.
        tech->addVal = 0.125;
        tech->nextAddVal = 0.15;
        tech->researchSilver = 100;
        tech->researchGold = 20;
        // The same item that SetUp puts in the bag, ten of them, so a research never lacks its
        // material by default.
        tech->researchMat = Text("item_scroll");
        return tech;
    }
    // Returns only after two waits: first for the callback that hands over the page object, then
    // for the list to have rows. Tests can read cells straight away without stepping frames
    // themselves.
    BookTechZevUIManager& Open(std::initializer_list<Ref<ZevBookTech>> techs)
    {
        general = General("wujiang_a", 30);
        general->bookTechs = List<Ref<ZevBookTech>>::New();
        for (const auto& t : techs)
            general->bookTechs.Add(t);
        GameObject& parent = engine.CreateObject("detail");
        BookTechZevUIManager::Show(
            Handle<GameObject>(parent), {}, general, [this] { ++propUpdates; },
            [this](Handle<GameObject> o) { kept = o; });
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // reference cannot do.
        EXPECT_TRUE(engine.RunUntil([this] { return bool(kept); }, DefaultFrameBound));
        page = kept ? kept->GetComponent<BookTechZevUIManager>() : nullptr;
        // The rows come once their template is cached.
        EXPECT_TRUE(engine.RunUntil([this] { return page && !page->bookList->items.empty(); }, DefaultFrameBound));
        return *page;
    }
    /// The techniques of the list's rows, in order; "" for a row without one.
    std::vector<std::string> Rows() const
    {
        // The checked technique gets a "*" after its key, so one comparison covers both order and
        // selection: "bsessj*" is the chosen row. Rows without the cell component are skipped.
        std::vector<std::string> rows;
        for (const auto& row : page->bookList->items)
            if (auto* item = row ? row->GetComponent<ZevBookTechItem>() : nullptr)
                rows.push_back(item->ZevValue() ? item->ZevValue()->techType.str() + (item->ZevChecked() ? "*" : "")
                                                : "");
        return rows;
    }
    // An empty handle reads as hidden, the same as an inactive object.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }

    Ref<ZevWuJiang> general;
    // Set by the page's callback; its becoming non-empty is what the first wait in Open looks for.
    Handle<GameObject> kept;
    BookTechZevUIManager* page = nullptr;
    int32_t propUpdates = 0;
    int32_t playerChanges = 0;
};

// Compares the object behind each handle with the name expected for it, so two widgets swapped in
// the template show up even though both handles are filled.
TEST_F(BookTechPageTest, ThePackedPageTakesEveryWidgetInItsRole)
{
    BookTechZevUIManager& p = Open({Tech("szbf", true)});
    const auto name = [](const auto& h) { return h ? h->gameObject().name : std::string("<none>"); };
    const auto obj = [](const Handle<GameObject>& h) { return h ? h->name : std::string("<none>"); };
    using V = std::vector<std::string>;
    EXPECT_EQ((V{name(p.bookTechName), name(p.bookTechDesc), name(p.bookExp), name(p.bookLevel), name(p.bookFromAddVal),
                 name(p.bookFromLevel), name(p.bookToAddVal), name(p.bookToLevel), name(p.bookResearchTimes),
                 name(p.bookCostSilver), name(p.bookCostGold), name(p.booklastlevel), name(p.booklastval),
                 name(p.bookcurrentlevel), name(p.bookcurrentval), name(p.bookResearchVal)}),
              (V{"bookTechName", "bookTechDesc", "bookExp", "bookLevel", "bookFromAddVal", "bookFromLevel",
                 "bookToAddVal", "bookToLevel", "bookResearchTimes", "bookCostSilver", "bookCostGold", "booklastlevel",
                 "booklastval", "bookcurrentlevel", "bookcurrentval", "bookResearchVal"}));
    EXPECT_EQ((V{name(p.bookIcon), name(p.bookFrame), name(p.bookExpIcon), name(p.needIcon)}),
              (V{"bookIcon", "bookFrame", "bookExpIcon", "needIcon"}));
    // Some click handles sit on objects named after the button: reseachClick is on researchBtn and
    // bookBreakupClick on booktechBreakBtn, the same names the button handles give below.
    EXPECT_EQ(
        (V{name(p.closeBtnZevClick), name(p.bookStrenchClick), name(p.bookTechRuleClick), name(p.addResearchClick),
           name(p.reduceReseachClick), name(p.reseachClick), name(p.bookBreakupClick), name(p.successStretchZevClick)}),
        (V{"closeBtn", "bookStrenchClick", "bookTechRuleClick", "addResearchClick", "reduceReseachClick", "researchBtn",
           "booktechBreakBtn", "successStretchZevClick"}));
    EXPECT_EQ((V{obj(p.BookBreakupObj), obj(p.BooklevelupObj), obj(p.bookFromObj), obj(p.bookToObj),
                 obj(p.bookMaxLevelTips), obj(p.researchBtn), obj(p.booktechBreakBtn), obj(p.bookupSuccessPanel)}),
              (V{"BookBreakupObj", "BooklevelupObj", "bookFromObj", "bookToObj", "bookMaxLevelTips", "researchBtn",
                 "booktechBreakBtn", "bookupSuccessPanel"}));
    EXPECT_EQ(name(p.bookfx), "bookfx");
    EXPECT_EQ(name(p.bookList), "bookList");
    EXPECT_EQ((V{name(p.reseachSelect[0]), name(p.reseachSelect[1])}), (V{"reseachSelect0", "reseachSelect1"}));
    // The cells wake when they are first shown.
    p.BookBreakupObj->SetActive(true);
    // Each floating cell is switched on before its Addexp label is read, since the label is taken
    // when the cell wakes.
    for (int i = 0; i < BookTechZevUIManager::FloatCells; ++i)
    {
        p.expList[i]->gameObject().SetActive(true);
        EXPECT_EQ(name(p.expList[i]), "expList" + std::to_string(i));
        EXPECT_EQ(name(p.expList[i]->Addexp), "Addexp");
    }
    // The material cells lie on the break-up face, which had to be switched on above before their
    // name and num labels could be read.
    for (size_t i = 0; i < p.bookBreakUPmats.size(); ++i)
    {
        EXPECT_EQ(name(p.bookBreakUPmats[i]), "mat" + std::to_string(i));
        EXPECT_EQ((V{name(p.bookBreakUPmats[i]->name), name(p.bookBreakUPmats[i]->num)}), (V{"name", "num"}));
    }
    EXPECT_EQ(name(p.bookResearchInput), "bookResearchInput");
    EXPECT_EQ((V{name(p.panel), name(p.successPanel), name(p.bookListPanel), name(p.explistPanel)}),
              (V{"panel", "successPanel", "view", "explistPanel"}));
    // The depths must rise strictly from page to list to success panel to floating results; equal
    // values would leave their stacking undecided.
    EXPECT_EQ(
        (std::vector<int32_t>{p.panel->depth, p.bookListPanel->depth, p.successPanel->depth, p.explistPanel->depth}),
        (std::vector<int32_t>{19, 20, 21, 23}));
}

// Checks the starting choice, the switch by a click and the change of research kind on one open
// page, so each part builds on the state before it.
TEST_F(BookTechPageTest, TheListShowsTheTechniquesAndAClickOnACellSelectsIt)
{
    // Only the second technique is active, which shows that the page starts on an active one and
    // not simply on the first row.
    BookTechZevUIManager& p = Open({Tech("szbf", false), Tech("bsessj", true), Tech("tpys", false)});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"szbf", "bsessj*", "tpys"}));
    EXPECT_EQ(p.currentBookType, Text("bsessj"));
    EXPECT_EQ(LabelText(p.bookFromAddVal), "0pt"); // 0.125 as a whole number
    // The same 0.125 keeps one decimal in the description, where the label above drops it.
    EXPECT_EQ(LabelText(p.bookTechDesc), "Guard +0.1pt");
    EXPECT_EQ(LabelText(p.bookCostSilver), "X100");
    // The localisation key itself appears as the text in this setup, so the key is what is
    // compared.
    EXPECT_EQ(LabelText(p.bookResearchVal), "bookTech_silver");

    // A click on the first cell's detail area: its book is missing.
    auto* first = p.bookList->items[0]->GetComponent<ZevBookTechItem>();
    // Asserted, since the next line goes through the handle.
    ASSERT_TRUE(first->onDetailZevClick);
    // Calls the handler with its own object, as a real click would pass it.
    first->onDetailZevClick->onClick(Handle<GameObject>(first->onDetailZevClick->gameObject()));
    EXPECT_EQ(p.currentBookType, Text("szbf"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"szbf*", "bsessj", "tpys"}));
    // Comparing the whole list also proves that opening the page raised no toast.
    EXPECT_EQ(toasts, std::vector<std::string>{"booktech_activestatus_2"});

    // The gold kind.
    p.reseachSelect[1]->ZevOnResearchZevClick();
    // The cell hands itself to the page, which takes the kind from its type field and then moves
    // the mark from one cell to the other.
    EXPECT_EQ(p.curBookReseachType, 1);
    EXPECT_EQ(LabelText(p.bookResearchVal), "bookTech_gold");
    EXPECT_TRUE(Shown(p.reseachSelect[1]->selecet));
    EXPECT_FALSE(Shown(p.reseachSelect[0]->selecet));
}

// Covers the two special states of the detail face: a technique that can rise no further and one
// waiting for a break-up.
TEST_F(BookTechPageTest, AtTheTopTheNoticeStandsAndABreakPointShowsItsMaterialsWithTheButtonShut)
{
    // Level 10 equals the maxLevel given by Tech, and the technique is active, so both conditions
    // for the top hold.
    auto top = Tech("szbf", true, 10);
    auto breaking = Tech("bsessj", true, 5);
    // Turns the level 5 technique into one at a break point; the level alone does not do that.
    breaking->isBreakUp = true;
    breaking->breakUpMats.Add(Need("item_seal", 2));
    breaking->breakUpMats.Add(Need("item_ink", 1));
    // Covers the first need in full and leaves the second one unmet, so a single missing material
    // must be enough to shut the button.
    Hold("item_seal", 2);
    BookTechZevUIManager& p = Open({top, breaking});
    EXPECT_TRUE(Shown(p.bookMaxLevelTips));
    EXPECT_FALSE(Shown(p.bookFromObj));
    EXPECT_FALSE(Shown(p.bookToObj));
    // The level-up face stays even at the top, because only isBreakUp chooses between the two
    // faces.
    EXPECT_TRUE(Shown(p.BooklevelupObj));

    // Changes the choice through the list, and the page follows by binding its detail face again.
    p.bookList->SetZevCheckedValue(breaking);
    EXPECT_FALSE(Shown(p.bookMaxLevelTips));
    EXPECT_TRUE(Shown(p.BookBreakupObj));
    EXPECT_FALSE(Shown(p.BooklevelupObj));
    std::vector<bool> cells;
    for (const auto& cell : p.bookBreakUPmats)
        cells.push_back(cell->gameObject().activeSelf());
    // Two materials fill the first two of the four cells in the order they were added.
    EXPECT_EQ(cells, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(p.bookBreakUPmats[0]->material->name, Text("item_seal"));
    // The button is shut through its collider, so clickability is read there and not from its
    // colour.
    const auto* collider = p.booktechBreakBtn->GetComponent<ui::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->enabled()); // the ink is missing
    Hold("item_ink", 1);
    // A change in the bag does not reach the button by itself; the detail has to be bound again.
    p.ZevBindValueOfBookTechDetail();
    EXPECT_TRUE(collider->enabled());
}

// Follows one research from the press through the server's reply to the animation and the closing
// of the page.
TEST_F(BookTechPageTest, AResearchCrossingALevelRunsTheBarShowsTheLevelUpPanelAndTellsThePlayerChanged)
{
    BookTechZevUIManager& p = Open({Tech("szbf", true)});
    // The request must be sent first, since the reply below answers it by name.
    p.OnResearchBtnZevClick();
    auto reply = MakeRef<ZevBookTechResearchTenResp>();
    auto result = MakeRef<ZevBookTechResearchResult>();
    result->status = 1;
    // Starting from 5 of 10, these 10 points make 15: ten complete level 3 and five carry over,
    // which matches the exp of 5 set for level 4 below.
    result->addExp = 10;
    result->cost = 100;
    reply->results.Add(result);
    reply->wuJiang = MakeRef<ZevWuJiang>();
    reply->wuJiang->name = general->name;
    // Copies the details into the reply's own record, so the reply does not share that object with
    // the general on the page.
    reply->wuJiang->detail->CopyFrom(general->detail);
    auto after = Tech("szbf", true, 4);
    after->exp = 5;
    // The new level needs 20, so the carried 5 points fill a quarter of the bar.
    after->needExp = 20;
    after->addVal = 0.15;
    reply->wuJiang->bookTechs = List<Ref<ZevBookTech>>::New();
    reply->wuJiang->bookTechs.Add(after);
    // Opening the page may already have reported updates, so only growth from here counts.
    const int32_t updatesBefore = propUpdates;
    server->Reply("BookTechResearchTen", reply);

    // Exactly one notice is expected for the whole reply, not one for each result.
    EXPECT_EQ(playerChanges, 1);
    EXPECT_GT(propUpdates, updatesBefore);
    EXPECT_TRUE(Shown(p.bookupSuccessPanel));
    // The success panel sets the values from before the reply beside the new ones, so the old
    // level and bonus must be kept until it is filled.
    EXPECT_EQ(LabelText(p.booklastlevel), "3");
    EXPECT_EQ(LabelText(p.booklastval), "12.5%");
    EXPECT_EQ(LabelText(p.bookcurrentlevel), "4");
    // Percent values drop trailing zeros: 0.15 becomes "15%", while 0.125 keeps its half.
    EXPECT_EQ(LabelText(p.bookcurrentval), "15%");
    // Ten frames from half a bar across the level to a quarter of the next.
    StepFrames(12);
    // The bar ends at 5 / 20; the two frames stepped beyond the ten of the run must not move it
    // further.
    EXPECT_FLOAT_EQ(p.bookExpIcon->fillAmount(), 0.25f);
    EXPECT_EQ(LabelText(p.bookLevel), "4");
    EXPECT_EQ(LabelText(p.bookExp), "5/20");
    // Nothing is clicked here: the panel has to close by itself within the frame bound.
    ASSERT_TRUE(engine.RunUntil([&] { return !Shown(p.bookupSuccessPanel); }, DefaultFrameBound));

    // The page closing hides the floating results.
    p.gameObject().SetActive(false);
    // Every floating cell is checked, including those that one result never needed.
    for (const auto& cell : p.expList)
        EXPECT_FALSE(cell->gameObject().activeSelf());
}
} // namespace
} // namespace zev::testing
