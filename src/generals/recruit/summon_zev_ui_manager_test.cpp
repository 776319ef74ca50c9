/*
 * Exercises the summon window end to end against a fake server, a recorded SDK bridge and small
 * in-memory tables. The fixture fills the general cache with four generals and fixes the rules,
 * zone and player before each test; a test then opens the window, drives it through its public
 * handlers and reads its widgets and fields back. The expected orders, texts and numbers all
 * derive from those fixture values, so changing one soul count, star or table cell shifts several
 * assertions at once. Window changes and server replies are followed by Settle before their
 * effects are read, while tab changes and row moves are mostly checked at once.
 */
#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/recruit/lookfor_window_testing.h"
#include "generals/recruit/summon_wu_jiang_item.h"
#include "generals/recruit/summon_wu_jiang_list.h"
#include "generals/recruit/summon_zev_ui_manager.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/sys_info.h"
#include "ui/popups/zev_show_wujiang_item.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <gtest/gtest.h>
#include <optional>

namespace zev
{
namespace
{
// One "key = text" pair per line. The tests compare labels and toasts with these exact words, for
// example "Owned" as the button caption of a and d.
constexpr const char* SummonSummonTexts = "breakcolorwhite_0 = [white]{0}\n"
                                          "breakcolorwhite_2 = [green]{0}\n"
                                          "canSummonWuJiang = Summon now\n"
                                          "summon = Summon\n"
                                          "summon_haswujiang = Owned\n"
                                          "summonsoulnotenough = Not enough souls\n";

// a and d are owned; b (30 of 30 souls) and c (29 of 30) can be collected; e is not offered.
std::vector<testing::TableDef> SummonSummonTables()
{
    // Columns are parallel: the n-th entry of each column in a table belongs to the same row. The
    // row order differs between tables, as startAni begins with b and has no row for d, so a
    // position in one table says nothing about another.
    return {
        {"actor",
         {{"actorName", {"wujiang_a", "wujiang_b", "wujiang_c", "wujiang_d", "wujiang_e"}},
          {"title", {"Guan", "Zhang", "Zhao", "Ma", "Huang"}},
          {"country", {"1", "1", "0", "3", "0"}},
          {"orientation", {"Tank", "Archer", "Rider", "Mage", "Spear"}},
          {"qualityIcon", {"q_a", "q_b", "q_c", "q_d", "q_e"}},
          {"quality", {"4", "3", "5", "5", "5"}},
          {"rank", {"80,60,40,20,100", "50,50", "10,20,30,40,50", "1,2,3,4,5", ""}},
          {"soulRescruit", {"30", "30", "30", "30", "30"}},
          {"initialstar", {"1", "2", "1", "1", "1"}},
          {"qualitycolor", {"3", "4", "2", "5", "1"}}}},
        {"startAni",
         {{"actorName", {"wujiang_b", "wujiang_c", "wujiang_a", "wujiang_e"}},
          {"job", {"", "", "", ""}},
          {"hand", {"0", "1", "2", "0"}},
          {"weapon", {"w_b", "w_c", "w_a", ""}},
          {"assist", {"", "", "s_a", ""}},
          {"act1", {"stand", "stand", "stand", "stand"}},
          {"act2", {"show", "", "show", ""}},
          {"act3", {"", "", "", ""}}}},
        {"mainAni", {{"actorName", {"wujiang_a", "wujiang_b"}}, {"kneel", {"kneel_a", "kneel_b"}}}},
    };
}

class SummonWindowTest : public testing::CityTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so everything installed here lives
        // inside its lifetime.
        CityTest::SetUp();
        const auto root = testing::MakeRoot(SummonSummonTables());
        testing::UseTableRoot(root);
        // The source ignores the name it is asked for and returns the same bytes for any file. It
        // has to be installed before LoadLanguage below, which would otherwise not see these
        // texts.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = SummonSummonTexts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        std::string mapping;
        // Builds one "name,path" line per test window, each ended by a carriage return and line
        // feed; the real prefabs of the summon windows are appended in the same form.
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        mapping += "ui_win_summon,Sources/Product/UI/Windows/ui_win_summon.prefab\r\n"
                   "ui_item_summonwujiang,Sources/Product/UI/Windows/ui_item_summonwujiang.prefab\r\n"
                   "ui_win_showwujiang,Sources/Product/UI/Popups/ui_win_showwujiang.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Four window names pass through unchanged and so open for real. Any other name is noted
        // in requested and replaced by redirect, or by an empty name when no redirect is set.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_summon" || n == "ui_win_home" || n == "ui_win_showwujiang" || n == "ui_item_summonwujiang")
                return name;
            requested.push_back(n);
            return redirect.IsNull() ? Text("") : redirect;
        };
        // The user id, zone, player id and nickname set here come back as the first five values of
        // the useItem report checked in the granted summon test.
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>().SetUserId(Text("u7"));
        BridgeRecorder::Clear();
        facade->SetZone(Text("s3"), Text("Xuchang"));
        Player().playerId = Text("p5");
        Player().nickName = Text("Cao");
        // d is cached with 7 stars, which equals this maximum; that is why its soul text is empty
        // and its slider full although it holds 5 souls.
        Rules().maxWuJiangStar = 7;
        // Only b and c are offered. e has a row in the actor table but is neither offered nor
        // cached, so it must not turn up in any list.
        Rules().showWuJiangs.Add(Text("wujiang_b"));
        Rules().showWuJiangs.Add(Text("wujiang_c"));
        // An owned general counts towards the next star instead of the summon price, so a shows
        // 12/40 and not 12/30.
        Cached("wujiang_a", true, 12, 3, 1)->nextStarupSoul = 40;
        Cached("wujiang_d", true, 5, 7, 3);
        Cached("wujiang_b", false, 30, 2, 1);
        Cached("wujiang_c", false, 29, 1, 0);
    }
    void TearDown() override
    {
        BridgeRecorder::Clear();
        Localization::SetLanguageSource({});
        testing::DropTables();
        CityTest::TearDown();
    }

    // Returns the object the cache hands back, not the local one, so that a later write such as
    // a's nextStarupSoul goes to the cache's result. The price of 30 matches soulRescruit in the
    // actor table.
    Ref<WuJiangBase> Cached(const char* name, bool owned, int32_t souls, int32_t star, int32_t county)
    {
        auto g = MakeRef<WuJiangBase>();
        g->name = Text(name);
        g->isWuJiang = owned;
        g->soulCount = souls;
        g->soulRescruit = 30;
        g->star = star;
        g->county = county;
        return facade->State().wuJCache->ZevUpdateWuJiangInfo(g);
    }
    // Opens the window with the general's name as its single parameter, or with no parameters at
    // all when none is given. EXPECT is used because a fatal ASSERT can't stand in a function that
    // returns a value; callers check the pointer themselves.
    summonZevUIManager* Open(const char* general = nullptr)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        if (general)
            pars.Add(Variant(general));
        controller->ChangeWindow(Handle<GameObject>(), Text("ui_win_summon"), pars, true, nullptr);
        EXPECT_TRUE(Settle());
        return Window<summonZevUIManager>("ui_win_summon");
    }
    static std::string Names(const List<Ref<WuJiangBase>>& list)
    {
        // Cuts the eight characters of "wujiang_", so "wujiang_b" becomes "b". A name shorter than
        // eight characters would make substr throw.
        std::string s;
        for (const auto& g : list)
            s += (s.empty() ? "" : " ") + g->name.str().substr(8);
        return s;
    }
    static std::string Text_(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    // A missing object counts as inactive, so a true result also proves that the object exists,
    // while a false one does not.
    static bool Active(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    static std::string Selected(const summonZevUIManager& w)
    {
        return w.currentWuJiang ? w.currentWuJiang->name.str().substr(8) : "none";
    }
    /// The progress texts of the list's shown cells, in row order ("-" for an owned general's hidden one).
    static std::string CellTexts(const summonZevUIManager& w)
    {
        // Rows that are null or lack the item component are skipped without a mark, so the number
        // of rows is asserted separately.
        std::string s;
        for (const auto& row : w.wuJiangList->ZevItems())
            if (auto* cell = row ? row->GetComponent<SummonWuJiangItem>() : nullptr)
            {
                const bool shown = cell->progress && cell->progress->gameObject().activeSelf();
                s += std::string(s.empty() ? "" : "|") + (shown ? cell->progress->text() : "-");
            }
        return s;
    }
};

TEST_F(SummonWindowTest, OpensOnAllGeneralsSortedWithTheCollectibleOnesFirstAndTheirTabDots)
{
    summonZevUIManager* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->resetTopWindow);
    // Generals still to be collected precede the owned ones. b with 30 of 30 souls leads c with 29
    // of 30 despite its lower quality, 3 against 5; among the owned, d with quality 5 precedes a
    // with quality 4.
    EXPECT_EQ(Names(w->wujiangs), "b c d a");
    EXPECT_EQ(w->curCountry, 4);
    EXPECT_EQ(Names(w->curPosWuJiangs), "b c d a");
    EXPECT_EQ(Selected(*w), "b");
    EXPECT_EQ(w->wuJiangList->ZevItems().size(), 4u);
    EXPECT_EQ(CellTexts(*w), "Summon now|[FEFCDD]29/30[-]|-|-");
    // A tab's dot needs a general that can be summoned now. b has country 1 and lights Shu and the
    // tab of all; c has country 0 but is one soul short, so Wei stays dark.
    EXPECT_TRUE(Active(w->shuHint));
    EXPECT_TRUE(Active(w->allHint));
    EXPECT_FALSE(Active(w->weiHint));
    EXPECT_FALSE(Active(w->wuHint));
    EXPECT_FALSE(Active(w->qunHint));
    EXPECT_TRUE(Active(w->goDetail));
    EXPECT_FALSE(Active(w->goHint));
    EXPECT_FALSE(Active(w->stretch));
}

TEST_F(SummonWindowTest, TheDetailShowsTitleProgressAndButtonByOwnershipAndSouls)
{
    struct Case
    {
        const char* general;
        const char* title;
        const char* souls;
        float slider;
        const char* caption;
        const char* buttonSprite;
        bool clickable;
    };
    // The button's look and its clickability are separate: c has the same sprite as the owned
    // generals but stays clickable, so that a click can explain the lack of souls. Owned generals
    // can't be clicked.
    const Case cases[] = {
        {"wujiang_b", "[white]Zhang", "30/30", 1.0f, "Summon", "ui_com_anniu1", true},
        {"wujiang_c", "[ffffff]Zhao[-]", "29/30", 29.0f / 30, "Summon", "ui_com_anniu2", true},
        {"wujiang_a", "[white]Guan", "12/40", 12.0f / 40, "Owned", "ui_com_anniu2", false},
        {"wujiang_d", "[white]Ma", "", 1.0f, "Owned", "ui_com_anniu2", false},
    };
    summonZevUIManager* w = Open();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.general);
        // FindIndex makes the general current, and the list is then told to check that same one,
        // which brings the detail up to date. The order matters because the second call reads
        // currentWuJiang.
        w->FindIndex(Text(c.general));
        w->wuJiangList->SetZevCheckedValue(w->currentWuJiang);
        EXPECT_EQ(Text_(w->wuJiangName), c.title);
        EXPECT_EQ(Text_(w->soulCount), c.souls);
        EXPECT_FLOAT_EQ(w->slider->value(), c.slider);
        EXPECT_EQ(Text_(w->btnLabel), c.caption);
        ASSERT_TRUE(w->summonBtn);
        EXPECT_EQ(w->summonBtn->GetComponentInChildren<ui::Sprite>(true)->spriteName, c.buttonSprite);
        EXPECT_EQ(w->summonBtn->GetComponentInChildren<ui::BoxCollider>()->enabled(), c.clickable);
    }
    // Detail of the last case: a Qun general with three stars, its role, quality and abilities.
    EXPECT_EQ(w->country->spriteName, "ui_com_qun1");
    EXPECT_EQ(Text_(w->pos), "Mage");
    EXPECT_EQ(Text_(w->qualityLv), "5");
    EXPECT_EQ(w->qualityIcon->spriteName, "q_d");
    std::vector<bool> stars;
    for (const auto& star : w->stars)
        stars.push_back(Active(star));
    // All seven star objects are lit, as d is cached with star 7.
    EXPECT_EQ(stars, (std::vector<bool>{true, true, true, true, true, true, true}));
    // The fifth slider takes the fifth value of d's rank "1,2,3,4,5" as a share of 100: 5 / 100 =
    // 0.05.
    EXPECT_FLOAT_EQ(w->wuJAbilitySliders[4]->value(), 0.05f);
}

TEST_F(SummonWindowTest, TooFewSoulsGiveAToastAndSendNothing)
{
    summonZevUIManager* w = Open();
    ASSERT_NE(w, nullptr);
    w->FindIndex(Text("wujiang_c"));
    w->wuJiangList->SetZevCheckedValue(w->currentWuJiang);
    w->OnSummonBtnZevClick(Variant());
    // Comparing the whole vector proves that exactly one toast appeared.
    EXPECT_EQ(toasts, std::vector<std::string>{"Not enough souls"});
    EXPECT_EQ(server->Count("SummonWuJiang"), 0);
    EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty());
}

TEST_F(SummonWindowTest, AGrantedSummonReportsTheSoulsKeepsTheGeneralSelectedAsOwnedAndShowsItAsNew)
{
    summonZevUIManager* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Selected(*w), "b");
    w->OnSummonBtnZevClick(Variant());
    const auto sent = server->Open("SummonWuJiang");
    ASSERT_TRUE(sent);
    EXPECT_EQ(static_cast<const ZevSummonReq*>(sent->message.get())->name.str(), "wujiang_b");
    EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty()) << "nothing is spent before the server answers";

    // The reply is built by hand and sent only after the checks above, so the state between
    // request and answer can be observed.
    auto reply = MakeRef<ZevSummonResp>();
    reply->success = true;
    reply->wuJiangBase = MakeRef<WuJiangBase>();
    reply->wuJiangBase->name = Text("wujiang_b");
    reply->wuJiangBase->isWuJiang = true;
    reply->wuJiangBase->star = 2;
    reply->wuJiangBase->county = 1;
    reply->wuJiangBase->nextStarupSoul = 50;
    server->Reply("SummonWuJiang", reply);
    Settle();
    const auto reports = BridgeRecorder::CallsOf("useItem");
    ASSERT_EQ(reports.size(), 1u);
    std::string args;
    for (const auto& a : reports[0].args)
        args += a.ToString() + ",";
    // Each value is followed by a comma, so empty values still count. The 30 is the summon price
    // of b, the number of souls spent.
    EXPECT_EQ(args, "s3,Xuchang,u7,p5,Cao,,Soul_wujiang_b,,30,");

    EXPECT_EQ(Selected(*w), "b");
    ASSERT_TRUE(w->currentWuJiang);
    EXPECT_TRUE(w->currentWuJiang->isWuJiang);
    EXPECT_EQ(Names(w->wujiangs), "c d a b"); // owned now: after the owned of higher quality
    EXPECT_FALSE(w->showRandomAction);
    EXPECT_TRUE(Active(w->stretch));
    // With b owned, c is the only one left to collect, and its 29 of 30 souls light no dot.
    EXPECT_FALSE(Active(w->shuHint));
    EXPECT_FALSE(Active(w->allHint));
    EXPECT_EQ(Text_(w->btnLabel), "Owned");
    ASSERT_EQ(controller->currentWindow, "ui_win_showwujiang");
    auto* show = Window<ShowWujiangZevUIManager>("ui_win_showwujiang");
    ASSERT_NE(show, nullptr);
    const auto* items = &show->wujiangs;
    // The size is a fatal check because front() below needs an element.
    ASSERT_TRUE(items->size() == 1);
    EXPECT_EQ(items->front().itemName.str(), "wujiang_b");
    EXPECT_EQ(items->front().star, 2);
    EXPECT_TRUE(items->front().isNew);

    // Covered, the stage camera is off; back from the show window it is on again, the general still selected.
    ASSERT_TRUE(w->cfwCam);
    EXPECT_FALSE(w->cfwCam->activeSelf());
    controller->ReturnBack(Current(), nullptr);
    Settle();
    ASSERT_EQ(controller->currentWindow, "ui_win_summon");
    EXPECT_TRUE(w->cfwCam->activeSelf());
    EXPECT_EQ(Selected(*w), "b");
}

TEST_F(SummonWindowTest, AModelThatFailsToLoadStartsNoActionCycle)
{
    // The UI 3D layer is there, but no model of these generals is packed.
    engine.CreateObject("UI3DManager").AddComponent<UI3DManager>();
    engine.CreateObject("UI3DHelper").AddComponent<ZevUI3DHelper>();
    summonZevUIManager* w = Open();
    ASSERT_NE(w, nullptr);
    // Index 3 is the country of d, which makes it the selected general and has its model
    // requested.
    w->OnPageChange(3, {});
    Settle();
    EXPECT_EQ(Selected(*w), "d");
    EXPECT_FALSE(w->currentObj);
    EXPECT_FALSE(w->showRandomAction);
    EXPECT_EQ(Text_(w->wuJiangName), "[white]Ma"); // the detail shows all the same
}

TEST_F(SummonWindowTest, TheStageCameraLivesWhileTheWindowIsOpen)
{
    summonZevUIManager* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->cfwCam);
    EXPECT_EQ(w->cfwCam->name, "summonWuJiangCam");
    EXPECT_TRUE(w->cfwCam->activeSelf());
    // The handle is copied out because the window must not be touched after it closes. A handle
    // tests false once its object is gone, which is how the end of the camera is seen.
    const Handle<GameObject> camera = w->cfwCam;
    w->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_FALSE(camera);
}

TEST_F(SummonWindowTest, TabsShowTheirCountryAndAnEmptyOneShowsTheHint)
{
    summonZevUIManager* w = Open();
    ASSERT_NE(w, nullptr);
    // The index is the country number, with 4 standing for all. Only b and a have country 1, and
    // they keep their order from the full list.
    w->OnPageChange(1, {});
    EXPECT_EQ(Names(w->curPosWuJiangs), "b a");
    EXPECT_EQ(Selected(*w), "b");
    EXPECT_TRUE(Active(w->goDetail));
    w->OnPageChange(2, {});
    EXPECT_EQ(Names(w->curPosWuJiangs), "");
    EXPECT_TRUE(Active(w->goHint));
    EXPECT_FALSE(Active(w->goDetail));
    w->OnPageChange(3, {});
    EXPECT_EQ(Selected(*w), "d");
    w->MoveNext();
    EXPECT_EQ(Selected(*w), "d"); // the only row of the tab
    // Returning to the full list selects its first row again: from b two steps lead over c to d.
    // Had d stayed selected, the same steps could not have ended on it.
    w->OnPageChange(4, {});
    w->MoveNext();
    w->MoveNext();
    EXPECT_EQ(Selected(*w), "d");
    w->MoveBefore();
    EXPECT_EQ(Selected(*w), "c");
}

TEST_F(SummonWindowTest, AnOpeningNameSelectsThatGeneralAndAnUnknownOneTheFirstRow)
{
    summonZevUIManager* w = Open("wujiang_a");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->curCountry, 4);
    EXPECT_EQ(Selected(*w), "a");
    // The index counts in the full list "b c d a", where a is the fourth row.
    EXPECT_EQ(w->checkIndex, 3);
    controller->ReturnBack(Current(), nullptr);
    Settle();
    w = Open("wujiang_zz");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Selected(*w), "b");
    EXPECT_EQ(w->checkIndex, 0);
}

TEST_F(SummonWindowTest, AGeneralNotOfferedIsListedOnlyWhenOwned)
{
    // The offer is emptied after SetUp but before the window opens and builds its list. b then
    // drops out although it has all 30 souls, and the dot for all goes with it.
    Rules().showWuJiangs = List<Text>::New();
    summonZevUIManager* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Names(w->wujiangs), "d a");
    EXPECT_FALSE(Active(w->allHint));
}
} // namespace
} // namespace zev
