/*
 * Opens the legion packet and donation windows above "ui_win_a" and checks their texts, the
 * donations they send and how they take the replies. Each donation window gets the fixture's own
 * legion and self records, so a test can change a record and bind again, or see a reply written
 * back into it. A donation runs from ZevDonate to a "donate" request, then through Answer to a
 * warning and, once that is dismissed, to the callback that fills updates. The packet tests pass a
 * ready list of log records and need no request.
 */
#include "engine/base/log.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "legion/donate_zev_ui_manager.h"
#include "legion/legion_common.h"
#include "legion/legion_testing.h"
#include "legion/legionpacket_zev_ui_manager.h"
#include "legion/zevlegionpacketlog_item.h"
#include "legion/zevlegionpacketlog_list.h"
#include "protocol/messages/player_info.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
namespace
{
// One "key = text" line per entry; {0} and {1} take the arguments, so 2 and 5 give "2 of 5 taken".
// Keys without an entry, such as DonateStatus_1, are expected back as the bare key.
constexpr std::string_view Texts = "packagesender = From {0}\n"
                                   "pickedPacket = {0} of {1} taken\n"
                                   "LegionPacketTotalGold = {0} gold in all\n"
                                   "LegionDonate = +{0} contribution\n"
                                   "LegionExp = +{0} legion experience\n"
                                   "Donate_Silver = {0} silver paid\n"
                                   "Donate_Gold = {0} gold paid\n";

/// The packet and donation windows opened above a stand-in of the legion window ("ui_win_a" over home).
class LegionPacketDonateTest : public LegionTest
{
protected:
    void SetUp() override
    {
        // Opened for real here; the member page's tests read their parameters from a stand-in instead.
        for (const char* name : {"ui_win_legionpacket", "ui_item_legionpacketlog", "ui_win_donate"})
        {
            // Both additions must come before the base SetUp, which loads extraMapping into the
            // asset manager once; a later addition would not reach it.
            extraMapping += std::string(name) + ",Sources/Product/UI/Legion/" + name + ".prefab\r\n";
            extraOwn.emplace_back(name);
        }
        LegionTest::SetUp();
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(Texts.begin(), Texts.end()); });
        // The source has to be set first, as it supplies the bytes loaded here; it returns Texts
        // whatever name it is asked for.
        Localization::instance()->LoadLanguage(Text("en"));
        controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr);
        Settle();
    }
    void TearDown() override
    {
        // The source is static state, so it is removed before another fixture sets up.
        Localization::SetLanguageSource({});
        LegionTest::TearDown();
    }

    std::string Top() const { return controller->currentWindow.str(); }
    static std::string LabelText(const Handle<ui::Label>& label) { return label ? label->text() : std::string("-"); }

    static Ref<ZevLegionPacketLog> Log(const char* name, int32_t gold)
    {
        auto log = MakeRef<ZevLegionPacketLog>();
        log->nickName = Text(name);
        log->gold = gold;
        return log;
    }

    // The parameters go by position: sender, gold, shares taken, shares in all, log records, total
    // gold. The counts are fixed, so they stay "2 of 5 taken" however many records are passed.
    legionpacketZevUIManager* OpenPacket(List<Ref<ZevLegionPacketLog>> logs)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(std::string("Guan")));
        pars.Add(Variant(int32_t{30}));
        pars.Add(Variant(int32_t{2}));
        pars.Add(Variant(int32_t{5}));
        pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevLegionPacketLog>>>(std::move(logs))));
        pars.Add(Variant(int32_t{120}));
        return Open<legionpacketZevUIManager>("ui_win_legionpacket", pars);
    }

    // Three donation kinds, each with a cost, a contribution and an experience gain. The numbers
    // all differ, so a label bound to the wrong field shows up, as 10 against 11 for the first
    // kind.
    Ref<ZevLegionInfo> legion = []
    {
        auto l = MakeRef<ZevLegionInfo>();
        l->id = 7;
        l->donate1SilverCount = 1000;
        l->donate1Val = 10;
        l->donate1Exp = 11;
        l->donate2SilverCount = 5000;
        l->donate2Val = 60;
        l->donate2Exp = 61;
        l->donate3GoldCount = 50;
        l->donate3Val = 100;
        l->donate3Exp = 101;
        return l;
    }();
    Ref<ZevSelfInfo> self = []
    {
        auto s = MakeRef<ZevSelfInfo>();
        s->enableDonate = true;
        return s;
    }();
    struct Update
    {
        Ref<ZevLegionInfo> legion;
        Ref<ZevSelfInfo> self;
        Ref<ZevLegionMember> member;
    };
    std::vector<Update> updates;

    // Hands over the shared records rather than copies. The callback captures this fixture and
    // appends its arguments to updates, in call order.
    donateZevUIManager* OpenDonate()
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(legion));
        pars.Add(Variant::Shared(self));
        pars.Add(legion::FunctionPar(donateZevUIManager::UpdateAction(
            [this](const Ref<ZevLegionInfo>& l, const Ref<ZevSelfInfo>& s, const Ref<ZevLegionMember>& m) {
                updates.push_back({l, s, m});
            })));
        return Open<donateZevUIManager>("ui_win_donate", pars);
    }

    static std::string ButtonSprite(const Handle<GameObject>& button)
    {
        const auto* sprite = button ? button->GetComponentInChildren<ui::Sprite>(true) : nullptr;
        return sprite ? sprite->spriteName : std::string();
    }
};

TEST_F(LegionPacketDonateTest, ThePacketShowsSenderSharesAndTotalAndBandsTheOddRows)
{
    List<Ref<ZevLegionPacketLog>> logs = List<Ref<ZevLegionPacketLog>>::New();
    for (int32_t i = 0; i < 6; ++i)
        logs.Add(Log(("m" + std::to_string(i)).c_str(), 10 + i));
    auto* window = OpenPacket(logs);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(LabelText(window->nickName), "From Guan");
    EXPECT_EQ(LabelText(window->gold), "30");
    EXPECT_EQ(LabelText(window->count), "2 of 5 taken");
    EXPECT_EQ(LabelText(window->totalGold), "120 gold in all");
    ASSERT_TRUE(window->logList);
    const auto rows = window->logList->ZevItems();
    ASSERT_EQ(rows.size(), 6u);
    // The order of ZevItems is not relied on: each expectation comes from the row's Index. Row 4
    // must read m4 and 14, and rows 1, 3 and 5 show fengge.
    for (const Handle<GameObject>& row : rows)
    {
        const auto* item = row->GetComponent<ZevlegionpacketlogItem>();
        ASSERT_NE(item, nullptr);
        ASSERT_GE(item->Index, 0);
        SCOPED_TRACE(item->Index);
        EXPECT_EQ(LabelText(item->nickName), "m" + std::to_string(item->Index));
        EXPECT_EQ(LabelText(item->count), std::to_string(10 + item->Index));
        EXPECT_EQ(item->fengge->activeSelf(), item->Index % 2 == 1);
    }
    window->OnSureBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(Top(), "ui_win_a");
}

TEST_F(LegionPacketDonateTest, AnEmptyPacketLogShowsNoRowsButTheCounts)
{
    auto* window = OpenPacket(List<Ref<ZevLegionPacketLog>>::New());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->logList->ZevItems().empty());
    EXPECT_EQ(LabelText(window->count), "2 of 5 taken");
}

TEST_F(LegionPacketDonateTest, ALogRowFindsItsPlaceByIdentity)
{
    ZevlegionpacketlogList* list = nullptr;
    List<Ref<ZevLegionPacketLog>> logs = List<Ref<ZevLegionPacketLog>>::New();
    logs.Add(Log("a", 1));
    logs.Add(Log("a", 1)); // equal fields, another record
    auto* window = OpenPacket(logs);
    ASSERT_NE(window, nullptr);
    list = window->logList.Get();
    ASSERT_NE(list, nullptr);
    GameObject& row = engine.CreateObject("row");
    auto& item = row.AddComponent<ZevlegionpacketlogItem>();
    // A lookup by field values would stop at record 0, since both are "a" with 1 gold; the
    // expected 1 needs a comparison of the records themselves.
    list->ZevBindValue(logs[1], row);
    EXPECT_EQ(item.Index, 1);
    // The same values again, but this record is not in the list, so Index becomes -1.
    list->ZevBindValue(Log("a", 1), row);
    EXPECT_EQ(item.Index, -1);
}

TEST_F(LegionPacketDonateTest, TheDonationShowsEachKindAndGreysButtonsThatStillAnswer)
{
    self->hasDonate = true;
    auto* window = OpenDonate();
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> texts = {"+10 contribution",  "+11 legion experience",  "1000",
                                            "+60 contribution",  "+61 legion experience",  "5000",
                                            "+100 contribution", "+101 legion experience", "50"};
    // Labels come in threes per kind: contribution, experience, cost. So labels[5] is the second
    // kind's cost, 5000.
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(LabelText(window->labels[i]), texts[i]) << i;
    // Grey is only the sprite. The collider stays enabled, so a click still gets through and can
    // be answered with the reason for the refusal.
    for (const Handle<GameObject>& button : window->buttons)
    {
        EXPECT_EQ(ButtonSprite(button), "ui_com_anniu2");
        const auto* collider = button ? button->GetComponent<ui::BoxCollider>() : nullptr;
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->enabled());
    }
    self->hasDonate = false;
    window->ZevBindValue();
    EXPECT_EQ(ButtonSprite(window->buttons[0]), "ui_com_anniu1");
}

TEST_F(LegionPacketDonateTest, DonatingChecksRightsThenTheDayThenTheMoney)
{
    struct Case
    {
        const char* what;
        bool enable, has;
        int64_t silver;
        int32_t gold, type;
        std::vector<std::string> toasts, alerts;
        bool sent;
        const char* purchase; // the window the purchase offer opens
    };
    // The first case fails every check and still expects only DonateStatus_2, which fixes the
    // order. The second has plenty of money, so hasDonate alone stops it. Exactly 1000 silver pays
    // for the first kind, while 1000 of 5000 silver and 49 of 50 gold fall short and bring a
    // purchase offer.
    const Case cases[] = {
        {"no rights, whatever else", false, true, 0, 0, 0, {"DonateStatus_2"}, {}, false, nullptr},
        {"donated today", true, true, 99999, 999, 0, {"DonateStatus_1"}, {}, false, nullptr},
        {"silver for the first", true, false, 1000, 0, 0, {}, {}, true, nullptr},
        {"silver short of the second", true, false, 1000, 0, 1, {}, {"BuyTitle/buy_silver"}, false, "ui_win_buysilver"},
        {"gold short, silver plenty", true, false, 99999, 49, 2, {}, {"BuyTitle/buy_gold"}, false, "ui_win_pay"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        self->enableDonate = c.enable;
        self->hasDonate = c.has;
        Player().silver = c.silver;
        Player().gold = c.gold;
        auto* window = OpenDonate();
        ASSERT_NE(window, nullptr);
        // Cleared after the window has opened, so that what is compared below comes from ZevDonate
        // alone.
        toasts.clear();
        alerts.clear();
        requested.clear();
        window->ZevDonate(c.type);
        EXPECT_EQ(toasts, c.toasts);
        EXPECT_EQ(alerts, c.alerts);
        const auto* sent = Request<ZevDonateReq>("donate");
        EXPECT_EQ(sent != nullptr, c.sent);
        if (sent)
        {
            EXPECT_EQ(sent->donateType, c.type);
            EXPECT_EQ(sent->armyId, 7);
            EXPECT_EQ(sent->playerId, "p5");
            // The request is ended here because the cases after this one expect Request to find no
            // donation.
            server->Fail("donate", "dropped");
            StepFrames(2);
        }
        if (c.purchase)
        {
            // The purchase windows open with the others hidden and are not in the test packs: the window
            // manager's report of the missing template names the window asked for.
            std::vector<std::string> opened;
            const int sink = AddLogSink(
                [&opened](LogType, std::string_view line)
                {
                    if (line.find("the window template") != std::string_view::npos)
                        opened.emplace_back(line);
                });
            // Confirms the purchase offer. The slot is emptied before the call, so a later case
            // cannot run this callback again.
            std::exchange(lastSure, {})();
            Settle();
            // The sink holds a reference to opened, so it must go before opened leaves scope.
            RemoveLogSink(sink);
            EXPECT_EQ(opened, std::vector<std::string>{std::string("UIController: the window template ") + c.purchase +
                                                       " is missing"});
        }
        window->OnCloseBtnZevClick(Variant());
        Settle();
        ASSERT_EQ(Top(), "ui_win_a");
    }
}

TEST_F(LegionPacketDonateTest, DonationRepliesUpdateTheLegionWindowByStatus)
{
    Player().silver = 99999;
    struct Case
    {
        int32_t status;
        bool records;
        std::vector<std::string> warnings;
        bool updated;
    };
    // Status and records act separately. Status 0 without records shows the success text but makes
    // no update; status 2 merges its records and makes none either; status 1 makes one even though
    // its records are null.
    const Case cases[] = {
        {0, true, {"tip/1000 silver paid\n+10 contribution\n+11 legion experience"}, true},
        {0, false, {"tip/1000 silver paid\n+10 contribution\n+11 legion experience"}, false},
        {2, true, {"tip/DonateStatus_2"}, false},
        {1, false, {"tip/DonateStatus_1"}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.status << (c.records ? " with records" : " without"));
        updates.clear();
        // The previous reply was written into these records. With hasDonate still true, ZevDonate
        // would stop at DonateStatus_1 and send nothing.
        self->hasDonate = false;
        legion->currentExp = 0;
        auto* window = OpenDonate();
        ASSERT_NE(window, nullptr);
        window->ZevDonate(0);
        auto reply = MakeRef<ZevDonateResp>();
        reply->status = c.status;
        if (c.records)
        {
            // A copy, so that setting 11 on it leaves the window's record at 0 until the reply is
            // handled.
            reply->legionInfo = MakeRef<ZevLegionInfo>(*legion);
            reply->legionInfo->currentExp = 11;
            reply->selfInfo = MakeRef<ZevSelfInfo>();
            reply->selfInfo->enableDonate = true;
            reply->selfInfo->hasDonate = true;
            reply->member = MakeRef<ZevLegionMember>();
            reply->member->playerId = Text("p5");
        }
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->playerId = Text("p5");
        // 99999 less the 1000 silver that the first kind costs.
        reply->playerInfo->silver = 98999;
        Answer("donate", reply);
        // The window's records, the legion window's own, take the new values before the dialog is dismissed.
        EXPECT_EQ(legion->currentExp, c.records ? 11 : 0);
        EXPECT_EQ(self->hasDonate, c.records);
        EXPECT_EQ(TakeWarnings(), c.warnings);
        ASSERT_TRUE(lastWarningSure);
        std::exchange(lastWarningSure, {})();
        ASSERT_EQ(updates.size(), c.updated ? 1u : 0u);
        if (c.updated)
        {
            // The callback passes on the reply's own objects; for status 1 both sides are null.
            EXPECT_EQ(updates[0].legion, reply->legionInfo);
            EXPECT_EQ(updates[0].member, reply->member);
        }
        // Only the success path with all records replaces the cached player.
        EXPECT_EQ(Player().silver, c.status == 0 && c.records ? 98999 : 99999);
        // The first case leaves 98999 behind, while the later ones expect 99999.
        Player().silver = 99999;
        window->OnCloseBtnZevClick(Variant());
        Settle();
    }
}
} // namespace
} // namespace zev::testing
