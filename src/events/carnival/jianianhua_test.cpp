// The carnival hub and its panels on the shipped templates, with a scripted server.

#include "api/zev_http_wrapper.h"
#include "boot/scene_hooks.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/crypto/base64.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "events/carnival/bulletin_board_ui_manager.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/carnival/dui_huan_item_reward_prop.h"
#include "events/carnival/duihuan_zev_ui_manager.h"
#include "events/carnival/jia_nian_hua_accumulation.h"
#include "events/carnival/jia_nian_hua_purchase.h"
#include "events/carnival/jianianhua_lua_ui.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"
#include "events/carnival/qianggou_zev_ui_manager.h"
#include "events/carnival/task_activity_zev_ui_manager.h"
#include "events/carnival/xiaofeirank_zev_ui_manager.h"
#include "events/events_install.h"
#include "events/events_testing.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/recharge.h"
#include "ui/lua_pb_info.h"
#include "ui/script_view.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

namespace zev::testing
{
namespace
{
Ref<LeftSingledata> Activity(int32_t id, int32_t type, int64_t endTime = 90061000, bool hidden = false)
{
    auto record = MakeRef<LeftSingledata>();
    record->activityID = id;
    record->activityType = type;
    record->endTime = endTime;
    record->activityTitle = Text("title" + std::to_string(id));
    record->activityContent = Text("content" + std::to_string(id));
    record->activityIntro = Text("intro" + std::to_string(id));
    record->isNotShow = hidden;
    return record;
}

Ref<FirstSingleActivity> Goal(int32_t giftId, int32_t status)
{
    auto row = MakeRef<FirstSingleActivity>();
    row->giftID = giftId;
    row->ReceivedStatus = status;
    row->activityTarget = Text("target");
    row->rewardItemList.Add(EventsPart::Reward("money_gold", 10 * giftId));
    return row;
}

Ref<FirstActivity> Goals(int32_t id, std::vector<std::pair<int32_t, int32_t>> rows)
{
    auto activity = MakeRef<FirstActivity>();
    activity->activityID = id;
    for (const auto& [gift, status] : rows)
        activity->firstsinglelist.Add(Goal(gift, status));
    return activity;
}

Ref<FifthSingleActivity> Task(int32_t status, int32_t type, int32_t sub, int32_t have = 1, int32_t need = 1)
{
    auto task = MakeRef<FifthSingleActivity>();
    task->ReceivedStatus = status;
    task->taskType = type;
    task->subTaskType = sub;
    task->havaCount = have;
    task->needCount = need;
    return task;
}

std::string Loc(const char* key)
{
    return Localization::Localize(Text(key)).str();
}

std::string LabelText(const Handle<ui::Label>& label)
{
    return label ? std::string(label->text()) : std::string("<none>");
}

// A script view that records its calls.
struct StandInView final : ScriptView
{
    std::vector<std::string> functions;
    std::vector<std::string>* calls;
    std::vector<std::vector<uint8_t>>* payloads;
    StandInView(std::vector<std::string> f, std::vector<std::string>* c, std::vector<std::vector<uint8_t>>* p)
        : functions(std::move(f)), calls(c), payloads(p)
    {
    }
    [[nodiscard]] bool Has(std::string_view function) const override
    {
        for (const auto& f : functions)
            if (f == function)
                return true;
        return false;
    }
    Variant Call(std::string_view function, const VariantList& args) override
    {
        calls->emplace_back(function);
        if (function == "LoadValue" && !args.empty())
            if (auto info = args[0].AsShared<Client::Library::LuaPbInfo>(); info && info->Bytes)
                payloads->push_back(*info->Bytes);
        return {};
    }
    void CallInitShow(const List<Variant>&, std::function<void()> onFinished) override
    {
        if (onFinished)
            onFinished();
    }
    void Dispose() override { calls->emplace_back("Dispose"); }
};
} // namespace

class CarnivalTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        std::string mapping = "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n"
                              "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n";
        for (const char* name : Own())
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            for (const char* own : Own())
                if (name.str() == own)
                    return name;
            if (name == "ui_win_home")
                return name;
            requested.push_back(name.str());
            return Text("");
        };
        Player().gold = 500;
        Player().silver = 1000;
        JiaNianHuaState::Clear();
    }

    void TearDown() override
    {
        ScriptViewHost::loadObject = nullptr;
        JiaNianHuaState::Clear();
        EventsTest::TearDown();
    }

    static std::vector<const char*> Own()
    {
        return {"ui_win_jianianhua",     "ui_item_jianianhua",  "ui_win_jianianhuarule", "ui_win_daychongzhi",
                "ui_win_dayxiaofei",     "ui_win_leijixiaofei", "ui_win_leijichongzhi",  "ui_win_leijidenglu",
                "ui_win_lianxuchongzhi", "ui_win_xiaofeirank",  "ui_win_zhanlirank",     "ui_win_leijiduihuan",
                "ui_win_xianshi",        "ui_win_dayxianshi",   "ui_win_dayqianggou",    "ui_win_activity4",
                "ui_item_daychongzhi",   "ui_item_xiaofeirank", "ui_item_duihuan",       "ui_item_allshop",
                "ui_item_welfarereward", "ui_win_qianggou",     "ui_win_duihuan",        "ui_win_BulletinBoard"};
    }

    /// A reply with these activities and right-side records for the typed panels.
    static Ref<TotalDataResp> Reply(const std::vector<Ref<LeftSingledata>>& records)
    {
        auto reply = MakeRef<TotalDataResp>();
        reply->leftdata = MakeRef<LeftData>();
        reply->rightdata = MakeRef<RightData>();
        for (const auto& record : records)
        {
            reply->leftdata->leftsingledata.Add(record);
            const int32_t t = record->activityType;
            const int32_t id = record->activityID;
            if ((t >= 1 && t <= 3) || (t >= 6 && t <= 8))
                reply->rightdata->firstactivitylist.Add(Goals(id, {{1, 0}}));
            else if (t == 9 || t == 10 || t == 20 || t == 21)
            {
                auto ranking = MakeRef<SecondActivity>();
                ranking->activityID = id;
                reply->rightdata->secondactivitylist.Add(ranking);
            }
            else if (t == 13 || t == 11)
            {
                auto exchange = MakeRef<ThirdActivity>();
                exchange->activityID = id;
                reply->rightdata->thirdactivitylist.Add(exchange);
            }
            else if ((t >= 14 && t <= 16) || t == 17)
            {
                auto offers = MakeRef<FourthActivity>();
                offers->activityID = id;
                reply->rightdata->fourthactivitylist.Add(offers);
            }
            else if (t == 22)
            {
                auto bulletin = MakeRef<SixthActivity>();
                bulletin->activityID = id;
                reply->rightdata->sixthActivity.Add(bulletin);
            }
            else if (t == 18 || t == 19)
            {
                auto tasks = MakeRef<FifthActivity>();
                tasks->activityID = id;
                reply->rightdata->fifthSingleActivity.Add(tasks);
            }
        }
        return reply;
    }

    jianianhuaZevUIManager* Open(const Ref<TotalDataResp>& reply, std::optional<int32_t> type = std::nullopt)
    {
        auto pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(reply));
        if (type)
            pars.Add(Variant(*type));
        controller->ChangeWindow(Current(), Text("ui_win_jianianhua"), pars, false, nullptr);
        Settle();
        StepFrames(3);
        return Window<jianianhuaZevUIManager>("ui_win_jianianhua");
    }

    void Select(jianianhuaZevUIManager& hub, const Ref<LeftSingledata>& record)
    {
        hub.OnJiaNianHuaItemZevClick(record);
        Settle();
        StepFrames(3);
    }

    template <class T> void Answer(const std::string& url, Ref<T> reply)
    {
        server->Reply(url, std::move(reply));
        StepFrames(3);
    }
};

TEST(JiaNianHuaPanelBase, CompleteZeroAndScriptNames)
{
    for (const auto& [num, text] : std::vector<std::pair<int64_t, std::string>>{{0, "00"}, {9, "09"}, {10, "10"}})
        EXPECT_EQ(JiaNianHuaUIBase::CompleteZero(num), text) << num;
    for (const auto& [object, script, type] :
         std::vector<std::tuple<std::string, std::string, int32_t>>{{"ui_win_activity23", "activity23", 23},
                                                                    {"ui_win_activity4", "activity4", 4},
                                                                    {"ui_win_activity", "activity", 0},
                                                                    {"ui_win_activityx", "activityx", 0}})
    {
        EXPECT_EQ(JiaNianHuaLuaUI::ScriptNameOf(object), script);
        EXPECT_EQ(JiaNianHuaLuaUI::TypeOf(script), type) << script;
    }
}

TEST(JiaNianHuaRecords, LookUpsGiveTheFirstMatchOrNone)
{
    auto data = MakeRef<LeftData>();
    const auto a = Activity(5, 6), b = Activity(5, 7), c = Activity(8, 6);
    for (const auto& r : {a, b, c})
        data->leftsingledata.Add(r);
    EXPECT_EQ(LeftDataFind::FindLeftSingledataId(data, 5), a);
    EXPECT_EQ(LeftDataFind::FindLeftSingledataType(data, 6), a);
    EXPECT_EQ(LeftDataFind::FindLeftSingledataType(data, 7), b);
    EXPECT_FALSE(LeftDataFind::FindLeftSingledataId(data, 9));
    EXPECT_FALSE(LeftDataFind::FindLeftSingledataType(data, 30));
}

TEST_F(CarnivalTest, EachTypeOpensItsPanelClassAndTemplateAndPairedTypesShareOneObject)
{
    const std::vector<std::pair<int32_t, std::string>> table = {
        {1, "ui_win_daychongzhi"},    {2, "ui_win_dayxiaofei"},    {3, "ui_win_leijixiaofei"},
        {6, "ui_win_leijichongzhi"},  {7, "ui_win_leijidenglu"},   {8, "ui_win_lianxuchongzhi"},
        {9, "ui_win_xiaofeirank"},    {21, "ui_win_xiaofeirank"},  {10, "ui_win_zhanlirank"},
        {20, "ui_win_zhanlirank"},    {13, "ui_win_leijiduihuan"}, {14, "ui_win_xianshi"},
        {15, "ui_win_dayxianshi"},    {16, "ui_win_dayqianggou"},  {18, "ui_win_leijixiaofei"},
        {19, "ui_win_leijixiaofei"},  {11, "ui_win_duihuan"},      {17, "ui_win_qianggou"},
        {22, "ui_win_BulletinBoard"}, {4, "ui_win_activity4"}};
    std::vector<Ref<LeftSingledata>> records;
    for (size_t i = 0; i < table.size(); ++i)
        records.push_back(Activity(static_cast<int32_t>(100 + i), table[i].first));
    jianianhuaZevUIManager* hub = Open(Reply(records));
    ASSERT_TRUE(hub);
    std::map<int32_t, GameObject*> objects;
    for (size_t i = 0; i < table.size(); ++i)
    {
        const auto& [type, templateName] = table[i];
        Select(*hub, records[i]);
        while (server->Open("getSigleActivity"))
            Answer("getSigleActivity", MakeRef<SigleActivityResp>());
        GameObject* shown = hub->currentObj.Get();
        ASSERT_TRUE(shown) << type;
        EXPECT_EQ(shown->name, templateName) << type;
        const TypeInfo* panelType = TypeRegistry::FindType(jianianhuaZevUIManager::PanelClassOf(type));
        ASSERT_TRUE(panelType) << type;
        bool has = false;
        for (Component* component : shown->Components())
            has = has || std::type_index(typeid(*component)) == panelType->type;
        EXPECT_TRUE(has) << type;
        objects[type] = shown;
        // Exactly one panel shows.
        int active = 0;
        for (Transform* child : hub->window->transform().children())
            active += child->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(active, 1) << type;
    }
    EXPECT_EQ(objects[9], objects[21]);
    EXPECT_EQ(objects[10], objects[20]);
    EXPECT_EQ(objects[18], objects[19]);
    EXPECT_NE(objects[1], objects[2]);
    for (const int32_t type : {4, 5, 12, 0, 30})
        EXPECT_STREQ(jianianhuaZevUIManager::PanelClassOf(type), "JiaNianHuaLuaUI") << type;
}

TEST_F(CarnivalTest, ATypeNoRecordHasOpensTheHubWithNoPanelAndAnEmptyReplyReturnsWithTheToast)
{
    auto empty = MakeRef<TotalDataResp>();
    empty->leftdata = MakeRef<LeftData>();
    controller->ChangeWindow(Current(), Text("ui_win_jianianhua"), UIManager::Pars::New(), false, nullptr);
    Settle();
    StepFrames(3);
    ASSERT_TRUE(server->Open("getActivityList"));
    Answer("getActivityList", empty);
    Settle();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), Loc("jianianhua_notopen"));
    EXPECT_EQ(JiaNianHuaState::totaldataresp, nullptr);

    jianianhuaZevUIManager* hub = Open(Reply({Activity(1, 6)}), 14);
    ASSERT_TRUE(hub);
    EXPECT_FALSE(hub->currentObj);
    EXPECT_FALSE(hub->curLeftSingledata);
}

TEST_F(CarnivalTest, RedDotsFollowOnlyGoalAndTaskActivitiesWithAClaimableRow)
{
    auto reply = Reply({Activity(1, 6), Activity(2, 18), Activity(3, 14), Activity(4, 7)});
    reply->rightdata->firstactivitylist[0]->firstsinglelist.Add(Goal(2, 1));
    reply->rightdata->fifthSingleActivity[0]->fifthSinglelist.Add(Task(1, 1, 1));
    auto offers = reply->rightdata->fourthactivitylist[0];
    // Right data without a left record is skipped.
    reply->rightdata->firstactivitylist.Add(Goals(77, {{1, 1}}));
    jianianhuaZevUIManager::addJiaNianHuaList(reply);
    std::vector<bool> flags;
    for (const auto& left : reply->leftdata->leftsingledata)
        flags.push_back(left->IsGet);
    EXPECT_EQ(flags, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(facade->PlayerFields().ZevJiaNianHuaHint);
    reply->rightdata->firstactivitylist[0]->firstsinglelist[1]->ReceivedStatus = 2;
    reply->rightdata->fifthSingleActivity[0]->fifthSinglelist[0]->ReceivedStatus = 2;
    jianianhuaZevUIManager::addJiaNianHuaList(reply);
    EXPECT_FALSE(facade->PlayerFields().ZevJiaNianHuaHint);
}

TEST_F(CarnivalTest, CountdownsLowerEveryRecordAndShowDaysAndTime)
{
    const auto last = Activity(4, 1, 59999), first = Activity(1, 6, 90061000), hidden = Activity(2, 7, 1500, true),
               caishen = Activity(3, 20, 5000);
    jianianhuaZevUIManager* hub = Open(Reply({last, first, hidden, caishen}));
    ASSERT_TRUE(hub);
    EXPECT_EQ(LabelText(hub->dayLabel), "0");
    EXPECT_EQ(LabelText(hub->time), "00:00:59");
    Select(*hub, first);
    EXPECT_EQ(LabelText(hub->dayLabel), "1");
    EXPECT_EQ(LabelText(hub->time), "01:01:01");
    engine.Step(1.0F);
    EXPECT_EQ(first->endTime, 90060000);
    EXPECT_EQ(hidden->endTime, 500);
    EXPECT_EQ(LabelText(hub->time), "01:01:00");
    engine.Step(1.0F);
    EXPECT_EQ(hidden->endTime, 0);
    engine.Step(1.0F);
    EXPECT_EQ(hidden->endTime, 0);

    Select(*hub, caishen);
    EXPECT_EQ(LabelText(hub->time), Loc("caishen_end"));
    EXPECT_EQ(LabelText(hub->dayLabel), "");
}

TEST_F(CarnivalTest, ACurrencyChangeRefetchesAndReselectsButAnUnchangedSnapshotSendsNothing)
{
    jianianhuaZevUIManager* hub = Open(Reply({Activity(1, 6), Activity(2, 7)}), 7);
    ASSERT_TRUE(hub);
    const int before = server->Count("getActivityList");
    jianianhuaZevUIManager::UpdateAll();
    EXPECT_EQ(server->Count("getActivityList"), before);
    Player().gold = 400;
    jianianhuaZevUIManager::UpdateAll();
    ASSERT_EQ(server->Count("getActivityList"), before + 1);
    auto fresh = Reply({Activity(1, 6), Activity(2, 7)});
    Answer("getActivityList", fresh);
    Settle();
    EXPECT_EQ(hub->curLeftSingledata, fresh->leftdata->leftsingledata[1]);
    EXPECT_EQ(JiaNianHuaState::playInfo_gold, 400);
}

TEST_F(CarnivalTest, TheLogoutResetForgetsTheStoredReplyTheSnapshotAndThePanelsRecords)
{
    auto reply = Reply({Activity(1, 6), Activity(2, 7)});
    reply->rightdata->firstactivitylist[0] = Goals(1, {{3, 1}});
    ASSERT_TRUE(Open(reply, 6));
    JiaNianHuaState::isSocket = true;
    JiaNianHuaData::current = reply->rightdata;
    ASSERT_TRUE(jianianhuaZevUIManager::jianianhuaList);
    ASSERT_FALSE(JiaNianHuaState::Total().leftdata == nullptr);
    ASSERT_TRUE(JiaNianHuaState::leijichongzhiItems);
    ASSERT_EQ(JiaNianHuaState::playInfo_gold, 500);

    InstallEventsHooks();
    ASSERT_TRUE(SceneHooks::clearEvents);
    SceneHooks::clearEvents();
    // The next player's carnival starts from nothing of this one's.
    EXPECT_TRUE(JiaNianHuaState::Total().leftdata == nullptr);
    EXPECT_FALSE(JiaNianHuaState::leijichongzhiItems);
    EXPECT_FALSE(JiaNianHuaState::isSocket);
    EXPECT_EQ(JiaNianHuaState::activityType, 0);
    EXPECT_EQ(JiaNianHuaState::playInfo_gold, 0);
    EXPECT_EQ(JiaNianHuaState::playInfo_silver, 0);
    EXPECT_FALSE(JiaNianHuaData::current);
    EXPECT_FALSE(jianianhuaZevUIManager::jianianhuaList);
}

TEST_F(CarnivalTest, AnAccumulationClaimSortsWritesTheStatusAndTakesTheSnapshotFirst)
{
    auto reply = Reply({Activity(1, 6)});
    auto goals = Goals(1, {{3, 2}, {2, 0}, {4, 1}, {1, 1}});
    reply->rightdata->firstactivitylist[0] = goals;
    jianianhuaZevUIManager* hub = Open(reply);
    ASSERT_TRUE(hub);
    auto* panel = hub->leijichongzhiObj ? hub->leijichongzhiObj->GetComponent<leijichongzhiZevUIManager>() : nullptr;
    ASSERT_TRUE(panel);
    auto order = [&]
    {
        std::vector<int32_t> ids;
        for (const auto& row : panel->itemList->ZevData())
            ids.push_back(row->giftID);
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 4, 2, 3}));
    EXPECT_TRUE(reply->leftdata->leftsingledata[0]->IsGet);

    for (const bool success : {true, false})
    {
        const Ref<FirstSingleActivity> row = goals->FindFirstSingleActivity(success ? 1 : 4);
        panel->OnGetBtnClick(row);
        const auto* request = Request<rightActivityClickReq>("GetNewAccPayGift");
        ASSERT_TRUE(request);
        EXPECT_EQ(request->giftID, row->giftID);
        EXPECT_EQ(request->activityID, 1);
        auto answer = MakeRef<ZevGetHuoDongGiftResp>();
        answer->success = success;
        answer->gift = MakeRef<ZevHuoDongGift>();
        answer->gift->ReceivedStatus = 2;
        auto player = MakeRef<ZevPlayerInfo>();
        player->gold = success ? 600 : 700;
        player->silver = 1000;
        answer->playerInfo = player;
        const size_t shownBefore = received.size();
        Answer("GetNewAccPayGift", answer);
        EXPECT_EQ(row->ReceivedStatus, 2);
        EXPECT_EQ(JiaNianHuaState::playInfo_gold, player->gold);
        EXPECT_EQ(received.size(), shownBefore + (success ? 1 : 0));
        if (!success)
        {
            ASSERT_FALSE(toasts.empty());
            EXPECT_EQ(toasts.back(), Loc("jianianhua_notget"));
        }
        EXPECT_TRUE(JiaNianHuaState::isSocket);
    }
    EXPECT_EQ(order(), (std::vector<int32_t>{2, 1, 3, 4}));
    EXPECT_FALSE(reply->leftdata->leftsingledata[0]->IsGet);
    // The claim's own currency change sends no refetch.
    const int before = server->Count("getActivityList");
    jianianhuaZevUIManager::UpdateAll();
    EXPECT_EQ(server->Count("getActivityList"), before);

    // A reply without its gift changes no row.
    const Ref<FirstSingleActivity> open = goals->FindFirstSingleActivity(2);
    open->ReceivedStatus = 1;
    panel->OnGetBtnClick(open);
    auto bare = MakeRef<ZevGetHuoDongGiftResp>();
    bare->success = true;
    Answer("GetNewAccPayGift", bare);
    EXPECT_EQ(open->ReceivedStatus, 1);
}

TEST_F(CarnivalTest, ShortListsStopTheirCellsDragging)
{
    for (const auto& [rows, threshold, slider] :
         std::vector<std::tuple<int, std::size_t, bool>>{{2, 2, false}, {3, 2, true}, {5, 5, false}, {6, 5, true}})
    {
        auto list = List<Ref<FirstSingleActivity>>::New();
        for (int i = 0; i < rows; ++i)
            list.Add(Goal(i, 0));
        carnival::FitShortList(list, threshold);
        for (const auto& row : list)
            EXPECT_EQ(row->isSlider, slider) << rows;
    }
}

TEST_F(CarnivalTest, APurchaseChecksGoldAsksAndWritesTheReplysFlagAndCounts)
{
    auto reply = Reply({Activity(1, 16)});
    auto offers = reply->rightdata->fourthactivitylist[0];
    for (const auto& [gift, price] : std::vector<std::pair<int32_t, int32_t>>{{1, 100}, {2, 900}})
    {
        auto row = MakeRef<FourthSingleActivity>();
        row->giftID = gift;
        row->yuanbao = price;
        row->isBuy = true;
        row->cishu = Text("0/3");
        row->quanfu = Text("0/100");
        offers->fourthsinglelist.Add(row);
    }
    jianianhuaZevUIManager* hub = Open(reply);
    ASSERT_TRUE(hub);
    auto* panel = hub->dayqianggouObj ? hub->dayqianggouObj->GetComponent<dayqianggouZevUIManager>() : nullptr;
    ASSERT_TRUE(panel);
    panel->OnGetBtnClick(offers->fourthsinglelist[1]);
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(server->Open("GetLimitTimeZoneGift"));
    panel->OnGetBtnClick(offers->fourthsinglelist[0]);
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_FALSE(server->Open("GetLimitTimeZoneGift"));
    lastSure();
    ASSERT_TRUE(Request<rightActivityClickReq>("GetLimitTimeZoneGift"));
    auto answer = MakeRef<QiangGouGiftResp>();
    answer->success = false;
    answer->gift = MakeRef<QiangGouGift>();
    answer->gift->status = false;
    answer->gift->cishuWord = Text("3/3");
    answer->gift->quanfuWord = Text("9/100");
    Answer("GetLimitTimeZoneGift", answer);
    ASSERT_FALSE(toasts.empty());
    EXPECT_FALSE(offers->fourthsinglelist[0]->isBuy);
    EXPECT_EQ(offers->fourthsinglelist[0]->cishu.str(), "3/3");
    EXPECT_EQ(offers->fourthsinglelist[0]->quanfu.str(), "9/100");
    EXPECT_EQ(toasts.back(), Loc("jianianhua_notget"));
    // The server's order stands.
    EXPECT_EQ(panel->itemList->ZevData()[0]->giftID, 1);
}

TEST_F(CarnivalTest, RankingsShowTheRankOrTheMarkKeepAnOldFigureAndAskDetailsOnce)
{
    auto reply = Reply({Activity(1, 9), Activity(2, 21)});
    auto first = reply->rightdata->secondactivitylist[0];
    first->consume = Text("1200");
    first->myRank = 0;
    auto second = reply->rightdata->secondactivitylist[1];
    second->consume = Text("");
    second->myRank = 3;
    auto row = MakeRef<SecondSingleActivity>();
    row->playerBaseInfo = MakeRef<ZevPlayerBaseInfo>();
    row->playerBaseInfo->playerID = Text("p9");
    first->secondsinglelist.Add(row);
    jianianhuaZevUIManager* hub = Open(reply);
    ASSERT_TRUE(hub);
    auto* panel = hub->xiaofeirankObj ? hub->xiaofeirankObj->GetComponent<xiaofeirankZevUIManager>() : nullptr;
    ASSERT_TRUE(panel);
    EXPECT_EQ(LabelText(panel->figure), "1200");
    EXPECT_EQ(LabelText(panel->myRank), "");
    EXPECT_TRUE(Shown(panel->unRank.Get()));
    EXPECT_FALSE(row->isSlider);

    panel->OnDetailZevClick(row);
    EXPECT_EQ(server->Count("RankPlayerDetail"), 1);

    Select(*hub, reply->leftdata->leftsingledata[1]);
    EXPECT_EQ(hub->xiaofeirankObj->GetComponent<xiaofeirankZevUIManager>(), panel);
    EXPECT_EQ(LabelText(panel->figure), "1200");
    EXPECT_EQ(LabelText(panel->myRank), "3");
    EXPECT_FALSE(Shown(panel->unRank.Get()));
}

TEST_F(CarnivalTest, TasksSortByStateThenTypeAndClaimOnlyAtTheirNeedCount)
{
    auto list = List<Ref<FifthSingleActivity>>::New();
    for (const auto& [state, type, sub] :
         std::vector<std::tuple<int32_t, int32_t, int32_t>>{{2, 5, 0}, {0, 3, 0}, {1, 9, 0}, {0, 1, 2}, {0, 1, 1}})
        list.Add(Task(state, type, sub));
    TaskActivityZevUIManager::ZevSortTaskActivities(list);
    std::vector<std::pair<int32_t, int32_t>> order;
    for (const auto& task : list)
        order.emplace_back(task->taskType, task->subTaskType);
    EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{9, 0}, {1, 1}, {1, 2}, {3, 0}, {5, 0}}));

    auto reply = Reply({Activity(1, 18), Activity(2, 19)});
    jianianhuaZevUIManager* hub = Open(reply);
    ASSERT_TRUE(hub);
    TaskActivityZevUIManager* shared = nullptr;
    for (const int32_t type : {18, 19})
    {
        const auto& record = reply->leftdata->leftsingledata[type == 18 ? 0 : 1];
        auto below = Task(0, 1, 0, 2, 3), at = Task(0, 2, 4, 3, 3);
        reply->rightdata->fifthSingleActivity[type == 18 ? 0 : 1]->fifthSinglelist.Add(below);
        reply->rightdata->fifthSingleActivity[type == 18 ? 0 : 1]->fifthSinglelist.Add(at);
        Select(*hub, record);
        auto* panel = hub->taskObj ? hub->taskObj->GetComponent<TaskActivityZevUIManager>() : nullptr;
        ASSERT_TRUE(panel);
        if (shared)
        {
            EXPECT_EQ(panel, shared);
        }
        shared = panel;
        panel->OnGetBtnClick(below);
        EXPECT_FALSE(server->Open("GetDailyTaskGift"));
        panel->OnGetBtnClick(at);
        const auto* request = Request<GetHuoDongTaskGiftReq>("GetDailyTaskGift");
        ASSERT_TRUE(request);
        EXPECT_EQ(request->activityID, record->activityID);
        EXPECT_EQ(request->giftID, 2);
        EXPECT_EQ(request->subTaskId, 4);
        EXPECT_EQ(request->receivedType, type == 19 ? 2 : 1);
        auto answer = MakeRef<ZevGetHuoDongGiftResp>();
        answer->success = true;
        answer->gift = MakeRef<ZevHuoDongGift>();
        answer->gift->ReceivedStatus = 2;
        Answer("GetDailyTaskGift", answer);
        EXPECT_EQ(at->ReceivedStatus, 2);
        // The claimed task moves behind the one in progress.
        EXPECT_EQ(panel->taskItemList->ZevData()[1], at);
    }
}

TEST_F(CarnivalTest, TheScriptPanelCallsItsViewInOrderWithTheDecodedPayloadOnly)
{
    std::vector<std::string> calls;
    std::vector<std::vector<uint8_t>> payloads;
    std::vector<std::string> functions = {"InitOther", "LoadValue"};
    std::vector<std::string> asked;
    ScriptViewHost::loadObject = [&](const std::string& name, GameObject&) -> std::unique_ptr<ScriptView>
    {
        asked.push_back(name);
        return std::make_unique<StandInView>(functions, &calls, &payloads);
    };
    jianianhuaZevUIManager* hub = Open(Reply({Activity(1, 4)}));
    ASSERT_TRUE(hub);
    EXPECT_EQ(asked, std::vector<std::string>{"activity4"});
    const auto* request = Request<SigleActivityReq>("getSigleActivity");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->type, 4);
    const std::vector<uint8_t> bytes = {8, 150, 1};
    for (const std::string& datas : {std::string(""), std::string("not base64!"), Base64Encode(bytes)})
    {
        if (!server->Open("getSigleActivity"))
        {
            hub->luaUIObjs.begin()->second->GetComponent<JiaNianHuaLuaUI>()->LoadValue();
        }
        auto answer = MakeRef<SigleActivityResp>();
        answer->type = 4;
        answer->datas = Text(datas);
        Answer("getSigleActivity", answer);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"InitOther", "LoadValue"}));
    EXPECT_EQ(payloads, std::vector<std::vector<uint8_t>>{bytes});

    // Without a script the panel still asks and drops the reply.
    ScriptViewHost::loadObject = nullptr;
    auto* lua = hub->luaUIObjs.begin()->second->GetComponent<JiaNianHuaLuaUI>();
    ASSERT_TRUE(lua);
    lua->viewTable.reset();
    lua->hasLuaScript = false;
    lua->LoadValue();
    EXPECT_TRUE(server->Open("getSigleActivity"));
}

TEST_F(CarnivalTest, TheMainCitysButtonOpensTheHubWithTheReplyOrToasts)
{
    auto& main = engine.CreateObject("main").AddComponent<mainZevUIManager>();
    for (const bool entries : {true, false})
    {
        requested.clear();
        main.OnjianianhuaZevClick(Variant());
        auto reply = entries ? Reply({Activity(1, 6)}) : MakeRef<TotalDataResp>();
        Answer("getActivityList", reply);
        Settle();
        if (entries)
        {
            auto* hub = Window<jianianhuaZevUIManager>("ui_win_jianianhua");
            ASSERT_TRUE(hub);
            EXPECT_EQ(JiaNianHuaState::totaldataresp, reply);
        }
        else
        {
            ASSERT_FALSE(toasts.empty());
            EXPECT_EQ(toasts.back(), Loc("jianianhua_notopen"));
        }
    }
}

namespace
{
Ref<FourthSingleActivity> Offer(int32_t gift, int32_t price)
{
    auto row = MakeRef<FourthSingleActivity>();
    row->giftID = gift;
    row->yuanbao = price;
    row->isBuy = true;
    row->cishu = Text("0/3");
    row->quanfu = Text("0/100");
    row->rewardItemList.Add(EventsPart::Reward("money_silver", 50 * gift));
    return row;
}

Ref<ThirdSingleActivity> Swap(int32_t gift, bool can)
{
    auto row = MakeRef<ThirdSingleActivity>();
    row->giftID = gift;
    row->isCan = can;
    row->itemWord = Text("1/1");
    for (const char* name : {"item_material", "item_product"})
    {
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text(name);
        item->count = gift;
        row->rewardItemList.Add(item);
    }
    return row;
}

std::vector<int32_t> GiftIds(const List<Ref<ThirdSingleActivity>>& rows)
{
    std::vector<int32_t> ids;
    for (const auto& row : rows)
        ids.push_back(row->giftID);
    return ids;
}
} // namespace

TEST_F(CarnivalTest, TheFlashSaleAndTheExchangeStopTheirCellsDraggingOnlyForShortLists)
{
    struct Case
    {
        int rows;
        bool sale;
        bool slider;
    };
    for (const Case c : {Case{5, true, false}, Case{6, true, true}, Case{2, false, false}, Case{3, false, true}})
    {
        SCOPED_TRACE(std::to_string(c.rows) + (c.sale ? " sale" : " exchange"));
        if (c.sale)
        {
            auto data = MakeRef<FourthActivity>();
            for (int i = 0; i < c.rows; ++i)
                data->fourthsinglelist.Add(Offer(i + 1, 10));
            qianggouZevUIManager::Show(nullptr, nullptr, nullptr, nullptr, data);
            EXPECT_EQ(JiaNianHuaState::qianggouItems, data);
            for (const auto& row : data->fourthsinglelist)
                EXPECT_EQ(row->isSlider, c.slider);
        }
        else
        {
            auto data = MakeRef<ThirdActivity>();
            data->activityID = 44;
            for (int i = 0; i < c.rows; ++i)
                data->thirdsinglelist.Add(Swap(i + 1, true));
            duihuanZevUIManager::Show(nullptr, nullptr, nullptr, nullptr, data);
            EXPECT_EQ(JiaNianHuaState::duihuanActivityId, 44);
            for (const auto& row : data->thirdsinglelist)
                EXPECT_EQ(row->isSlider, c.slider);
        }
    }
}

TEST_F(CarnivalTest, TheZoneFlashSaleChecksGoldWritesTheRowAndShowsThePopupOnlyOnSuccess)
{
    auto reply = Reply({Activity(7, 17)});
    auto offers = reply->rightdata->fourthactivitylist[0];
    offers->fourthsinglelist.Add(Offer(1, 100));
    offers->fourthsinglelist.Add(Offer(2, 900));
    jianianhuaZevUIManager* hub = Open(reply);
    ASSERT_TRUE(hub);
    auto* panel = hub->qianggouObj ? hub->qianggouObj->GetComponent<qianggouZevUIManager>() : nullptr;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->qianggouItemList->ZevData().Count(), 2U);

    // Not enough gold: no dialog, no request.
    panel->OnGetBtnZevClick(offers->fourthsinglelist[1]);
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(server->Open("GetLimitTimeZoneAccGift"));

    // A refusal still writes the row; only the popup becomes the toast.
    panel->OnGetBtnZevClick(offers->fourthsinglelist[0]);
    ASSERT_EQ(alerts.size(), 1U);
    lastSure();
    const auto* sent = Request<rightActivityClickReq>("GetLimitTimeZoneAccGift");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->activityID, 7);
    EXPECT_EQ(sent->giftID, 1);
    auto refused = MakeRef<QiangGouGiftResp>();
    refused->gift = MakeRef<QiangGouGift>();
    refused->gift->status = true;
    refused->gift->cishuWord = Text("1/3");
    refused->gift->quanfuWord = Text("40/100");
    Answer("GetLimitTimeZoneAccGift", refused);
    EXPECT_EQ(offers->fourthsinglelist[0]->cishu.str(), "1/3");
    EXPECT_EQ(offers->fourthsinglelist[0]->quanfu.str(), "40/100");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), Loc("jianianhua_notget"));
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(JiaNianHuaState::isSocket);

    // A reply without its gift record leaves the row alone; success shows the row's rewards.
    JiaNianHuaState::isSocket = false;
    panel->OnGetBtnZevClick(offers->fourthsinglelist[0]);
    lastSure();
    ASSERT_TRUE(server->Open("GetLimitTimeZoneAccGift"));
    auto bought = MakeRef<QiangGouGiftResp>();
    bought->success = true;
    bought->playerInfo = MakeRef<ZevPlayerInfo>();
    bought->playerInfo->CopyFrom(facade->State().playerInfo);
    bought->playerInfo->gold = 400;
    Answer("GetLimitTimeZoneAccGift", bought);
    EXPECT_EQ(offers->fourthsinglelist[0]->cishu.str(), "1/3");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"money_silver", 50}}));
    EXPECT_TRUE(JiaNianHuaState::isSocket);
    EXPECT_EQ(JiaNianHuaState::playInfo_gold, 400);
}

TEST_F(CarnivalTest, AnExchangeReordersItsRowsReplacesTheHorsesAndShowsOnlyTheProduct)
{
    auto reply = Reply({Activity(9, 11)});
    auto swaps = reply->rightdata->thirdactivitylist[0];
    for (const auto& [gift, can] : std::vector<std::pair<int32_t, bool>>{{3, false}, {1, true}, {2, true}})
        swaps->thirdsinglelist.Add(Swap(gift, can));
    jianianhuaZevUIManager* hub = Open(reply);
    ASSERT_TRUE(hub);
    auto* panel = hub->duihuanObj ? hub->duihuanObj->GetComponent<duihuanZevUIManager>() : nullptr;
    ASSERT_TRUE(panel);
    EXPECT_EQ(GiftIds(panel->duihuanItemList->ZevData()), (std::vector<int32_t>{1, 2, 3}));

    panel->OnGetBtnClick(swaps->FindThirdSingleActivity(1));
    const auto* sent = Request<rightActivityClickReq>("GetDuiHuanGift");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->activityID, 9);
    EXPECT_EQ(sent->giftID, 1);
    auto answer = MakeRef<DuiHuanGiftResp>();
    answer->success = true;
    answer->gift = MakeRef<DuiHuanGift>();
    answer->gift->status = false;
    answer->gift->itemWord = Text("0/1");
    auto horse = MakeRef<DuiHuanHorse>();
    horse->name = Text("horse_1");
    horse->count = 2;
    answer->horses.Add(horse);
    Answer("GetDuiHuanGift", answer);
    EXPECT_FALSE(swaps->FindThirdSingleActivity(1)->isCan);
    EXPECT_EQ(swaps->FindThirdSingleActivity(1)->itemWord.str(), "0/1");
    // The row that can no longer be exchanged moves behind those that can.
    EXPECT_EQ(GiftIds(panel->duihuanItemList->ZevData()), (std::vector<int32_t>{2, 1, 3}));
    ASSERT_EQ(JiaNianHuaState::Total().rightdata->horses.Count(), 1U);
    EXPECT_EQ(JiaNianHuaState::Total().rightdata->horses[0]->name.str(), "horse_1");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"item_product", 1}}));

    panel->OnGetBtnClick(swaps->FindThirdSingleActivity(2));
    ASSERT_TRUE(server->Open("GetDuiHuanGift"));
    Answer("GetDuiHuanGift", MakeRef<DuiHuanGiftResp>());
    EXPECT_TRUE(swaps->FindThirdSingleActivity(2)->isCan);
    EXPECT_EQ(received.size(), 1U);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), Loc("jianianhua_notget"));
}

TEST_F(CarnivalTest, TheBulletinsDragAreaCoversItsWholeText)
{
    auto reply = Reply({Activity(4, 22)});
    jianianhuaZevUIManager* hub = Open(reply);
    ASSERT_TRUE(hub);
    auto* panel = hub->bulletinBoardObj ? hub->bulletinBoardObj->GetComponent<BulletinBoardUIManager>() : nullptr;
    ASSERT_TRUE(panel);
    ui::Label* label = panel->content.Get();
    ASSERT_TRUE(label);
    auto* box = label->gameObject().GetComponent<ui::BoxCollider>();
    ASSERT_TRUE(box);
    const float width = box->size.x;
    int32_t oneLine = 0;
    for (const int lines : {1, 10})
    {
        std::string text = "line";
        for (int i = 1; i < lines; ++i)
            text += "\nline";
        reply->rightdata->sixthActivity[0]->activityDescption = Text(text);
        BulletinBoardUIManager::Show(hub->window.Get(), &panel->gameObject(), nullptr, nullptr,
                                     reply->rightdata->sixthActivity[0]);
        Settle();
        EXPECT_EQ(label->text(), text);
        const int32_t height = label->height();
        const int32_t halfHeight = height / 2;
        EXPECT_FLOAT_EQ(box->size.y, static_cast<float>(height)) << lines;
        EXPECT_FLOAT_EQ(box->center.y, static_cast<float>(-halfHeight)) << lines;
        EXPECT_FLOAT_EQ(box->size.x, width);
        if (lines == 1)
            oneLine = height;
        else
            EXPECT_GT(height, oneLine * 5);
    }
}
} // namespace zev::testing
