/*
 * Drives a whole page through its click methods and judges it by toasts, alerts, labels and sent
 * requests. MakePage builds the containers that the page reads by index, and Reader supplies a
 * general whose techniques the test can go on changing. Server replies are handed over by request
 * name, so each test decides when a reply handler runs.
 */
#include "engine/ui/input.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "generals/equipment/book_tech_zev_ui_manager.h"
#include "generals/equipment/equipment_testing.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class BookTechTest : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        // The two techniques differ in format, so a bonus of 0.125 reads "12.5%" for szbf, whose
        // format multiplies by 100.
        UseTables({{"booktech",
                    {{"key", {"szbf", "bsessj"}},
                     {"techname", {"Art of War", "Strategy"}},
                     {"format", {"%", "pt"}},
                     {"desc", {"Attack +{0}", "Guard +{0}"}}}}});
        // With the prices set in Tech, 1000 silver covers a research at 100, while 5 gold falls
        // short of 20. Silver requests can go out and gold ones are refused with reason 6.
        Player().silver = 1000;
        Player().gold = 5;
    }
    BookTechZevUIManager& MakePage()
    {
        // The counts follow what Awake reads: 16 labels, 4 sprites, and 8 clicks because its click
        // fields start at index 1.
        GameObject& object = Widgets("ui_win_BookTech", 16, 4, 8);
        auto& objects = object.AddComponent<ObjectListContainer>();
        // Positions 13 to 19 are the seven floating cells, which need labels of their own; plain
        // children are enough for the rest.
        for (int i = 0; i < 24; ++i)
            objects.pars.emplace_back(i >= 13 && i < 20 ? Widgets("float", 2, 0, 0)
                                                        : Child(object, "object" + std::to_string(i)));
        auto& inputs = object.AddComponent<UIInputContainer>();
        inputs.inputs.emplace_back(Child(object, "input").AddComponent<ui::Input>());
        // The page is added after the containers, since its Awake looks them up on the same
        // object.
        return object.AddComponent<BookTechZevUIManager>();
    }
    // The defaults give a technique in mid-level: level 3 of 10 with the bar half full. Tests then
    // change the one field they are about.
    static Ref<ZevBookTech> Tech(const char* type, bool active, int32_t level = 3)
    {
        auto tech = MakeRef<ZevBookTech>();
        tech->techType = Text(type);
        tech->isActive = active;
        tech->level = level;
        tech->maxLevel = 10;
        tech->exp = 5;
        tech->needExp = 10;
        tech->addVal = 0.125;
        tech->researchSilver = 100;
        tech->researchGold = 20;
        tech->researchMat = Text("item_scroll");
        return tech;
    }
    Ref<ZevWuJiang> Reader(std::initializer_list<Ref<ZevBookTech>> techs)
    {
        auto w = General("wujiang_a", 30);
        w->bookTechs = List<Ref<ZevBookTech>>::New();
        for (const auto& t : techs)
            w->bookTechs.Add(t);
        return w;
    }
};

// Covers the path from first selection through the question to the reply. Opening the page must
// not ask, although the chosen technique is inactive; clicking the same one again must.
TEST_F(BookTechTest, WithoutAnActiveTechniqueTheFirstIsChosenQuietlyAndASecondClickAsks)
{
    const auto w = Reader({Tech("szbf", false), Tech("bsessj", false)});
    BookTechZevUIManager& page = MakePage();
    page.Show(w, nullptr, -1);
    EXPECT_EQ(page.currentBookType, Text("szbf"));
    EXPECT_EQ(LabelText(page.bookTechDesc), "Attack +12.5%");
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(alerts.empty());

    // No book is held yet, so the click can only raise the toast. With two held, the next click
    // asks instead.
    page.OnBookZevClick(w->bookTechs[0]);
    EXPECT_EQ(toasts, std::vector<std::string>{"booktech_activestatus_2"});
    Hold("book_szbf", 2);
    page.OnBookZevClick(w->bookTechs[0]);
    EXPECT_EQ(alerts, std::vector<std::string>{"tip/isactivebookTech"});

    ASSERT_TRUE(lastSure);
    lastSure();
    auto reply = MakeRef<ZevBookTechActivrResp>();
    // The reply carries a separate record at level 4. Finding that level in the general's own
    // record shows that the handler copied the reply into it.
    reply->bookTech = Tech("szbf", true);
    reply->bookTech->level = 4;
    server->Reply("BookTechActive", reply);
    EXPECT_TRUE(w->bookTechs[0]->isActive);
    EXPECT_EQ(w->bookTechs[0]->level, 4);
    EXPECT_EQ(toasts.back(), "booktech_activestatus_0");
}

TEST_F(BookTechTest, AnActiveTechniqueIsChosenFirstAndResearchRefusalsToastTheirReason)
{
    Hold("item_scroll", 3);
    // The active technique stands second, so choosing it shows that being active outweighs the
    // list order. Its level equals maxLevel, hence the empty experience text and the full bar.
    const auto w = Reader({Tech("bsessj", false), Tech("szbf", true, 10)});
    BookTechZevUIManager& page = MakePage();
    page.Show(w, nullptr, -1);
    EXPECT_EQ(page.currentBookType, Text("szbf"));
    EXPECT_EQ(LabelText(page.bookExp), "");
    EXPECT_FLOAT_EQ(page.bookExpIcon->fillAmount(), 1.f);
    page.OnResearchBtnZevClick();
    EXPECT_EQ(toasts, std::vector<std::string>{"booktech_researchFailTip_4"});

    // Below the top level and with material held, the remaining obstacle is money: 5 gold against
    // 20.
    w->bookTechs[1]->level = 3;
    toasts.clear();
    page.curBookReseachType = 1;
    page.OnResearchBtnZevClick();
    EXPECT_EQ(toasts, std::vector<std::string>{"booktech_researchFailTip_6"});

    toasts.clear();
    // Text that does not parse sets the count to 0, which stops the click before the money is
    // looked at.
    page.bookResearchInputVal("12a");
    EXPECT_EQ(page.CurBookReseachCount, 0);
    page.OnResearchBtnZevClick();
    EXPECT_EQ(toasts, std::vector<std::string>{"booktech_notsetCount"});
    EXPECT_TRUE(server->sent.empty());
}

TEST_F(BookTechTest, TenResearchesFailingAtTheSeventhFloatSixResultsAndToastTheReason)
{
    Hold("item_scroll", 10);
    const auto w = Reader({Tech("szbf", true)});
    BookTechZevUIManager& page = MakePage();
    page.Show(w, nullptr, -1);
    // The count starts at 1, so nine clicks make 10, which is also the number of scrolls held and
    // thus the ceiling.
    for (int i = 0; i < 9; ++i)
        page.OnAddResearchBtnZevClick();
    EXPECT_EQ(page.CurBookReseachCount, 10);
    page.OnResearchBtnZevClick();
    auto reply = MakeRef<ZevBookTechResearchTenResp>();
    for (int i = 0; i < 10; ++i)
    {
        auto r = MakeRef<ZevBookTechResearchResult>();
        // The seventh result fails. Experience runs from 10 upward by index, so the text in a cell
        // tells which result it shows: "15" is the sixth and last to float.
        r->status = i == 6 ? 5 : 0;
        r->addExp = 10 + i;
        reply->results.Add(r);
    }
    server->Reply("BookTechResearchTen", reply);
    EXPECT_EQ(toasts, std::vector<std::string>{"booktech_researchFailTip_5"});
    const auto shownExp = [&page](int i) { return LabelText(page.expList[i].Get()->Addexp); };
    ASSERT_TRUE(engine.RunUntil([&] { return shownExp(5) == "15"; }, DefaultFrameBound));
    EXPECT_EQ(shownExp(0), "10");
    // The extra frames give a seventh float time to appear, so an empty cell 6 means it was never
    // started.
    StepFrames(200);
    EXPECT_EQ(shownExp(6), "");
}
TEST_F(BookTechTest, BreakUpNeedsEveryMaterialAndABreakPoint)
{
    // The reader keeps this same record, so setting isBreakUp on it later is seen by the page.
    const auto tech = Tech("szbf", true);
    tech->breakUpMats.Add(Need("item_seal", 2));
    const auto w = Reader({tech});
    BookTechZevUIManager& page = MakePage();
    page.Show(w, nullptr, -1);
    // Without seals the first click stops at the materials. With two held the second gets past
    // them and stops at the missing break point; neither may send anything.
    page.OnbookBreakupBtnZevClick();
    Hold("item_seal", 2);
    page.OnbookBreakupBtnZevClick();
    EXPECT_EQ(toasts, (std::vector<std::string>{"booktech_breakup_1", "booktech_breakup_2"}));
    EXPECT_TRUE(server->sent.empty());

    toasts.clear();
    tech->isBreakUp = true;
    page.OnbookBreakupBtnZevClick();
    auto reply = MakeRef<ZevBookTechIntensifyResp>();
    reply->status = true;
    server->Reply("BookTechIntensify", reply);
    EXPECT_EQ(toasts, std::vector<std::string>{"booktech_breakup_0"});
}
} // namespace
} // namespace zev::testing
