// The descendants against the development server over loopback, from the shipped templates and tables: a newborn
// is named in the begin view, grows up on the virtual clock, is placed with a master, trains to stage 3 in the
// training view, marries another account's offered child in the marriage view and graduates in the master window;
// each step is checked in the server's database.
#include "api/generals/generals_api.h"
#include "api/social/sworn_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/server/dev_server.h"
#include "devserver/social/bonds_handlers.h"
#include "devserver/social/descendant_handlers.h"
#include "devserver/store/database.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/input.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/social_records.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "social/descendants/descendant_begin_ui_manager.h"
#include "social/descendants/descendant_marrage_ui_manager.h"
#include "social/descendants/descendant_train_ui_manager.h"
#include "social/descendants/descendant_zev_ui_manager.h"
#include "social/descendants/marriage_search_list.h"
#include "social/descendants/master_apprentices_zev_ui_manager.h"
#include "ui/ui_controller.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Whole seconds only: the test divides this by 1000 to get its number of one-second engine steps,
// so a remainder would leave the client's countdown short of the server's.
constexpr int64_t GrowMs = 5000;
// A fixed starting time lets stored times be compared exactly: a child named now has
// 1'700'000'005'000 as the end of its growth.
constexpr int64_t Start = 1'700'000'000'000;

// Two clocks run here: the server reads `clock`, while the client counts time by engine frames, so
// a test that lets time pass must move both. Toasts and alerts are caught by hooks and kept in
// lists, and an alert goes no further until the test answers it through Confirm. Stored looks at
// the database file directly, which checks the server's side independently of the client's cache.
class DescendantsLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "descendants-device",
            [this](devserver::DevServerOptions& o)
            {
                // Stored builds the same path to open the database, so the two must change
                // together.
                o.dataFolder = dataRoot.Root() / "server";
                // The lambda holds its own share of the counter, so the value stays alive for as
                // long as the server keeps the function.
                o.clock = [clock = clock] { return clock->load(); };
                o.features.Of<devserver::BondsOptions>().descendantGrowMs = GrowMs;
            },
            [](devserver::DevServer& s)
            {
                // Both generals are needed later: wujiang_diaochan for the birth and
                // wujiang_guanyu as the master.
                RegisterGrant(s, {{"wujiang_guanyu"}, {"wujiang_diaochan"}},
                              [](devserver::PlayerState& p)
                              {
                                  p.gold = 2000;
                                  p.silver = 5000;
                                  p.level = 40;
                              });
            });
        // The packs are in place before the resource manager's Init starts. Without an overwrite
        // option the copy throws on a file that already exists, so the target must not hold these
        // files yet.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Init runs as a routine over several frames, hence the wait before anything uses the
        // manager.
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // Only the root table is served, from the sample file; any other name gets an empty
        // optional.
        MyPBFileHelper::SetAssetSource(
            [](std::string_view name) -> std::optional<std::vector<uint8_t>>
            {
                if (name != ResTableContainer::resRootName)
                    return std::nullopt;
                return Fs::ReadAllBytes(ZEV_SAMPLE_TABLE_ROOT);
            });
        // The order matters: the source is set first, then tables left from before are dropped,
        // and only then is the load run, so that it reads from this source.
        testing::DropTables();
        ResTableContainer::LoadTables();
        // The path is relative, so the test has to run from the folder that holds `res`.
        std::ifstream file("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << file.rdbuf();
        manager->LoadAssetMapping(mapping.str());
        // Window names pass through unchanged.
        UIController::checkWindowHook = [](const Text& name) { return name; };
        StateHooks::showFloat = [this](const Text& text, float, float) { toasts.push_back(text.str()); };
        // No alert window is shown. Title and content are joined with a slash for Confirm to
        // search, and only the newest confirming action is kept, so a later alert replaces an
        // unanswered one.
        AlertHooks::showAlertView = [this](const Text& title, const Text& content, const Text&, std::function<void()>,
                                           const Text&, std::function<void()> onSure, bool, bool, bool,
                                           std::function<void()>)
        {
            alerts.push_back(title.str() + "/" + content.str());
            lastSure = std::move(onSure);
        };
        ASSERT_TRUE(ConnectAndLogin("liu-bei") && Grant() && LoadMain());
        OpenCity();
    }

    void TearDown() override
    {
        // The hooks capture this fixture and are global, so they are emptied before it is
        // destroyed.
        AlertHooks::showAlertView = {};
        MyPBFileHelper::SetAssetSource({});
        ResTableContainer::UnloadAll();
        StateHooks::Clear();
        ModeLoopbackTest::TearDown();
    }

    // Reads one column of one descendant. `select` is the start of the statement, such as "SELECT
    // name", and the id is bound as a parameter. Numbers come back as decimal text, so stage 2 is
    // compared as "2". A failed open or a row count other than one is reported and returns a
    // marker text, which lets the test go on without touching a missing row.
    std::string Stored(const std::string& select, const std::string& id)
    {
        auto db = devserver::Database::Open(dataRoot.Root() / "server" / "devserver.sqlite");
        EXPECT_TRUE(db) << (db ? "" : db.error().message);
        if (!db)
            return "<no database>";
        auto rows = (*db)->Query(select + " FROM player_descendants WHERE id = ?", {id});
        EXPECT_TRUE(rows && rows->size() == 1) << select << (rows ? "" : " " + rows.error().message);
        if (!rows || rows->size() != 1)
            return "<no row>";
        const devserver::SqlValue& v = (*rows)[0][0];
        return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::to_string(devserver::SqlInt(v));
    }

    // Returns null while the view's object or component is not there, so callers can poll it. The
    // count check comes first because indexing the map with an unknown name would add an entry.
    template <class V> static V* View(DescendantZevUIManager& w, const char* name)
    {
        GameObject* o = w.windowsItem.count(name) ? w.windowsItem[name].Get() : nullptr;
        return o ? o->GetComponent<V>() : nullptr;
    }

    // Answers the alert shown last, whose text holds `key`, with its confirming button.
    bool Confirm(const std::string& key, int frames = 300)
    {
        // The text alone is not enough: an answered alert stays in the list, and only a filled
        // `lastSure` shows that one is still waiting.
        if (!RunUntil([&] { return !alerts.empty() && alerts.back().find(key) != std::string::npos && lastSure; },
                      frames))
            return false;
        // The action is taken out and cleared before it runs, because it may raise the next alert
        // at once. Clearing afterwards would wipe that alert's own action.
        auto sure = std::move(lastSure);
        lastSure = nullptr;
        sure();
        return true;
    }

    // Gives the client's cached object for this id, or null when the list is not loaded or lacks
    // the id.
    Ref<Descendant> Cached(const std::string& id) const
    {
        if (wrapper->PlayerFields().initDescendant)
            for (const Ref<Descendant>& d : wrapper->PlayerFields().initDescendant->descendants)
                if (d && d->id == Text(id))
                    return d;
        return nullptr;
    }

    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(Start);
    ResManager* manager = nullptr;
    std::vector<std::string> toasts;
    std::vector<std::string> alerts;
    // Empty when no alert is waiting for an answer.
    std::function<void()> lastSure;
};

// The steps build on each other and cannot be reordered: the child's stage goes to 1 when grown, 2
// with a master, 3 when trained and 4 when married.
TEST_F(DescendantsLoopbackTest, ANewbornIsNamedGrowsTakesAMasterTrainsMarriesAnotherAccountsChildAndGraduates)
{
    EXPECT_TRUE(wrapper->PlayerFields().ZevIsOpenDescendent); // level 40 opens the sworn screens
    Ref<SwornDrinkOrSleepResp> slept;
    SwornDrinkOrSleep(
        *wrapper, Text("wujiang_diaochan"), 1, [&](const Ref<SwornDrinkOrSleepResp>& r) { slept = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return slept != nullptr; }));
    ASSERT_TRUE(slept->descendant);
    const std::string id = slept->descendant->id.str();

    // The window is told which child to show by the id passed as its first parameter.
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(id));
    ASSERT_TRUE(OpenOver("ui_win_Descendant", pars));
    auto* w = Top<DescendantZevUIManager>();
    ASSERT_TRUE(w);
    DescendantBeginUIManager* begin = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (begin = View<DescendantBeginUIManager>(*w, "ui_win_DescendantBegin")); }));
    // This reference is kept for the whole test. The waits below watch its fields, so they rely on
    // replies updating this same object in place.
    const Ref<Descendant> child = Cached(id);
    ASSERT_TRUE(child);

    // Named: the server starts its growing time.
    ASSERT_TRUE(RunUntil([&] { return begin->nameInput.Get() != nullptr; }));
    begin->nameInput->SetValue("LiuXun");
    begin->ForChildName();
    ASSERT_TRUE(RunUntil([&] { return child->name == Text("LiuXun"); }));
    // The margin allows for client time already counted down: anything above 3000 of the 5000 ms
    // passes.
    EXPECT_GT(child->stageInfo->leaveTime, GrowMs - 2000); // the client's clock counts it down from here
    EXPECT_EQ(Stored("SELECT name", id), "LiuXun");
    // Exact, since the server's clock has not moved since the start.
    EXPECT_EQ(Stored("SELECT grow_ends_ms", id), std::to_string(Start + GrowMs));

    // Grown on the virtual clock: the client's countdown and the server's agree.
    clock->store(Start + GrowMs);
    // Five steps of one second. The server's clock was moved first, so the growth is already over
    // there when the client's countdown runs out.
    for (int64_t s = 0; s < GrowMs / 1000; ++s)
        engine.Step(1.0f);
    ASSERT_TRUE(RunUntil([&] { return child->stageInfo->stage == 1; }));

    // A master, which the server grants only to a grown child: the begin view's general, confirmed twice.
    begin->clickWujiang = ZevGetWuJiang(*wrapper, Text("wujiang_guanyu"));
    ASSERT_TRUE(begin->clickWujiang && begin->clickWujiang->mentor);
    EXPECT_EQ(begin->clickWujiang->mentor->maxApprentice, 1);
    begin->OnApprenticeBtn();
    // The first alert asks for consent and the second reports success, so each answer has to wait
    // for its own text.
    ASSERT_TRUE(Confirm("Descendant_WujiangApprenticeTips"));
    ASSERT_TRUE(Confirm("descendant_ApprenticeSuccess"));
    // Checked without a further wait, so the cache must be up to date by the time the success
    // alert can be answered.
    EXPECT_EQ(child->master, Text("wujiang_guanyu"));
    EXPECT_EQ(Stored("SELECT master", id), "wujiang_guanyu");
    EXPECT_EQ(Stored("SELECT stage", id), "2");

    // Trained with the first book until the training is complete.
    ASSERT_TRUE(RunUntil([&] { return w->currentWindow == Text("ui_win_DescendantTrain"); }));
    w->ShowView();
    ASSERT_TRUE(w->toFunction);
    w->toFunction->onClick(Handle<GameObject>());
    auto* train = View<DescendantTrainUIManager>(*w, "ui_win_DescendantTrain");
    ASSERT_TRUE(train);
    ASSERT_TRUE(RunUntil([&] { return train->currentBook != nullptr; }));
    EXPECT_EQ(train->currentBook->bookID, Text("book_gold"));
    const int32_t goldBefore = wrapper->ZevPlayerInfo()->gold;
    // Each press adds 25, so the values awaited are 25, 50, 75 and 100. Waiting for each one keeps
    // a press from overtaking the reply to the one before.
    for (int32_t step = 1; step <= 4; ++step)
    {
        train->OnTrainBtnClick();
        ASSERT_TRUE(RunUntil([&] { return child->stageInfo->curValue == step * 25; })) << step;
    }
    EXPECT_EQ(child->stageInfo->stage, 3);
    // The price is taken from the book itself, so the check holds for whatever the table charges.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, goldBefore - 4 * train->currentBook->needGold);
    EXPECT_EQ(Stored("SELECT stage", id), "3");
    EXPECT_EQ(Stored("SELECT progress", id), "100");
    ASSERT_TRUE(Confirm("Descendant_TrainSuccess"));
    ASSERT_TRUE(RunUntil([&] { return w->currentWindow == Text("ui_win_DescendantMarrage"); }));

    // Married to another account's offered child, found by the search.
    auto offered = server->Service<devserver::DescendantOffers>()->Offer("cao-cao", 0, 1);
    // The other child is created through the server's own service, so no second login is needed;
    // `offered` holds its id.
    ASSERT_TRUE(offered) << offered.error().message;
    auto* marriage = View<DescendantMarrageUIManager>(*w, "ui_win_DescendantMarrage");
    ASSERT_TRUE(marriage);
    // The view's object can exist before its content is active, so the search waits for the
    // content.
    ASSERT_TRUE(RunUntil([&] { return marriage->contentView && marriage->contentView->activeInHierarchy(); }));
    marriage->OnSearchInfoClick();
    // Exactly one result is expected: the offered child, without the player's own.
    ASSERT_TRUE(
        RunUntil([&] { return marriage->searchInfoList && marriage->searchInfoList->dataValues.Count() == 1; }));
    const Ref<Descendant> candidate = marriage->searchInfoList->dataValues[0];
    EXPECT_EQ(candidate->id, Text(*offered));
    // Checking the entry in the list has to reach `OnMarriageItem` through the list's own
    // selection, which the next line confirms before the marriage.
    marriage->searchInfoList->SetZevCheckedValue(candidate);
    EXPECT_EQ(marriage->OnMarriageItem, candidate);
    marriage->Marry(0);
    ASSERT_TRUE(RunUntil([&] { return child->stageInfo->stage == 4; }));
    EXPECT_TRUE(child->IsMarried());
    // The marriage is stored on both sides: each row names the other as partner, and the other
    // child also reaches stage 4 and is no longer on offer.
    EXPECT_EQ(Stored("SELECT partner_id", id), *offered);
    EXPECT_EQ(Stored("SELECT partner_id", *offered), id);
    EXPECT_EQ(Stored("SELECT stage", *offered), "4");
    EXPECT_EQ(Stored("SELECT offered", *offered), "0");
    ASSERT_TRUE(Confirm("Descendant_MarriageSuccess", 600)); // after the success sequence's two seconds
    ASSERT_TRUE(RunUntil([&] { return w->currentWindow == Text("ui_win_DescendantMarried"); }));

    // Graduated in the master window.
    w->OnMasterApprenticesBtnZevClick(Variant(Handle<GameObject>(w->gameObject())));
    ASSERT_TRUE(Idle("ui_win_MasterApprentices"));
    auto* masters = Top<MasterApprenticesZevUIManager>();
    ASSERT_TRUE(masters);
    ASSERT_TRUE(RunUntil([&] { return masters->currentWuJ != nullptr; }));
    EXPECT_EQ(masters->currentWuJ->name, Text("wujiang_guanyu"));
    const Ref<Mentor> mentor = masters->currentWuJ->mentor;
    ASSERT_TRUE(mentor);
    // Stops the test here if the list is empty, as its first entry is used next.
    ASSERT_EQ(mentor->apprenticesIn.Count(), 1u);
    masters->OnApprenticeActive(mentor->apprenticesIn[0]);
    ASSERT_TRUE(Confirm("Descendant_apprenticeOutTip"));
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // Looked up afresh on each pass, so the wait does not depend on the `mentor` held
            // above still being the cached one.
            const Ref<Mentor>& now = ZevGetWuJiang(*wrapper, Text("wujiang_guanyu"))->mentor;
            return now && now->apprenticesOut.Count() == 1;
        }));
    // The apprentice has moved from one list to the other and is not in both.
    EXPECT_EQ(ZevGetWuJiang(*wrapper, Text("wujiang_guanyu"))->mentor->apprenticesIn.Count(), 0u);
    EXPECT_EQ(Stored("SELECT left_master", id), "1");
    // A toast at any step fails the test. The message is evaluated only on failure, so `front` is
    // not called on an empty list.
    EXPECT_TRUE(toasts.empty()) << toasts.front();
}
} // namespace
} // namespace zev
