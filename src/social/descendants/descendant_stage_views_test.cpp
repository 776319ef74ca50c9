// The stage views inside the shipped descendants window: naming a newborn, the name lists, a training that
// completes the child, and the marriage view's refusals and copied id.

#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/player_state.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/social_records.h"
#include "social/descendants/child_aptitude_window.h"
#include "social/descendants/child_show_aptitude.h"
#include "social/descendants/descendant_begin_ui_manager.h"
#include "social/descendants/descendant_marrage_ui_manager.h"
#include "social/descendants/descendant_train_ui_manager.h"
#include "social/descendants/descendant_zev_ui_manager.h"
#include "social/descendants/zev_adult_descendant_item.h"
#include "social/descendants/zev_adult_descendant_list.h"
#include "social/descendants/zev_train_book_item.h"
#include "social/descendants/zev_train_book_list.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Runs the views inside the real window: a test opens it with Open, answers its requests through
// the fixture's server and then drives a view found with View. Warnings are collected here, while
// toasts, alerts and requests come from the base fixture.
class StageViewsTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        // Each line maps an asset name to its path. The two name texts feed the random names, and
        // the pictures serve the figure and book test.
        std::string mapping;
        for (const char* n :
             {"ui_win_Descendant", "ui_item_underageDescendant", "ui_item_adultDescendant", "ui_win_DescendantBegin",
              "ui_win_DescendantTrain", "ui_win_DescendantMarrage", "ui_win_DescendantMarried",
              "ui_item_Apprenticewujiang", "ui_item_trainBook", "ui_item_itemSearch", "ChildAptitudeWindow"})
            mapping += std::string(n) + ",Sources/Product/UI/Windows/" + n + ".prefab\r\n";
        mapping += "name1,Sources/Product/Text/name1.txt\r\nname2,Sources/Product/Text/name2.txt\r\n";
        for (const char* n : {"descendant_head_2_1", "descendant_body_2_1", "descendant_book_2"})
            mapping += std::string(n) + ",Sources/Product/UI/Windows/" + n + ".png\r\n";
        mapping += "ui_item_hudtext,Sources/Product/UI/Hud/ui_item_hudtext.prefab\r\n"
                   "ui_item_maindialogleft,Sources/Product/UI/MainCity/ui_item_maindialogleft.prefab\r\n"
                   "ui_item_maindialogright,Sources/Product/UI/MainCity/ui_item_maindialogright.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            // The name is recorded before the filter, so a window that is dropped still counts as
            // requested.
            requested.push_back(name.str());
            // The lists make their rows through the same hook: rows pass, other windows are dropped.
            const std::string& n = name.str();
            return n == "ui_win_Descendant" || n.starts_with("ui_win_home") || n.starts_with("ui_item_") ? name
                                                                                                         : Text("");
        };
        // The four qualities leave room on both sides of the children's quality 1, and the one
        // dirty word, bad, is what makes xbadx an invalid name later.
        auto root = MakeRoot({{"descendant_quality",
                               {{"key", {"0", "1", "2", "3"}},
                                {"colorid", {"1", "2", "3", "4"}},
                                {"name", {"Plain", "Fine", "Rare", "Prime"}}}},
                              {"dirtyWords", {{"key", {"1"}}, {"index", {"bad"}}}}});
        UseTableRoot(root);
        // Only the content is kept, so the tests compare the text keys of the refusals in the
        // order they came.
        AlertHooks::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warnings.push_back(content.str()); };
        Player().gold = 1000;
    }

    void TearDown() override
    {
        DropTables();
        CityTest::TearDown();
    }

    // All children share sex 1, quality 1 and the owner liubei, and the marriage test builds its
    // refusals on that. With maxValue 10, a curValue of 9 reads as 90%.
    static Ref<Descendant> Child(const char* id, int32_t stage, const char* name, const char* master = "")
    {
        auto d = MakeRef<Descendant>();
        d->id = Text(id);
        d->sex = 1;
        d->qulity = 1;
        d->name = Text(name);
        d->master = Text(master);
        d->ownerName = Text("liubei");
        d->stageInfo = MakeRef<StageInfo>();
        d->stageInfo->stage = stage;
        d->stageInfo->maxValue = 10;
        d->aptitude = MakeRef<Aptitude>();
        return d;
    }

    DescendantZevUIManager* Open(const Ref<InitDescendant>& reply)
    {
        controller->ShowWindow(Current(), Text("ui_win_Descendant"), UIManager::Pars::New(), false, nullptr);
        // The window asks for its data while it opens, so the reply has to wait until that request
        // is pending.
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("initChildInfo") != nullptr; }, DefaultFrameBound));
        server->Reply<InitDescendant>("initChildInfo", reply);
        Settle();
        StepFrames(10);
        return Window<DescendantZevUIManager>("ui_win_Descendant");
    }

    /// The close button hands its own object: a close without a sender in the window is refused.
    void Close(DescendantZevUIManager& w)
    {
        w.OnCloseBtnZevClick(Variant(Handle<GameObject>(w.gameObject())));
        Settle();
        EXPECT_EQ(controller->currentWindow, Text("ui_win_home"));
    }

    template <class V> V* View(DescendantZevUIManager& w, const char* name)
    {
        // The count comes first because operator[] on the map would insert an empty entry for a
        // view that was never made.
        GameObject* o = w.windowsItem.count(name) ? w.windowsItem[name].Get() : nullptr;
        return o ? o->GetComponent<V>() : nullptr;
    }

    // The reply already owns its trainInfo, which tests fill directly; marriageGeneraldata has to
    // be made by the test that needs it.
    static Ref<InitDescendant> State(std::initializer_list<Ref<Descendant>> children)
    {
        auto reply = MakeRef<InitDescendant>();
        for (const Ref<Descendant>& d : children)
            reply->descendants.Add(d);
        reply->maxChildPosCount = 3;
        return reply;
    }

    std::vector<std::string> warnings;
};

TEST_F(StageViewsTest, ANewbornIsNamedAfterTheChecksAndThenGrows)
{
    // Stage 0 with an empty name makes the view offer the naming part instead of the part shown
    // after it.
    const Ref<Descendant> baby = Child("c1", 0, "");
    DescendantZevUIManager* w = Open(State({baby}));
    ASSERT_TRUE(w);
    auto* view = View<DescendantBeginUIManager>(*w, "ui_win_DescendantBegin");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->nameObj->activeSelf());
    EXPECT_FALSE(view->nameAfterObj->activeSelf());

    // The shipped list ends in a line feed: no draw is ever empty.
    ASSERT_FALSE(view->lineArray1.empty());
    for (int i = 0; i < 50; ++i)
    {
        view->OnRandomNickNameClick();
        EXPECT_FALSE(view->nameInput->value().empty());
    }

    // Each name breaks one rule: a blank inside, the dirty word bad, and 13 letters. The warnings
    // below come in the same order.
    for (const char* refused : {"a b", "xbadx", "abcdefghijklm"})
    {
        view->nameInput->SetValue(refused);
        view->ForChildName();
    }
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"warning_name_no_blank", "warning_name_invalid", "warning_nickNameTooLong"}));
    // A refused name stops on the client, so no request may have gone out before the valid one.
    EXPECT_EQ(server->Count("setChildName"), 0);

    view->nameInput->SetValue("Liu");
    view->ForChildName();
    ASSERT_EQ(server->Count("setChildName"), 1);
    auto named = MakeRef<SetNickNameResp>();
    named->descendant = Child("c1", 0, "Liu");
    // Times are in milliseconds: 3725000 is 3725 seconds, or 1 hour, 2 minutes and 5 seconds. The
    // total is twice that, so half the growth is done and a leader value of 25 shows as 12.
    named->descendant->stageInfo->leaveTime = 3725000;
    named->descendant->stageInfo->totalTime = 7450000;
    named->descendant->aptitude->leader = 25;
    server->Reply<SetNickNameResp>("setChildName", named);
    StepFrames(2);
    EXPECT_EQ(baby->name, Text("Liu")); // the cached record itself
    EXPECT_TRUE(view->nameSuccess->activeSelf());
    EXPECT_TRUE(view->nameAfterObj->activeSelf());
    // Growing time is still left, so the button stays hidden even though the child now has a name.
    EXPECT_FALSE(view->toTeatherBtn->activeSelf());
    EXPECT_EQ(view->timer->text(), "01:02:05");
    EXPECT_EQ(view->leaderValue->text(), "12"); // half the time: half the aptitude, truncated
}

TEST_F(StageViewsTest, ATrainingThatCompletesTheChildAsksBeforeTheMarriageView)
{
    const Ref<Descendant> child = Child("c1", 2, "Liu", "guanyu");
    // One point short of the maximum of 10, so that the next training can complete the child.
    child->stageInfo->curValue = 9;
    auto state = State({child});
    auto book = MakeRef<TrainBook>();
    book->bookID = Text("book_silver");
    book->needSilver = 10;
    state->trainInfo->trainBook.Add(book);
    state->trainInfo->trainCount = 2;
    state->trainInfo->maxTrainCount = 5;
    // More than the book's price of 10, so the silver check lets the request through.
    Player().silver = 100;
    DescendantZevUIManager* w = Open(state);
    ASSERT_TRUE(w);
    w->ShowView();
    ASSERT_TRUE(w->toFunction);
    w->toFunction->onClick(Handle<GameObject>()); // the function button opens the training content
    StepFrames(2);
    auto* view = View<DescendantTrainUIManager>(*w, "ui_win_DescendantTrain");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->contentView->activeSelf());
    // Nobody clicked a book: the list checks its first one by itself, and the view takes its price
    // from there.
    EXPECT_EQ(view->currentBook, book);
    EXPECT_EQ(view->trainNeedCount->text(), "10");
    EXPECT_EQ(view->progress->text(), "90%");

    view->OnTrainBtnClick();
    ASSERT_EQ(server->Count("TrainChild"), 1);
    auto reply = MakeRef<TrainBookResp>();
    // Stage 3 in the reply is what marks the child as complete; it was 2 before.
    reply->descendant = Child("c1", 3, "Liu", "guanyu");
    reply->descendant->stageInfo->curValue = 10;
    // The child started with an aptitude of zeros, so leader rises by 3 and the untouched force
    // must read +0 and not be left blank.
    reply->descendant->aptitude->leader = 3;
    reply->descendantTrainInfo = MakeRef<TrainBookInfo>();
    reply->descendantTrainInfo->trainCount = 1;
    reply->descendantTrainInfo->maxTrainCount = 5;
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    server->Reply<TrainBookResp>("TrainChild", reply);
    StepFrames(2);
    EXPECT_EQ(view->leaderAdd->text(), "+3");
    EXPECT_EQ(view->forceAdd->text(), "+0");
    ASSERT_FALSE(alerts.empty());
    // The fixture records an alert as its title and its content joined by a slash.
    EXPECT_EQ(alerts.back(), "Descendant_congratulation/Descendant_TrainSuccess");
    EXPECT_EQ(w->currentWindow, Text("ui_win_DescendantTrain")); // only the dialog moves on
    ASSERT_TRUE(lastSure);
    // Stands for the player's confirmation; the stage change was held back until this call.
    lastSure();
    StepFrames(10);
    EXPECT_EQ(w->currentWindow, Text("ui_win_DescendantMarrage"));
    // The test's own reference sees the new stage, so the reply was written into the cached record
    // and did not replace it.
    EXPECT_EQ(child->stageInfo->stage, 3);
}

// The child's figure and the book's picture load by name from the window's bundle; the figure takes the
// pictures' own sizes.
TEST_F(StageViewsTest, TheFigureAndTheBookPicturesComeFromThePacks)
{
    // This root takes the place of the one from SetUp, so it repeats the quality and dirty word
    // tables. The key 2_1_0 is stage 2, sex 1 and the untouched texture number 0.
    auto root = MakeRoot({{"descendant_quality", {{"key", {"1"}}, {"colorid", {"2"}}, {"name", {"Fine"}}}},
                          {"descendant_stage",
                           {{"key", {"2_1_0"}},
                            {"head_texture", {"descendant_head_2_1"}},
                            {"body_texture", {"descendant_body_2_1"}},
                            {"headPos_x", {"0"}},
                            {"headPos_y", {"70"}},
                            {"bodyPos_x", {"0"}},
                            {"bodyPos_y", {"-50"}}}},
                          {"descendant_trainBook",
                           {{"key", {"book_silver"}},
                            {"name", {"Middle"}},
                            {"desp", {"With silver"}},
                            {"texture", {"descendant_book_2"}},
                            {"icon", {"ui_com_yinliang"}}}},
                          {"dirtyWords", {{"key", {"1"}}, {"index", {"bad"}}}}});
    // Has to come before Open, because the view looks up its figure and its books while it is
    // shown.
    UseTableRoot(root);
    auto state = State({Child("c1", 2, "Liu", "guanyu")});
    auto book = MakeRef<TrainBook>();
    book->bookID = Text("book_silver");
    state->trainInfo->trainBook.Add(book);
    state->trainInfo->trainCount = 2;
    state->trainInfo->maxTrainCount = 5;
    DescendantZevUIManager* w = Open(state);
    ASSERT_TRUE(w);
    w->ShowView();
    ASSERT_TRUE(w->toFunction);
    w->toFunction->onClick(Handle<GameObject>());
    // Pictures arrive some time after the view is shown, so their names and sizes can be read only
    // once loading has settled.
    Settle();
    auto* view = View<DescendantTrainUIManager>(*w, "ui_win_DescendantTrain");
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->head && view->body);
    EXPECT_EQ(view->head->textureName(), "descendant_head_2_1");
    EXPECT_EQ(view->body->textureName(), "descendant_body_2_1");
    // These are the pictures' own measures, which the widgets take over in the callback that
    // follows the load.
    EXPECT_EQ(view->head->width(), 160);
    EXPECT_EQ(view->body->height(), 260);
    ASSERT_TRUE(view->trainBookList);
    std::vector<std::string> books;
    for (const Handle<GameObject>& row : view->trainBookList->items)
    {
        const auto* item = row ? row->GetComponent<ZevTrainBookItem>() : nullptr;
        // A missing row or picture is written into the list as text, so a failure shows what was
        // wrong where a null access would crash the test.
        books.push_back(item && item->tex ? item->tex->textureName() : "<no row>");
    }
    EXPECT_EQ(books, std::vector<std::string>{"descendant_book_2"});
}

TEST_F(StageViewsTest, TheMarriageViewRefusesBeforeSendingAndCopiesTheId)
{
    const Ref<Descendant> child = Child("c1", 3, "Liu", "guanyu");
    auto state = State({child});
    state->marriageGeneraldata = MakeRef<MarriageGeneraldata>();
    // A range of 1 around the child's quality 1 gives the searchable qualities 0, 1 and 2.
    state->marriageGeneraldata->searchFloat = 1;
    DescendantZevUIManager* w = Open(state);
    ASSERT_TRUE(w);
    w->ShowView();
    w->toFunction->onClick(Handle<GameObject>());
    StepFrames(2);
    auto* view = View<DescendantMarrageUIManager>(*w, "ui_win_DescendantMarrage");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->searchQualityID, (std::vector<int32_t>{0, 1, 2}));

    // Drops what opening the window may have left, so the list below holds just the three
    // refusals.
    toasts.clear();
    // No candidate has been picked yet, which gives the first toast.
    view->Marry(0);
    const auto candidate = [&](int32_t sex, const char* owner)
    {
        // The child is of sex 1 and belongs to liubei, so each of the two candidates breaks
        // exactly one rule: 1 with sunquan fails on sex, 0 with liubei fails on owner.
        auto c = Child("p1", 3, "Qiao");
        c->sex = sex;
        c->ownerName = Text(owner);
        return c;
    };
    view->OnClickMarriageItemClick(candidate(1, "sunquan")); // the same sex
    view->Marry(0);
    view->OnClickMarriageItemClick(candidate(0, "liubei")); // the same owner
    view->Marry(0);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Descendant_SelectSearchItem", "Descendant_MarriageStatus4",
                                                "Descendant_MarriageStatus4"}));
    // All three attempts were turned down on the client, so the server must not have seen a
    // request.
    EXPECT_EQ(server->Count("GetMarriage"), 0);

    engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
    // The recorder is shared, so earlier calls are cleared to make the single copy countable.
    BridgeRecorder::Clear();
    view->OnCopyIDClick();
    const auto copied = BridgeRecorder::CallsOf("CopyTextToClipboard");
    ASSERT_EQ(copied.size(), 1u);
    ASSERT_FALSE(copied[0].args.empty());
    EXPECT_EQ(copied[0].args[0].AsString(), "Descendant_copyID1"); // the sex-keyed text
}
TEST_F(StageViewsTest, OnePopupServesEveryHeadAndANewOneFollowsItsWindow)
{
    // The partner carries its own owner, quality and force of 7, so the popup's values cannot be
    // mistaken for the child's. No mother is given, which is why the popup reads
    // Descendant_Unknown.
    const auto married = [&](const char* id)
    {
        auto d = Child(id, 4, "Liu");
        d->partner = MakeRef<Partner>();
        d->partner->id = Text("p1");
        d->partner->name = Text("Qiao");
        d->partner->ownerName = Text("sunquan");
        d->partner->qulity = 2;
        d->partner->aptitude = MakeRef<Aptitude>();
        d->partner->aptitude->force = 7;
        d->partner->stageInfo = MakeRef<StageInfo>();
        d->partner->stageInfo->stage = 4;
        return d;
    };
    // The second round opens a fresh window after the first was closed. The popup handle is
    // static, so a stale one from round 0 would show up here.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        DescendantZevUIManager* w = Open(State({married("c1")}));
        ASSERT_TRUE(w);
        ASSERT_FALSE(w->adultDescendantList->items.empty());
        auto* row = w->adultDescendantList->items[0]->GetComponent<ZevAdultDescendantItem>();
        ASSERT_TRUE(row && row->childItem && row->partnerItem);
        EXPECT_FALSE(ChildShowAptitude::viewObj); // the first window's popup went with it
        // The popup is made by the press itself and appears some frames later.
        row->partnerItem->OnPress(true);
        StepFrames(5);
        const Handle<GameObject> popup = ChildShowAptitude::viewObj;
        ASSERT_TRUE(popup);
        auto* shown = popup->GetComponent<ChildAptitudeWindow>();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title->text(), "Descendant_Partneraptitude");
        EXPECT_EQ(shown->playerName->text(), "sunquan");
        EXPECT_EQ(shown->forceVale->text(), "7");
        EXPECT_EQ(shown->motherName->text(), "Descendant_Unknown");
        row->partnerItem->OnPress(false);
        // Releasing hides the detail panel but keeps the popup object, which the next press then
        // uses again.
        EXPECT_FALSE(shown->detailPanel->gameObject().activeSelf());
        row->childItem->OnPress(true);
        StepFrames(2);
        EXPECT_EQ(ChildShowAptitude::viewObj, popup); // one shared popup
        EXPECT_EQ(shown->title->text(), "Descendant_ChildAptitude");
        Close(*w);
        // Gives the closed window time to go, and its popup with it, before the next round checks
        // the static handle.
        StepFrames(2);
    }
}

} // namespace
} // namespace zev::testing
