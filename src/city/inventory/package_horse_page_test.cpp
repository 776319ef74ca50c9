/*
 * Drives the inventory window's horse page against a fake server and checks which requests, alerts
 * and toasts come out. The fixture builds a window with its three grade toggles; OpenHorses goes
 * to the page and answers the fetch, SelectRow picks an entry, and Last reads back the newest
 * message sent to a url. The tests then call the click handlers directly and step frames before
 * looking at the server.
 */
#include "city/inventory/inventory_testing.h"
#include "city/inventory/package_window_state.h"
#include "city/inventory/package_zev_ui_manager.h"
#include "engine/ui/toggle.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/requests.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class PackageHorsePageTest : public InventoryTest
{
protected:
    void SetUp() override
    {
        InventoryTest::SetUp();
        GameObject& object = Child("ui_win_package");
        // The toggles are attached before the window is initialised and shown, because the batch
        // handlers read them through these handles and treat an empty handle as off.
        window = &object.AddComponent<packageZevUIManager>();
        for (auto [toggle, name] :
             {std::pair{&window->greenHorseToggle, "green"}, std::pair{&window->blueHorseToggle, "blue"},
              std::pair{&window->purpleHorseToggle, "purple"}})
            *toggle = Handle<ui::Toggle>(Child(name, &object).AddComponent<ui::Toggle>());
        window->ZevInitOther();
        window->ZevDoInitShow(UIManager::Pars::New(), nullptr);
    }

    /// Opens the horse page; the server answers with these horses and pieces.
    void OpenHorses(std::initializer_list<Ref<ZevHorseBase>> horses, std::initializer_list<Ref<ZevHorseSoul>> souls)
    {
        // The page has to be opened and the frames stepped first, so that a checkHorse request is
        // there for the reply to answer.
        window->ZevClickHorsePage();
        StepFrames(2);
        auto reply = MakeRef<ZevCheckHorseResp>();
        for (const auto& h : horses)
            reply->horses.Add(h);
        for (const auto& s : souls)
            reply->horseSouls.Add(s);
        server->Reply("checkHorse", reply);
    }

    // Lists the names in display order, with "*" after a piece stack, so one comparison covers
    // both order and kind.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (const auto& row : window->state->horseEntries)
            rows.push_back(row->horseName.str() + (row->isHorse ? "" : "*"));
        return rows;
    }
    // Goes through the real click handler, so the selection is stored as in play. A name that is
    // not listed leaves the former selection.
    void SelectRow(const char* name)
    {
        for (const auto& row : window->state->horseEntries)
            if (row->horseName.view() == name)
                window->OnHorseItemZevClick(row);
    }

    // Fields not set here keep their defaults, which makes a level 1 horse from this helper one
    // that batch decomposition accepts.
    static Ref<ZevHorseBase> Horse(int32_t id, const char* name, int32_t star, int32_t level = 1)
    {
        auto horse = MakeRef<ZevHorseBase>();
        horse->horseId = id;
        horse->horseName = Text(name);
        horse->star = star;
        horse->level = level;
        return horse;
    }
    static Ref<ZevHorseSoul> Soul(const char* name, int32_t count, int32_t need)
    {
        auto soul = MakeRef<ZevHorseSoul>();
        soul->horseName = Text(name);
        soul->count = count;
        soul->needCount = need;
        return soul;
    }
    // Searches from the newest message back and returns null when none matches. The cast is
    // unchecked, so T must be the request type sent to that url.
    template <class T> const T* Last(const char* url) const
    {
        for (auto it = server->sent.rbegin(); it != server->sent.rend(); ++it)
            if ((*it)->url.view() == url)
                return static_cast<const T*>((*it)->message.get());
        return nullptr;
    }

    packageZevUIManager* window = nullptr;
};
} // namespace

TEST_F(PackageHorsePageTest, TheHorsesAreFetchedOnceAndPiecesListBeforeHorses)
{
    OpenHorses({Horse(1, "horse_a", 2, 1), Horse(2, "horse_b", 3, 5)}, {Soul("horse_c", 3, 10)});
    EXPECT_TRUE(window->initedHorse);
    EXPECT_EQ(window->currentType, packageZevUIManager::ETABTYPE::Horse);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"horse_c*", "horse_b", "horse_a"}));
    // Leaving for another page and coming back must use the horses already held: the count stays
    // at 1 and the three rows are still there.
    window->ZevOnPageChanged(2);
    window->ZevClickHorsePage();
    StepFrames(2);
    EXPECT_EQ(server->Count("checkHorse"), 1);
    EXPECT_EQ(Rows().size(), 3u);
}

// The piece message built here sets no star, so the 4 comes from a lookup by horse name; a name
// the lookup does not know gives 0.
TEST_F(PackageHorsePageTest, APieceStackTakesItsGradeFromTheHorseTable)
{
    EXPECT_EQ(ZevHorsePackageItem::transHorseSoul(Soul("horse_red", 1, 10))->star, 4);
    EXPECT_EQ(ZevHorsePackageItem::transHorseSoul(Soul("horse_unknown", 1, 10))->star, 0);
}

// Checks both sides of the limit: 9 of 10 sends nothing, 10 of 10 sends one request with the right
// name.
TEST_F(PackageHorsePageTest, PiecesCombineOnlyWhenEnoughAreHeld)
{
    OpenHorses({}, {Soul("horse_short", 9, 10), Soul("horse_full", 10, 10)});
    SelectRow("horse_short");
    window->OncompoundZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(server->Count("horseCompound"), 0);
    SelectRow("horse_full");
    window->OncompoundZevClick(Variant());
    StepFrames(2);
    ASSERT_EQ(server->Count("horseCompound"), 1);
    EXPECT_EQ(Last<ZevHorseCompoundReq>("horseCompound")->horseName.view(), "horse_full");
}

TEST_F(PackageHorsePageTest, AStarFiveHorseAsksBeforeThePreviewAndAStarFourDoesNot)
{
    OpenHorses({Horse(4, "horse_four", 4), Horse(5, "horse_five", 5)}, {});
    SelectRow("horse_five");
    window->OndecomposeZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(server->Count("horseDecomposeReward"), 0);
    // Pressing the alert's confirm button is what starts the preview request; until then the count
    // was 0.
    lastSure();
    StepFrames(2);
    ASSERT_EQ(server->Count("horseDecomposeReward"), 1);
    EXPECT_EQ(Last<ZevHorseDecomposeReq>("horseDecomposeReward")->horseId, 5);
    server->Reply("horseDecomposeReward", MakeRef<ZevHorseDecomposeResp>());
    SelectRow("horse_four");
    window->OndecomposeZevClick(Variant());
    StepFrames(2);
    // Still the one alert from the star 5 horse, so the star 4 horse went to its preview without
    // asking.
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(Last<ZevHorseDecomposeReq>("horseDecomposeReward")->horseId, 4);
}

TEST_F(PackageHorsePageTest, BatchDecompositionTakesOnlyPlainLevelOneHorsesOfTheChosenGrades)
{
    // Each of the three star 4 horses breaks exactly one rule: one is awakened, one has
    // experience, one is level 2. The star 2 and star 3 horses break none.
    auto awake = Horse(1, "horse_awake", 4);
    awake->isAwake = true;
    auto trained = Horse(2, "horse_trained", 4);
    trained->curExp = 3;
    OpenHorses({awake, trained, Horse(3, "horse_high", 4, 2), Horse(4, "horse_green", 2), Horse(5, "horse_blue", 3)},
               {});
    window->OnSureBatchDecomposeZevClick(Variant());
    EXPECT_EQ(toasts.size(), 1u); // nothing chosen

    // Purple alone finds no usable star 4 horse, so a second toast appears and no request goes
    // out.
    window->purpleHorseToggle->Set(true, false);
    window->OnSureBatchDecomposeZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(toasts.size(), 2u);
    EXPECT_EQ(server->Count("horseDecomposeBatch"), 0);

    // Purple stays on here, yet the request holds only 2 and 3: a chosen grade without a usable
    // horse is left out.
    window->greenHorseToggle->Set(true, false);
    window->blueHorseToggle->Set(true, false);
    window->OnSureBatchDecomposeZevClick(Variant());
    StepFrames(2);
    ASSERT_EQ(server->Count("horseDecomposeBatch"), 1);
    const auto* req = Last<ZevBatchHorseDecomposeReq>("horseDecomposeBatch");
    EXPECT_EQ(std::vector<int32_t>(req->horseType.begin(), req->horseType.end()), (std::vector<int32_t>{2, 3}));
}

TEST_F(PackageHorsePageTest, TheTalentBoxBelowTheUnlockLevelToastsAndSendsNothing)
{
    Held("box_horsetalent", 10, 1);
    // The window is shown again after the box is added so that it becomes the current item;
    // without one the handler returns before it compares levels.
    window->ZevDoInitShow(UIManager::Pars::New(), nullptr);
    Rules().unlockTalentPlayerLevel = 30;
    SetPlayer(29, 1);
    window->OnReceiveHorseTalentBtnZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(server->Count("sureGiftHorse"), 0);
    // Level 30 equals the required level and is enough, so this press sends the only request.
    SetPlayer(30, 1);
    window->OnReceiveHorseTalentBtnZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(server->Count("sureGiftHorse"), 1);
}
} // namespace zev::testing
