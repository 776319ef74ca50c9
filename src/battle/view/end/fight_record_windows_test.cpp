/*
 * Checks the windows for fight records, damage statistics and fight rewards by clicking their rows
 * and reading labels, sprites and positions. For the record window, a test packs fights and a mode
 * flag into window parameters, opens it and looks at the visible rows. For the reward page, it
 * fills the caches with generals and steps, shows the page, presses a claim button and answers the
 * resulting request. The caches must be filled before the page is shown, because its rows are
 * built from them. Effects outside the windows, such as gold reports and refreshes, are read from
 * the bridge recorder and fixture counters.
 */
#include "api/api_testing.h"
#include "api/destiny_hooks.h"
#include "api/facade_hooks.h"
#include "api/modes/fight_reward_api.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/end/fightrecord_zev_ui_manager.h"
#include "battle/view/end/fightreward_zev_ui_manager.h"
#include "battle/view/end/hurtinfo_zev_ui_manager.h"
#include "battle/view/end/zev_fight_record_item.h"
#include "battle/view/end/zev_fight_record_list.h"
#include "battle/view/end/zev_fight_reward_item_prop.h"
#include "battle/view/end/zev_fight_reward_list.h"
#include "boot/gen_sdk_helper.h"
#include "engine/bridge/java_bridge.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_pay_cache.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/items/zev_star_helper.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/popups/zev_float_view.h"
#include "ui/popups/zev_received_item_view.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/ui_testing.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
namespace
{
using Names = std::vector<std::string>;
using Pars = List<Variant>;

// Prepares texts, atlas, server, player and toast for both kinds of window. Its helpers fall into
// two groups, one for opening fight records and one for the reward page, and share nothing but the
// setup.
class FightRecordWindowsTest : public WindowsTest
{
protected:
    // The attack and result words end in a comma because a row joins them directly: "Attack," +
    // "won," + "rank moved". FightRewardCount names its values in reverse, {0} for the limit and
    // {1} for what is left, so 5 left of 99999999 reads "5 of 99999999 left".
    static constexpr std::string_view Texts = "FightRewardStatus_3 = Your team is not strong enough\n"
                                              "FightRewardDesp = {0}\n"
                                              "FightRewardCount = {1} of {0} left\n"
                                              "gift_CAN_RECEIVE = Take\n"
                                              "gift_RECEIVED = Taken\n"
                                              "gift_CANNOT_RECEIVE = Locked\n"
                                              "PVP_resultBattle = Won_Lost\n"
                                              "pvprecordattack = Attack,\n"
                                              "pvprecorddefend = Defence,\n"
                                              "pvprecordwin = won,\n"
                                              "pvprecordlose = lost,\n"
                                              "pvprecordrankchange = {0} moved\n"
                                              "pvprecordranknotchange = {0} kept\n"
                                              "pvprecord_rank = rank\n"
                                              "pvprecord_point = score\n"
                                              "pvprecordattackdesp = {0}: you attacked {1}\n"
                                              "pvprecorddefenddesp = {0}: {1} attacked you\n";

    void SetUp() override
    {
        WindowsTest::SetUp();
        std::string mapping;
        // Plain windows come from the test folder, while the windows under test and the popup for
        // received items use their real prefabs from two further folders.
        for (const char* name : {"home", "a"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_fightrecord", "ui_item_fightrecord", "ui_win_fightreward",
                                 "ui_item_fightreward", "ui_win_hurtinfo", "ui_item_hurtinfo"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_receiveditemview", "ui_item_receiveditem"})
            mapping += std::string(name) + ",Sources/Product/UI/Popups/" + name + ".prefab\r\n";
        mapping += "atlas_pvp,Sources/Product/UI/Atlas/itemdisplay/atlas_pvp.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        engine.CreateObject("AtlasManager").AddComponent<AtlasManager>();
        engine.CreateObject("Localization").AddComponent<Localization>();
        // Answers whatever path is asked for with the bytes of Texts, so the load that follows
        // needs no language file.
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(Texts.begin(), Texts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));

        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        auto scripted = std::make_unique<ScriptedServer>();
        // Kept before ownership passes to the facade; after the move the unique_ptr no longer
        // points to the server.
        server = scripted.get();
        facade->SetTransport(std::move(scripted));
        InstallFacadeHooks(); // the composition's binder: the facade's warnings as the program answers them
        testing::FoldPlayerReply(*facade,
                                 [&](ZevPlayerInfo& player)
                                 {
                                     player.playerId = Text("p1");
                                     player.nickName = Text("Cao");
                                     // The starting gold. A claim's gain is found by comparing the
                                     // gold in the reply with this, so a reply of 150 means 50
                                     // gained.
                                     player.gold = 100;
                                 });
        facade->SetZone(Text("s3"), Text("Luoyang"));
        // Returns a general's strength unchanged, so team sums in the tests are plain additions of
        // the numbers given to OwnGenerals.
        DestinyHooks::Fight = [](const Text&, int32_t fight, float) { return fight; };
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        // Calls recorded by an earlier test would otherwise be counted as gold reports here.
        BridgeRecorder::Clear();
        MakeToast();
    }
    void TearDown() override
    {
        // The language source is global and has to go before the base class removes the engine
        // objects.
        Localization::SetLanguageSource({});
        WindowsTest::TearDown();
    }

    // The toast as the float view's own template lays it out: a panel and its label.
    void MakeToast()
    {
        GameObject& object = engine.CreateObject("floatView");
        // Stays inactive until the panel, the label, both containers and the view are in place,
        // and is switched on as the last step. The view is thus never active on a half-built
        // template.
        object.SetActive(false);
        GameObject& panelObject = engine.CreateObject("window");
        panelObject.transform().SetParent(&object.transform());
        auto& panel = panelObject.AddComponent<ui::Panel>();
        GameObject& labelObject = engine.CreateObject("content");
        labelObject.transform().SetParent(&panelObject.transform());
        auto& label = labelObject.AddComponent<ui::Label>();
        object.AddComponent<UIPanelContainer>().panels = {Handle<ui::Panel>(panel)};
        object.AddComponent<UILabelContainer>().labels = {Handle<ui::Label>(label)};
        toast = &object.AddComponent<ZevFloatView>();
        object.SetActive(true);
    }
    // Text of the visible toast, or an empty text while its window is hidden, so an old message
    // left in the label is not mistaken for a new one.
    [[nodiscard]] std::string Toast() const
    {
        return toast->window->gameObject().activeSelf() ? toast->content->text() : std::string();
    }

    static Ref<ZevFightRecord> Fight(int64_t id, const char* opponent, bool win, int32_t rankChange)
    {
        auto record = MakeRef<ZevFightRecord>();
        record->id = id;
        record->win = win;
        record->rankChange = rankChange;
        record->oppInfo->playerName = Text(opponent);
        auto hurt = MakeRef<ZevHurtRecord>();
        auto item = MakeRef<ZevHurtRecordItem>();
        item->wuJiangName = Text("wujiang_zhaoyun");
        // The damage depends on the fight's id, so a statistics window tells which fight it was
        // opened for: id 2 shows 1002.
        item->hurt = 1000 + id;
        hurt->myHurts.Add(item);
        record->hurtRecords.Add(hurt);
        return record;
    }

    // Waits until the window change is over, so the rows exist when it returns. The result is null
    // if the window did not open, which callers have to check.
    fightrecordZevUIManager* OpenRecords(Pars pars)
    {
        controller->uiManager->ZevShowWindow(Current(), Text("ui_win_fightrecord"), pars, false, nullptr);
        EXPECT_TRUE(Settle());
        return Window<fightrecordZevUIManager>("ui_win_fightrecord");
    }

public:
    // Two fights, one won with +12 and one lost with -3. The window takes the reply, the mode flag
    // and, as an optional third parameter, the mode's action; without an action the list is left
    // at two entries instead of getting an empty one.
    static Pars RecordPars(bool isRank, std::optional<fightrecordZevUIManager::RecordAction> action = std::nullopt)
    {
        auto resp = MakeRef<ZevPVPFightRecordResp>();
        resp->records.Add(Fight(1, "Lu Bu", true, 12));
        resp->records.Add(Fight(2, "Dong Zhuo", false, -3));
        Pars pars = Pars::New();
        pars.Add(Variant::Shared(resp));
        pars.Add(Variant(isRank));
        if (action)
            pars.Add(Variant::Shared(std::make_shared<fightrecordZevUIManager::RecordAction>(*action)));
        return pars;
    }
    // Hidden rows are left out, so the size of the result is the number of records on show, in
    // list order.
    static std::vector<ZevFightRecordItem*> Rows(const fightrecordZevUIManager& window)
    {
        std::vector<ZevFightRecordItem*> rows;
        for (const Handle<GameObject>& row : window.recordList->ZevItems())
            if (row && row->activeSelf())
                rows.push_back(row->GetComponent<ZevFightRecordItem>());
        return rows;
    }
    // Calls the handler directly with the row's own object, which also works for a button that is
    // not visible. A failed ASSERT in here ends only this helper, not the test that called it.
    static void Click(const Handle<OnClickWrapper>& wrapper)
    {
        ASSERT_TRUE(wrapper);
        ASSERT_TRUE(wrapper->onClick);
        wrapper->onClick(Handle<GameObject>(wrapper->gameObject()));
    }

    // The fight reward page.

    void OwnGenerals(std::initializer_list<int32_t> fights)
    {
        // Numbering starts at wujiang_0 on each call, so a second call in the same test would use
        // the same names again.
        int32_t n = 0;
        for (int32_t fight : fights)
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text("wujiang_" + std::to_string(n++));
            general->isWuJiang = true;
            general->fight = fight;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        }
    }
    // One step of the reward list with a single reward of 50 gold. The limit is 1 unless a test
    // changes it, and leaveCount is what decides whether a claim is left.
    static Ref<ZevFightRewardItem> Step(int32_t needFight, bool received, int32_t leaveCount = 1)
    {
        auto item = MakeRef<ZevFightRewardItem>();
        item->needFight = needFight;
        item->received = received;
        item->leaveCount = leaveCount;
        item->totalCount = 1;
        auto reward = MakeRef<ZevRewardItem>();
        reward->itemName = Text("gold");
        reward->count = 50;
        item->rewardItemList.Add(reward);
        return item;
    }
    // Puts the steps into the cache as a server reply would. The order is kept as given, so a test
    // can hand them over unsorted and check that the page sorts them.
    void CacheSteps(std::vector<Ref<ZevFightRewardItem>> steps)
    {
        auto resp = MakeRef<ZevFightRewardResp>();
        for (auto& step : steps)
            resp->items.Add(step);
        facade->State().payCache->ZevUpdateFightRewardResp(resp);
    }
    fightrewardZevUIManager* ShowPage()
    {
        // On the first call kept is empty and a new panel has to be loaded; later calls pass the
        // kept panel for reuse. The two callbacks count refreshes and take over the panel.
        fightrewardZevUIManager::Show(
            Current().Get(), kept.Get(), [this] { ++centreRefreshes; },
            [this](GameObject* panel)
            {
                // Notes each call of the callback, even one with null, while kept changes only for
                // a real panel.
                cached.push_back(panel);
                if (panel)
                    kept = Handle<GameObject>(*panel);
            });
        // Loading takes frames, so the engine runs until the callback has delivered the panel. On
        // a second call kept is already set and the wait ends at once.
        EXPECT_TRUE(engine.RunUntil([this] { return static_cast<bool>(kept); }, DefaultFrameBound));
        StepFrames(2);
        return kept ? kept->GetComponent<fightrewardZevUIManager>() : nullptr;
    }
    static std::vector<ZevFightRewardItemProp*> RewardRows(const fightrewardZevUIManager& page)
    {
        std::vector<ZevFightRewardItemProp*> rows;
        for (const Handle<GameObject>& row : page.fightRewardList->ZevItems())
            if (row && row->activeSelf())
                rows.push_back(row->GetComponent<ZevFightRewardItemProp>());
        return rows;
    }
    /// Presses the claim button of the row of that step; false when it has none.
    bool Claim(const fightrewardZevUIManager& page, int32_t needFight)
    {
        // Rows are found by their step and not by position, as the page sorts them. True means
        // that a matching row was pressed, not that a request went out: a button that is off is
        // pressed just the same.
        for (ZevFightRewardItemProp* row : RewardRows(page))
            if (row && row->ZevValue() && row->ZevValue()->needFight == needFight && row->onBtnZevClick)
            {
                row->onBtnZevClick->onClick(Handle<GameObject>(row->onBtnZevClick->gameObject()));
                return true;
            }
        return false;
    }
    void Answer(int32_t status, int32_t needFight, int32_t goldAfter)
    {
        auto reply = MakeRef<ZevGetFightRewardResp>();
        reply->status = status;
        // Status 0 is a granted claim, so the step comes back as received with no claims left. Any
        // other status returns it unclaimed with one left.
        reply->item = Step(needFight, status == 0, status == 0 ? 0 : 1);
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->playerId = Text("p1");
        reply->playerInfo->nickName = Text("Cao");
        // The new total, not the gain; the gain follows from the gold the player had before.
        reply->playerInfo->gold = goldAfter;
        server->Reply<ZevGetFightRewardResp>("GetFightReward", reply);
        StepFrames(3);
    }

    ZevHttpWrapper* facade = nullptr;
    ScriptedServer* server = nullptr;
    GenSDKHelper* sdk = nullptr;
    ZevFloatView* toast = nullptr;
    // The panel between two showings, as the owner of the page would keep it.
    Handle<GameObject> kept;
    // Panels handed to the callback, used just for comparing addresses.
    std::vector<GameObject*> cached;
    int32_t centreRefreshes = 0;
    // Stays at zero unless a test sets the top bar hook, as the test for a granted claim does.
    int32_t topBarUpdates = 0;
};
} // namespace

TEST_F(FightRecordWindowsTest, TheRecordWindowListsTheRepliesRecordsInOrderAndClosesBack)
{
    // Both modes list the same two fights; what differs is the word for the change, "rank" or
    // "score".
    for (bool isRank : {true, false})
    {
        SCOPED_TRACE(isRank);
        fightrecordZevUIManager* window = OpenRecords(RecordPars(isRank));
        ASSERT_TRUE(window);
        const auto rows = Rows(*window);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0]->playerName->text(), "Lu Bu");
        EXPECT_EQ(rows[1]->playerName->text(), "Dong Zhuo");
        EXPECT_EQ(rows[0]->resultlabel->text(), "Won");
        EXPECT_EQ(rows[1]->resultlabel->text(), "Lost");
        EXPECT_EQ(rows[0]->ZevChangeStr.str(), isRank ? "rank" : "score");
        // Closing must lead back to the home window, which is also where the second pass starts.
        window->OnCloseZevClick(Variant(Current()));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(controller->currentWindow.str(), "ui_win_home");
    }
}

TEST_F(FightRecordWindowsTest, ARowTellsAttackOrDefenceTheChangeAndItsButtonsByModeAndOutcome)
{
    // One row of the table is a fight and what its row must show. The first flags and change go
    // into the record; the fields from result on are expectations.
    struct Case
    {
        bool isRank, win, attack, revenged, hurts;
        int32_t change;
        const char* result;
        bool arrow;
        const char* arrowSprite; // rank mode: the arrow's sprite; point mode: the template's, kept
        float arrowTurn;
        const char* value;
        bool revenge, hurt;
        float revengeY, hurtY;
    };
    // Revenge is offered just for a lost defence that is not yet avenged, and the damage button
    // needs damage records. With both on show they stand at y = -33 and 33, while a single one
    // moves to 0. Rank mode swaps the arrow sprite and keeps the sign, "-3"; point mode turns the
    // arrow by 180 degrees and drops the sign, so -18 reads "18". A change of 0 shows neither
    // arrow nor number.
    const Case cases[] = {
        {true, true, true, false, true, 12, "Attack,won,rank moved", true, "ui_zlzy_shangsheng", 0, "12", false, true, 0,
         0},
        {true, true, false, false, false, 0, "Defence,won,rank kept", false, "", 0, "", false, false, 0, 0},
        {true, false, false, false, true, -3, "Defence,lost,rank moved", true, "ui_zlzy_xiajiang", 0, "-3", true, true,
         -33, 33},
        {true, false, false, false, false, -3, "Defence,lost,rank moved", true, "ui_zlzy_xiajiang", 0, "-3", true,
         false, 0, 0},
        {true, false, false, true, true, -3, "Defence,lost,rank moved", true, "ui_zlzy_xiajiang", 0, "-3", false, true,
         0, 0},
        {true, false, true, false, false, 0, "Attack,lost,rank kept", false, "", 0, "", false, false, 0, 0},
        {false, true, true, false, true, 25, "Attack,won,score moved", true, "", 0, "25", false, true, 0, 0},
        {false, false, true, false, false, -18, "Attack,lost,score moved", true, "", 180, "18", false, false, 0, 0},
        {false, false, false, false, true, -7, "Defence,lost,score moved", true, "", 180, "7", true, true, -33, 33},
        {false, false, false, false, false, 0, "Defence,lost,score kept", false, "", 0, "", true, false, 0, 0},
        {false, true, false, false, false, 0, "Defence,won,score kept", false, "", 0, "", false, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "rank " << c.isRank << " win " << c.win << " attack " << c.attack
                                        << " revenged " << c.revenged << " hurts " << c.hurts);
        auto record = Fight(7, "Lu Bu", c.win, c.change);
        record->myChanllenge = c.attack;
        record->revenged = c.revenged;
        record->time = Text("09:30");
        record->oppInfo->level = 42;
        // Fight adds one damage record by itself, so the case without damage has to empty the
        // list.
        if (!c.hurts)
            record->hurtRecords = List<Ref<ZevHurtRecord>>::New();
        auto resp = MakeRef<ZevPVPFightRecordResp>();
        resp->records.Add(record);
        Pars pars = Pars::New();
        pars.Add(Variant::Shared(resp));
        // Two parameters and no action: the buttons' visibility does not depend on one being
        // given.
        pars.Add(Variant(c.isRank));
        fightrecordZevUIManager* window = OpenRecords(pars);
        ASSERT_TRUE(window);
        const auto rows = Rows(*window);
        ASSERT_EQ(rows.size(), 1u);
        ZevFightRecordItem& row = *rows[0];
        EXPECT_EQ(row.resultlabel->text(), c.win ? "Won" : "Lost");
        EXPECT_EQ(row.result->text(), c.result);
        EXPECT_EQ(row.changeValue->text(), c.value);
        // The expected text comes from the same helper the level format belongs to, so a change of
        // that format does not break this check.
        EXPECT_EQ(row.level->text(), ZevStarHelper::ZevLevelFormat(42).str());
        EXPECT_EQ(row.desp->text(), c.attack ? "09:30: you attacked Lu Bu" : "09:30: Lu Bu attacked you");
        ASSERT_TRUE(row.changeValueIcon);
        EXPECT_EQ(row.changeValueIcon->gameObject().activeSelf(), c.arrow);
        // Sprite and colour are checked in rank mode alone. Colour channels run from 0 to 1, hence
        // the factor of 255 and the tolerance of half a step: 134 and 194 for a win, 229 and 44
        // for a loss.
        if (c.arrow && c.isRank)
        {
            EXPECT_EQ(row.changeValueIcon->spriteName, c.arrowSprite);
            const ui::Color colour = row.changeValue->color;
            EXPECT_NEAR(colour.r * 255, c.win ? 134 : 229, 0.5);
            EXPECT_NEAR(colour.g * 255, c.win ? 194 : 44, 0.5);
        }
        // Point mode keeps the template's sprite and shows the direction by turning it, so the
        // angle is compared in place of the name.
        if (c.arrow && !c.isRank)
        {
            EXPECT_NEAR(row.changeValueIcon->transform().localEulerAngles().z, c.arrowTurn, 0.01);
        }
        ASSERT_TRUE(row.revengeObj && row.hurtObj);
        EXPECT_EQ(row.revengeObj->activeSelf(), c.revenge);
        EXPECT_EQ(row.hurtObj->activeSelf(), c.hurt);
        // Positions matter just for a visible button; a hidden one may stand anywhere.
        if (c.revenge)
        {
            EXPECT_EQ(row.revengeObj->transform().localPosition(), (Vector3{-108, c.revengeY, 0}));
        }
        if (c.hurt)
        {
            EXPECT_EQ(row.hurtObj->transform().localPosition(), (Vector3{-108, c.hurtY, 0}));
        }
        // The window is closed after each case, so that the next one opens from home with its own
        // parameters.
        window->OnCloseZevClick(Variant(Current()));
        ASSERT_TRUE(Settle());
    }
}

// The split is a static function on plain strings and needs no window, hence TEST without the
// fixture. The rows get both words from one localised text, here "Won_Lost".
TEST(FightRecordItemWords, TheWinAndLoseWordsSplitAtTheFirstUnderscoreAndAWholeTextIsTheWinWordAlone)
{
    using Words = std::array<std::string, 2>;
    EXPECT_EQ(ZevFightRecordItem::SplitResultWords("Won_Lost"), (Words{"Won", "Lost"}));
    EXPECT_EQ(ZevFightRecordItem::SplitResultWords("Won"), (Words{"Won", ""}));
    EXPECT_EQ(ZevFightRecordItem::SplitResultWords("_Lost"), (Words{"", "Lost"}));
    EXPECT_EQ(ZevFightRecordItem::SplitResultWords(""), (Words{"", ""}));
}

TEST_F(FightRecordWindowsTest, ARowsButtonOpensThatFightsDamageStatisticsAboveTheWindow)
{
    fightrecordZevUIManager* window = OpenRecords(RecordPars(true));
    ASSERT_TRUE(window);
    // The second row is fight 2, so its damage must read 1000 + 2 = 1002. Taking the first row
    // would not show whether the button passes on its own row's fight.
    Click(Rows(*window)[1]->onBtnZevClick);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_hurtinfo");
    // The record window stays on the stack below the statistics, so going back leads to it.
    EXPECT_EQ(Stack(), (Names{"ui_win_home", "ui_win_fightrecord"}));
    auto* stats = Window<hurtinfoZevUIManager>("ui_win_hurtinfo");
    ASSERT_TRUE(stats);
    ASSERT_EQ(stats->hurtRecords.Count(), 1u);
    EXPECT_EQ(stats->hurtRecords[0]->myHurts[0]->hurt, 1002);
}

TEST_F(FightRecordWindowsTest, TheModesActionBecomesBothDetailAndRevengeAndTwoParametersGiveNeither)
{
    std::vector<int64_t> seen;
    // One action is handed in and logs the id of the fight it gets, or -1 for none. Detail on row
    // 0 and revenge on row 1 must therefore log 1 and 2.
    fightrecordZevUIManager* window =
        OpenRecords(RecordPars(true, [&](Ref<ZevFightRecord> record) { seen.push_back(record ? record->id : -1); }));
    ASSERT_TRUE(window);
    auto rows = Rows(*window);
    Click(rows[0]->onDetailZevClick);
    Click(rows[1]->onRevengeBtnZevClick);
    EXPECT_EQ(seen, (std::vector<int64_t>{1, 2}));
    window->OnCloseZevClick(Variant(Current()));
    ASSERT_TRUE(Settle());

    seen.clear();
    window = OpenRecords(RecordPars(false));
    ASSERT_TRUE(window);
    // Without a third parameter the list has neither action, yet the rows keep their click
    // handlers.
    EXPECT_FALSE(window->recordList->OnDetailZevClick());
    EXPECT_FALSE(window->recordList->OnRevengeAction);
    rows = Rows(*window);
    // Pressing them must do nothing, neither crash on the empty action nor leave the window. Row 0
    // is a won fight, where revenge is not even on show.
    Click(rows[0]->onDetailZevClick);
    Click(rows[0]->onRevengeBtnZevClick);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_fightrecord");
}

TEST_F(FightRecordWindowsTest, TheClaimButtonIsOnOnlyForAnUnclaimedStepTheTeamReachesWithClaimsLeft)
{
    struct Case
    {
        bool received;
        int32_t needFight;
        int32_t leaveCount;
        bool on;
        const char* caption;
    };
    // For a team of 600, a step of exactly 600 can be claimed and 601 cannot. No claims left or an
    // earlier claim turns the button off as well, even though 500 is within reach.
    for (const Case& c : {Case{false, 600, 1, true, "Take"}, Case{false, 601, 1, false, "Locked"},
                          Case{false, 500, 0, false, "Locked"}, Case{true, 500, 1, false, "Taken"}})
    {
        SCOPED_TRACE(c.needFight);
        ZevFightRewardItem item;
        item.received = c.received;
        item.needFight = c.needFight;
        item.leaveCount = c.leaveCount;
        EXPECT_EQ(ZevFightRewardItemProp::Claimable(item, 600), c.on);
    }
    // The five strongest of six: 100 + 200 + 300 + 400 + 500 = 1500; the weakest 50 does not count.
    OwnGenerals({50, 100, 200, 300, 400, 500});
    // Handed over unsorted, with one step just above the team's 1500, one exactly on it, one taken
    // and one without claims left.
    CacheSteps({Step(1501, false), Step(1000, true), Step(1500, false), Step(800, false, 0)});
    fightrewardZevUIManager* page = ShowPage();
    ASSERT_TRUE(page);
    const auto rows = RewardRows(*page);
    ASSERT_EQ(rows.size(), 4u);
    Names order;
    // Joins title, caption and button state, so "1500:Take+" is a step that can be claimed and a
    // "-" marks a button that is off.
    for (ZevFightRewardItemProp* row : rows)
        order.push_back(row->lbTitle->text() + ":" + row->btnLabel->text() + (row->ZevCanClickBtn() ? "+" : "-"));
    // Unclaimed first, then by rising step.
    EXPECT_EQ(order, (Names{"800:Locked-", "1500:Take+", "1501:Locked-", "1000:Taken-"}));
    EXPECT_EQ(page->fightRewardList->ZevTopFight, 1500);
    // Claim returns true for these rows because they have a click wrapper. The refusal has to come
    // from the handler, which the empty request list proves.
    for (int32_t locked : {1501, 1000, 800})
        ASSERT_TRUE(Claim(*page, locked));
    EXPECT_TRUE(server->sent.empty()); // a button that is off claims nothing
}

TEST_F(FightRecordWindowsTest, AStepRowShowsItsRewardsAndItsClaimsLeftUnlessItsLimitIsUnlimited)
{
    // A single general of 2000 reaches all three steps, so strength plays no part in this test.
    OwnGenerals({2000});
    auto limited = Step(1000, false, 5);
    // The two limits stand on either side of the border: 99999999 is still shown as a number,
    // while 100000000 counts as unlimited and leaves the claims text empty.
    limited->totalCount = 99999999;
    auto second = MakeRef<ZevRewardItem>();
    second->itemName = Text("silver");
    second->count = 7;
    // A second reward, so this row must fill two cells where the others fill one.
    limited->rewardItemList.Add(second);
    auto unlimited = Step(1500, false);
    unlimited->totalCount = 100000000;
    auto taken = Step(500, true);
    CacheSteps({limited, unlimited, taken});
    fightrewardZevUIManager* page = ShowPage();
    ASSERT_TRUE(page);
    struct Case
    {
        int32_t needFight;
        const char* claims;
        std::size_t cells;
        const char* sprite;
        bool enabled;
    };
    const Case cases[] = {{1000, "5 of 99999999 left", 2, "ui_com_anniu1", true},
                          {1500, "", 1, "ui_com_anniu1", true},
                          {500, "1 of 1 left", 1, "", false}};
    const auto rows = RewardRows(*page);
    ASSERT_EQ(rows.size(), 3u);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.needFight);
        ZevFightRewardItemProp* row = nullptr;
        // The page puts the taken step last, so the rows are matched by their step instead of by
        // the order of the cases.
        for (ZevFightRewardItemProp* candidate : rows)
            if (candidate->ZevValue()->needFight == c.needFight)
                row = candidate;
        ASSERT_TRUE(row);
        EXPECT_EQ(row->lbTitle->text(), std::to_string(c.needFight));
        EXPECT_EQ(row->leaveCount->text(), c.claims);
        // A row has four cells whatever it holds. Those beyond its rewards are hidden, so with two
        // rewards the cells 0 and 1 show and 2 and 3 do not.
        ASSERT_EQ(row->cells.size(), 4u);
        for (std::size_t i = 0; i < row->cells.size(); ++i)
        {
            ASSERT_TRUE(row->cells[i]) << i;
            EXPECT_EQ(row->cells[i]->gameObject().activeSelf(), i < c.cells) << i;
        }
        EXPECT_EQ(row->spGetBtn->spriteName, c.sprite);
        // The button is disabled for the taken step, while both open ones can be pressed.
        EXPECT_EQ(row->btnGet->isEnabled(), c.enabled);
    }
}

TEST_F(FightRecordWindowsTest, ARefusedClaimRebindsItsRowAndToastsTheStatusText)
{
    OwnGenerals({2000});
    CacheSteps({Step(1000, false)});
    fightrewardZevUIManager* page = ShowPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Claim(*page, 1000));
    ASSERT_EQ(server->sent.size(), 1u);
    EXPECT_EQ(server->sent[0]->url.str(), "GetFightReward");
    // The step is named in the request by the strength it needs, not by its position in the list.
    EXPECT_EQ(static_cast<const ZevGetFightRewardReq*>(server->sent[0]->message.get())->fight, 1000);
    // Status 3 is a refusal, and its text is looked up as FightRewardStatus_3. The gold stays at
    // 100.
    Answer(3, 1000, 100);
    EXPECT_EQ(Toast(), "Your team is not strong enough");
    // None of the effects of a granted claim may follow: no gold report, no refresh of the centre
    // and no popup.
    EXPECT_TRUE(BridgeRecorder::CallsOf("give").empty());
    EXPECT_EQ(centreRefreshes, 0);
    EXPECT_FALSE(page->viewObj);
}

TEST_F(FightRecordWindowsTest, AGrantedClaimReportsGoldGainedRefreshesEverythingAndReusesItsPopup)
{
    JiangLiHooks::updateTopBar = [this] { ++topBarUpdates; };
    // Reaches both steps, so each can be claimed in turn.
    OwnGenerals({6000});
    CacheSteps({Step(1000, false), Step(5000, false)});
    fightrewardZevUIManager* page = ShowPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached[0], &page->gameObject());

    ASSERT_TRUE(Claim(*page, 1000));
    // The player had 100 gold, so the reply's 150 must be reported as a gain of 50.
    Answer(0, 1000, 150);
    // The popup is loaded over several frames after the reply, so the engine runs until it is
    // there.
    ASSERT_TRUE(engine.RunUntil([&] { return static_cast<bool>(page->viewObj); }, DefaultFrameBound));
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1u);
    // The report names the zone, the player, the gain, the reason with the step in it, and the new
    // total, in this order. The gain at index 5 and the total at index 7 are easy to mix up.
    ASSERT_EQ(gives[0].args.size(), 8u);
    EXPECT_EQ(gives[0].args[0].AsString(), "s3");
    EXPECT_EQ(gives[0].args[1].AsString(), "Luoyang");
    EXPECT_EQ(gives[0].args[3].AsString(), "p1");
    EXPECT_EQ(gives[0].args[5].AsInt(), 50);
    EXPECT_EQ(gives[0].args[6].AsString(), "FightReward_1000");
    EXPECT_EQ(gives[0].args[7].AsInt(), 150);
    EXPECT_EQ(topBarUpdates, 1);
    EXPECT_EQ(centreRefreshes, 1);
    // The list was reloaded: the claimed step goes below the open one.
    const auto rows = RewardRows(*page);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ZevValue()->needFight, 5000);
    EXPECT_EQ(rows[1]->btnLabel->text(), "Taken");
    // Kept as a plain pointer to compare with the popup after the second claim.
    GameObject* popup = page->viewObj.Get();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->transform().localPosition(), (Vector3{-113, 33, 0}));

    // No gold this time: nothing reported, the rest as before, in the same popup.
    ASSERT_TRUE(Claim(*page, 5000));
    // The gold is already 150 from the first claim, so the gain is 0 and the number of reports
    // stays at 1, while the top bar and centre refresh again.
    Answer(0, 5000, 150);
    StepFrames(3);
    EXPECT_EQ(BridgeRecorder::CallsOf("give").size(), 1u);
    EXPECT_EQ(topBarUpdates, 2);
    EXPECT_EQ(centreRefreshes, 2);
    // The same object must be shown again, at the same place, instead of a second popup over the
    // first.
    EXPECT_EQ(page->viewObj.Get(), popup);
    EXPECT_EQ(popup->transform().localPosition(), (Vector3{-113, 33, 0}));
}

TEST_F(FightRecordWindowsTest, ShowingThePageAgainReusesTheKeptPanelAndLoadsItsValues)
{
    CacheSteps({Step(1000, false)});
    fightrewardZevUIManager* page = ShowPage();
    ASSERT_TRUE(page);
    // Hides the panel without destroying it, as leaving the page would, so the handle in kept
    // stays valid.
    page->gameObject().SetActive(false);
    CacheSteps({Step(1000, false), Step(3000, false)}); // the next reply brings one step more
    fightrewardZevUIManager* again = ShowPage();
    EXPECT_EQ(again, page);
    ASSERT_EQ(cached.size(), 2u);
    // The callback runs on reuse too and gets the same panel, so an owner may store it each time.
    EXPECT_EQ(cached[1], cached[0]);
    EXPECT_TRUE(page->gameObject().activeSelf());
    // The second row shows that the kept panel reads the cache again and does not keep its old
    // list.
    EXPECT_EQ(RewardRows(*page).size(), 2u);
    // Goes through the refresh callback that ShowPage handed over, and one refresh is expected in
    // all.
    page->ZevUpdateValue();
    EXPECT_EQ(centreRefreshes, 1);
}
} // namespace zev::testing
