/*
 * Builds the fight-soul window in code, opens it on a prepared general and bag, and checks its
 * labels, flags and outgoing requests as rows and buttons are clicked. A test fills the bag and
 * the worn positions before Open, because the window reads both when it opens. Answers are handed
 * in through the fake server's Reply, after which the redraw, the opener's refresh count and the
 * usage reports are compared. Toasts, alerts and the last confirm action are recorded, so a
 * question can be answered by calling lastSure.
 */
#include "engine/ui/slider.h"
#include "gamedata/state/arena_caches.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/recruit/eatsoul_zev_ui_manager.h"
#include "generals/recruit/fight_soul_testing.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/recruit.h"
#include "ui/items/zev_star_helper.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class EatSoulWindowTest : public FightSoulTest
{
protected:
    void SetUp() override
    {
        FightSoulTest::SetUp();
        UseTables({
            {"actor", {{"key", {"wujiang_a"}}, {"title", {"Guan"}}, {"quality", {"S"}}}},
            {"fightsoul", {{"key", {"1_3_0"}}, {"atlasName", {"atlas_fightsoul"}}, {"iconSprite", {"jin3"}}}},
            {"zhanhun",
             {{"key", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
              {"blue", {"10", "20", "30", "40", "50", "60", "70", "80", "100"}}}},
            {"zhanhunadd", {{"key", {"1_9_0", "1_10_0"}}, {"blue", {"90", "100"}}}},
        });
        // Four lines stand in for the language file. A key without a line comes back as itself,
        // which is why the tests compare labels with keys such as "FightSoul_unload".
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string file = "fightSoulValTitle_1_0 = attack +{0}\n"
                                         "fightSoulValTitle_6_0 = exp {0}\n"
                                         "fightsoul_1_0 = Metal\n"
                                         "fightsoul_eatexp = eats {0}\n";
                return std::vector<uint8_t>(file.begin(), file.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // Equal to the window's own maxLevel, so the full bar of the server's cap and the feeding
        // stop meet at the same level.
        Rules().fightSoulMaxLevel = 10;
        auto vip = MakeRef<ZevVIPLevelInfo>();
        vip->vip = 0;
        // Room for six: FillBag's five souls leave one place free.
        vip->vipFightSoulNum = 6;
        Rules().vipLevelInfos.Add(vip);
        general = General("wujiang_a", 30);
        // Records each reported use as item and amount, such as "FightSoul_31x1".
        WuJiangDetailHooks::useItem = [this](const Text&, const Text&, const Text&, const Text&, const Text&,
                                             const Text& itemId, const Text&, int32_t amount)
        { reports.push_back(itemId.str() + "x" + std::to_string(amount)); };
    }
    void TearDown() override
    {
        // The hook is static and its lambda holds this fixture, so it must be cleared before the
        // fixture is destroyed.
        WuJiangDetailHooks::useItem = nullptr;
        FightSoulTest::TearDown();
    }

    /// The bag: two experience stacks (stars 3 and 2 in bag order), then souls of stars 6, 5, 4, 3 and 1.
    void FillBag()
    {
        auto souls = List<Ref<FightSoulItem>>::New();
        auto exp2 = Soul(20, 6, 2);
        // 10 and 11 lie on either side of the last step: with Wear's default 90 of 100, the first
        // fills the level exactly and the second passes it.
        exp2->totalExp = 10;
        auto exp3 = Soul(21, 6, 3);
        exp3->totalExp = 11;
        souls.Add(exp2);
        souls.Add(exp3);
        // Read the two arrays together: 30 is type 2 star 6, 31 is type 3 star 5, 32 is type 4
        // star 4, 33 is type 1 star 3 and 34 is type 5 star 1.
        const int32_t types[] = {2, 3, 4, 1, 5};
        const int32_t stars[] = {6, 5, 4, 3, 1};
        for (int32_t i = 0; i < 5; ++i)
            souls.Add(Soul(30 + i, types[i], stars[i]));
        facade->State().fightSoulCache->ZevUpdateFightSouls(souls);
    }
    /// Wears a soul of type 1 at that star, level and experience in `at`.
    Ref<FightSoul> Wear(int32_t at, int32_t star, int32_t level, int32_t curExp = 90, int32_t needExp = 100,
                        int32_t type = 1)
    {
        // Worn ids start at 10, clear of the bag's ids from 20 on for the positions used here.
        auto soul = Soul(10 + at, type, star);
        soul->level = level;
        auto entry = Position(at, soul);
        entry->curExp = curExp;
        entry->needExp = needExp;
        general->fightSouls.Add(entry);
        return entry;
    }
    /// The window built in code: labels, sprites, a slider, objects (no list host) and the six click relays.
    eatsoulZevUIManager& Open(int32_t at)
    {
        // The 19 labels and 6 sprites match the arrays in ZevInitOther, which binds by index; a
        // widget added there needs its count raised here.
        GameObject& object = Cell(eatsoulZevUIManager::WindowName, 19, 6, 0, 6);
        object.AddComponent<UISliderContainer>().sliders.emplace_back(
            Child(object, "slider").AddComponent<ui::Slider>());
        auto& objects = *object.GetComponent<ObjectListContainer>();
        for (int32_t i = 0; i < 8; ++i)
            objects.pars.push_back(i == 1 ? Handle<GameObject>() : Handle<GameObject>(Child(object, "object")));
        window = &object.AddComponent<eatsoulZevUIManager>();
        // Runs after the containers are filled, because it looks its widgets up in them once.
        window->ZevInitOther();
        auto pars = List<Variant>::New();
        pars.Add(Variant::Shared(general));
        pars.Add(Variant(at));
        pars.Add(ActionPar([this] { ++updates; }));
        bool shown = false;
        // The window shows its content only once the row template is in, so the engine is stepped
        // until the finish callback sets the flag.
        window->ZevDoInitShow(pars, [&shown] { shown = true; });
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(engine.RunUntil([&shown] { return shown; }, DefaultFrameBound));
        return *window;
    }
    // Null when the id is not on the current page; the window takes a click on a null row for a
    // filler and ignores it.
    eatsoulZevUIManager::Row RowOf(int32_t id) const
    {
        for (const auto& row : window->rows)
            if (row->soulItem->id == id)
                return row;
        return nullptr;
    }
    void Click(int32_t id) { window->ZevDoItemClick(RowOf(id)); }
    std::vector<int32_t> RowIds() const
    {
        std::vector<int32_t> ids;
        for (const auto& row : window->rows)
            ids.push_back(row->soulItem->id);
        return ids;
    }
    template <class T> std::shared_ptr<const T> Request(const std::string& url) const
    {
        // Null when no such request is open. The cast is unchecked, so T has to be the message
        // type that belongs to the url.
        auto sent = server->Open(url);
        return sent ? std::static_pointer_cast<const T>(sent->message) : nullptr;
    }
    /// A reply's general: the cached one's positions with the worn soul at `at` raised to `level`.
    Ref<ZevWuJiang> Raised(int32_t at, int32_t level)
    {
        // A separate record, so the cached general is not edited directly by the test.
        auto record = MakeRef<ZevWuJiang>();
        record->name = general->name;
        for (const auto& entry : general->fightSouls)
        {
            auto copy = MakeRef<FightSoul>();
            copy->CopyFrom(entry);
            if (copy->pos == at)
                copy->soulItem->level = level;
            record->fightSouls.Add(copy);
        }
        return record;
    }

    Ref<ZevWuJiang> general;
    // The window opened last; a test that opens several works on the newest one.
    eatsoulZevUIManager* window = nullptr;
    int updates = 0;
    std::vector<std::string> reports;
};

TEST_F(EatSoulWindowTest, OpeningShowsTheWornSoulAndTheWholeBagWithItsCapacity)
{
    FillBag();
    Wear(0, 3, 4);
    Open(0);

    EXPECT_EQ(LabelText(window->title), "Metal");
    EXPECT_EQ(LabelText(window->levelNum), "4");
    EXPECT_EQ(LabelText(window->expValue), "90/100");
    // 90 of 100 fills nine tenths of the bar.
    EXPECT_NEAR(window->expSlider->value(), 0.9f, 1e-4);
    EXPECT_EQ(LabelText(window->attr), "attack +12");
    EXPECT_EQ(window->frame->spriteName, "ui_com_yuankuang3");
    EXPECT_EQ(LabelText(window->capacity), "5/6"); // experience stacks are not counted
    // Experience stacks come first with the higher star ahead, although 20 was added before 21;
    // the other souls follow by falling star.
    EXPECT_EQ(RowIds(), (std::vector<int32_t>{21, 20, 30, 31, 32, 33, 34}));
    EXPECT_EQ(LabelText(window->equipBtnL), "FightSoul_unload");
    // Nothing is checked and the page holds experience stacks, so the button offers those.
    EXPECT_EQ(LabelText(window->eatBtnL), "eatsoul_eatExp");
    EXPECT_TRUE(window->eatEnabled);
}

TEST_F(EatSoulWindowTest, AnEmptyPositionShowsTheRedPlaceholderAndCannotEat)
{
    FillBag();
    Open(1);

    EXPECT_EQ(LabelText(window->title), "[e52c2c]fightsoul_0_0[-]");
    EXPECT_EQ(window->frame->spriteName, "ui_com_yuankuang1");
    EXPECT_FALSE(Shown(window->icon));
    EXPECT_FALSE(Shown(window->expValue));
    EXPECT_EQ(LabelText(window->eatBtnL), "eatsoul_eat");
    // The bag does hold experience stacks, but with nothing worn there is no soul to feed.
    EXPECT_FALSE(window->eatEnabled);
    EXPECT_TRUE(window->equipEnabled); // a fresh load always offers the unload
}

TEST_F(EatSoulWindowTest, PagesTwoToFourHoldNoExperienceSoulsSoNothingCheckedCannotEat)
{
    FillBag();
    Wear(0, 3, 4);
    Open(0);
    struct Case
    {
        int32_t page;
        std::vector<int32_t> ids;
        bool eat;
    };
    // Pages 2, 3 and 4 show stars 6, 5 and 4; page 5 shows what is left at star 3 and below, the
    // experience stacks among it.
    const Case cases[] = {{2, {30}, false}, {3, {31}, false}, {4, {32}, false}, {5, {21, 20, 33, 34}, true}};
    for (const Case& c : cases)
    {
        // Called directly, as the fixture builds no page table that could send the page change.
        window->DoOnPageShow(c.page, {});
        EXPECT_EQ(RowIds(), c.ids) << c.page;
        EXPECT_EQ(window->eatEnabled, c.eat) << c.page;
    }
}

TEST_F(EatSoulWindowTest, TheEquipButtonFollowsTheChecksOfAWornPosition)
{
    FillBag();
    Wear(0, 3, 4);
    Wear(1, 3, 4, 0, 100, 3); // another position wears type 3
    Open(0);

    Click(30); // type 2
    EXPECT_EQ(LabelText(window->equipBtnL), "FightSoul_Change");
    EXPECT_TRUE(window->equipEnabled);
    // The second click unchecks 30, so that 31 is then the only soul checked.
    Click(30);
    Click(31); // type 3, worn elsewhere
    EXPECT_EQ(LabelText(window->tip), "fightsoul_existtype");
    EXPECT_FALSE(window->equipEnabled);
    // 31 is still checked, which makes two and replaces the type warning with the one about
    // several souls.
    Click(32);
    EXPECT_EQ(LabelText(window->equipBtnL), "FightSoul_equip");
    EXPECT_EQ(LabelText(window->tip), "fightsoul_morethanone");
    EXPECT_FALSE(window->equipEnabled);
}

TEST_F(EatSoulWindowTest, AnEmptyPositionTakesOneSoulAndRefusesATypeWornElsewhere)
{
    FillBag();
    Wear(0, 3, 4, 0, 100, 3);
    Open(1);

    Click(30);
    EXPECT_TRUE(window->equipEnabled);
    // Position 1 is empty and takes one soul, so checking 32 has to uncheck 30.
    Click(32);
    EXPECT_FALSE(RowOf(30)->isChecked);
    EXPECT_TRUE(RowOf(32)->isChecked);
    Click(31); // type 3 is worn in position 0
    // The earlier check gives way even though the soul just clicked is refused.
    EXPECT_FALSE(RowOf(32)->isChecked);
    EXPECT_EQ(LabelText(window->tip), "fightsoul_existtypeequip");
    EXPECT_EQ(LabelText(window->equipBtnL), "FightSoul_equip");
    EXPECT_FALSE(window->equipEnabled);

    // Back to 32, whose type 4 is worn nowhere, so the request must carry its id and not that of
    // the refused 31.
    Click(32);
    window->OnEquipBtnZevClick();
    auto req = Request<ZevEquipFightSoulReq>("EquipFightSoul");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->pos, 1);
    EXPECT_EQ(req->soulId, 32);
}

TEST_F(EatSoulWindowTest, AnExperiencePieceThatWouldPassTheLastLevelAsksFirst)
{
    FillBag();
    struct Case
    {
        int32_t level, id;
        bool asks, sent;
        const char* toast;
    };
    const Case cases[] = {
        {9, 20, false, true, nullptr}, // 90 + 10 reaches the need exactly
        {9, 21, true, false, nullptr}, // 90 + 11 passes it
        {4, 21, false, true, nullptr}, // far from the last level
        {10, 20, false, false, "fightsoul_maxlevel"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level * 100 + c.id);
        // Starts each round with an empty general, since Worn() takes the first entry of a
        // position and would keep finding the earlier round's soul.
        general->fightSouls = List<Ref<FightSoul>>::New();
        Wear(0, 3, c.level);
        alerts.clear();
        toasts.clear();
        // The server's tally runs on across rounds, so only the difference belongs to this one.
        const int before = Sent("EatFightSoulExp");
        Open(0);
        Click(c.id);
        EXPECT_EQ(alerts.size(), c.asks ? 1u : 0u);
        EXPECT_EQ(Sent("EatFightSoulExp") - before, c.sent ? 1 : 0);
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        if (c.asks)
        {
            EXPECT_EQ(alerts[0], "Hint/eatFightsoulExp_max");
            // Confirming the question sends the request, which names the stack by its star: 21 is
            // the star 3 stack.
            lastSure();
            auto req = Request<ZevEatFightSoulExpReq>("EatFightSoulExp");
            ASSERT_TRUE(req);
            EXPECT_EQ(req->star, 3);
        }
        // An unanswered request is dropped so the next round starts with none open; rounds that
        // sent nothing have none to drop.
        if (auto open = server->Open("EatFightSoulExp"))
            server->Drop("EatFightSoulExp");
    }
}

TEST_F(EatSoulWindowTest, ThePreviewOfMoreThanTheLastLevelNeedsShowsTheCapWithAFullBar)
{
    FillBag();
    Wear(0, 3, 9);
    Open(0);

    // Far more than the 10 still missing at level 9, so the preview has to stop at level 10
    // instead of counting on.
    RowOf(33)->soulItem->totalExp = 500;
    Click(33);

    EXPECT_EQ(LabelText(window->eatExp), "eats 500");
    EXPECT_EQ(LabelText(window->levelText), ZevStarHelper::ZevLevelFormat(10).str());
    EXPECT_FLOAT_EQ(window->expSlider->value(), 1.f);
    EXPECT_EQ(LabelText(window->expValue), "");
    EXPECT_EQ(LabelText(window->attr), "attack +100");
}

TEST_F(EatSoulWindowTest, AutoSelectChecksUpToPurpleForAnOrangeSoulAndNeverExperienceSouls)
{
    FillBag();
    Wear(0, 5, 4);
    Open(0);

    window->OnSelectBtnZevClick();

    std::vector<int32_t> checked;
    for (const auto& row : window->rows)
        if (row->isChecked)
            checked.push_back(row->soulItem->id);
    // The worn soul has star 5: stars 4, 3 and 1 are taken, stars 6 and 5 are left, and so are
    // both experience stacks.
    EXPECT_EQ(checked, (std::vector<int32_t>{32, 33, 34}));
    EXPECT_EQ(LabelText(window->eatBtnL), "eatsoul_eat");
}

TEST_F(EatSoulWindowTest, DevouringAnOrangeSoulAndAHigherStarAsksOnceThenReportsEachSoulAndLevelsUp)
{
    FillBag();
    Wear(0, 3, 4);
    Open(0);
    Click(31); // orange
    Click(32); // purple, above the worn blue

    window->OnEatBtnZevClick();
    // The star 5 soul and the soul above the worn star 3 would each be a reason to ask, yet one
    // question covers both.
    EXPECT_EQ(alerts, (std::vector<std::string>{"tip/fightsoul_eatpurple"}));
    // No request may leave before the question is answered.
    EXPECT_EQ(Sent("EatFightSoul"), 0);
    lastSure();
    EXPECT_TRUE(reports.empty()) << "nothing is spent before the server answers";
    auto req = Request<ZevEatFightSoulReq>("EatFightSoul");
    ASSERT_TRUE(req);
    EXPECT_EQ(std::vector<int32_t>(req->eatSoulIds.begin(), req->eatSoulIds.end()), (std::vector<int32_t>{31, 32}));

    auto reply = MakeRef<ZevEatFightSoulResp>();
    reply->success = true;
    reply->isLevelup = true;
    // The reply's general wears the same soul one level up, 4 to 5, which the two sides of the
    // panel must show.
    reply->wuJiang = Raised(0, 5);
    reply->removedSoulIds.Add(31);
    reply->removedSoulIds.Add(32);
    server->Reply("EatFightSoul", reply);
    // One report for each removed soul, in the order of the ids.
    EXPECT_EQ(reports, (std::vector<std::string>{"FightSoul_31x1", "FightSoul_32x1"}));

    EXPECT_TRUE(Shown(window->successPanel));
    EXPECT_EQ(LabelText(window->from.levelNum), "4");
    EXPECT_EQ(LabelText(window->to.levelNum), "5");
    EXPECT_EQ(LabelText(window->levelNum), "5");
    // The page is rebuilt without 31 and 32, the two that were eaten.
    EXPECT_EQ(RowIds(), (std::vector<int32_t>{21, 20, 30, 33, 34}));
    EXPECT_EQ(updates, 1);
}

TEST_F(EatSoulWindowTest, ARefusedDevourReportsNoSoul)
{
    FillBag();
    Wear(0, 3, 4);
    Open(0);
    Click(33);
    window->OnEatBtnZevClick();
    // Confirms a question if one was asked; the test is about the reply, whichever way the request
    // got sent.
    if (lastSure)
        lastSure();
    ASSERT_TRUE(Request<ZevEatFightSoulReq>("EatFightSoul"));
    // A reply left at its defaults stands for the refusal.
    server->Reply("EatFightSoul", MakeRef<ZevEatFightSoulResp>());
    EXPECT_TRUE(reports.empty());
}

TEST_F(EatSoulWindowTest, UnloadCountsTheBagNotThePageOnShow)
{
    Wear(0, 3, 4);
    struct Case
    {
        const char* name;
        int32_t souls, expStacks, page;
        bool sent;
    };
    const Case cases[] = {
        {"a full bag on a filtered page", 6, 0, 2, false},
        {"room in the bag, many experience stacks", 5, 4, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Empties the cache so the sixth soul of the first round cannot count in the second.
        facade->State().fightSoulCache->Zevclear();
        auto souls = List<Ref<FightSoulItem>>::New();
        for (int32_t i = 0; i < c.souls; ++i)
            souls.Add(Soul(40 + i, 1, 2));
        for (int32_t i = 0; i < c.expStacks; ++i)
            souls.Add(Soul(60 + i, 6, 1 + i));
        facade->State().fightSoulCache->ZevUpdateFightSouls(souls);
        toasts.clear();
        const int before = Sent("UnloadFightSoul");
        Open(0);
        window->DoOnPageShow(c.page, {});
        // No row is checked, so the equip button means unload.
        window->OnEquipBtnZevClick();
        EXPECT_EQ(Sent("UnloadFightSoul") - before, c.sent ? 1 : 0);
        EXPECT_EQ(toasts, c.sent ? std::vector<std::string>{} : std::vector<std::string>{"FightSoul_maxCount"});
        if (c.sent)
            server->Drop("UnloadFightSoul");
    }
}

TEST_F(EatSoulWindowTest, AnExperiencePieceEatenRedrawsItsRowAndAFailureToasts)
{
    FillBag();
    Wear(0, 3, 4);
    Open(0);
    // Held to compare identity later: a page reload would have made a new row object for the same
    // id.
    const auto row = RowOf(20);

    Click(20);
    // The stack after the meal, with the same id and star and 6 pieces left.
    auto left = Soul(20, 6, 2);
    left->count = 6;
    auto reply = MakeRef<ZevEatFightSoulExpResp>();
    reply->success = true;
    // Still level 4, so this meal raises no level.
    reply->wuJiang = Raised(0, 4);
    reply->item = left;
    server->Reply("EatFightSoulExp", reply);
    EXPECT_EQ(RowOf(20), row); // the same row, no page reload
    EXPECT_EQ(row->soulItem->count, 6);
    EXPECT_EQ(updates, 1);

    Click(20);
    auto failed = MakeRef<ZevEatFightSoulExpResp>();
    failed->success = false;
    server->Reply("EatFightSoulExp", failed);
    EXPECT_EQ(toasts, (std::vector<std::string>{"FightSoul_eatExpFail"}));
    // Still the one refresh of the first meal, as a failed meal does not call the opener.
    EXPECT_EQ(updates, 1);
}
TEST_F(EatSoulWindowTest, AnEquipThatRaisesTheFightShowsTheRiseForOneSecond)
{
    FillBag();
    Wear(0, 3, 4);
    Open(0);
    Click(30);
    window->OnEquipBtnZevClick();
    auto reply = MakeRef<ZevEquipFightSoulResp>();
    reply->success = true;
    reply->wuJiang = Raised(0, 4);
    // The reply differs in fight power, and the 120 on top is the rise the label must show.
    reply->wuJiang->detail->fight = general->detail->fight + 120;
    server->Reply("EquipFightSoul", reply);

    ASSERT_TRUE(Shown(window->fightAddPanel));
    EXPECT_EQ(LabelText(window->fightAdd), "+120");
    EXPECT_EQ(updates, 1);
    // Ten frames in, the panel has to be visible still and already above its starting height.
    StepFrames(10);
    EXPECT_TRUE(Shown(window->fightAddPanel));
    EXPECT_GT(window->fightAddPanel->transform().localPosition().y, 0.f);
    // Stepped until the panel hides itself, with the frame bound ending the wait if it never does.
    ASSERT_TRUE(engine.RunUntil([this] { return !Shown(window->fightAddPanel); }, DefaultFrameBound));
    // The baseline has moved on to the new power, so a later change is measured from there and not
    // from the opening.
    EXPECT_EQ(window->oldFightVal, general->detail->fight);
}
} // namespace
} // namespace zev::testing
