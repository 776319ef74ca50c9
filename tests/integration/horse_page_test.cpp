// The horse page against the development server over loopback: a stabled horse is put on a general, fed,
// refined and the refine saved, and each change reaches the general cache.
// Its talents are refreshed with gold and kept.
#include "api/generals/generals_api.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/equipment/horse_talent_batch_refresh_own_item.h"
#include "generals/equipment/horse_talent_batch_refresh_zev_ui_manager.h"
#include "generals/equipment/horse_talent_init_prop.h"
#include "generals/equipment/horse_talent_refresh_result_item.h"
#include "generals/equipment/horse_talent_refresh_result_list.h"
#include "generals/equipment/horse_zev_ui_manager.h"
#include "loopback_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
// Builds the horse page over bare widgets and plays a player's clicks on it by calling its
// handlers, with the server answering over loopback. Each case enters with granted gold, makes
// sure the general has a cached record, shows the page for it and puts a stabled horse on it,
// since feeding, refining and talents all work on the general's horse. The test and the page share
// that general record, so the checks read the outcome of a request straight from it. The batch
// case also needs the window manager, as its second window is opened through the controller.
class HorsePageLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        // Both lambdas take their own copy of this list, because the grant can run after SetUp has
        // returned and its locals are gone.
        const std::vector<devserver::GeneralRecord> generals{{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
        StartLoopback(
            "horse-device",
            [generals](devserver::DevServerOptions& o)
            { o.features.Of<devserver::PlayerStart>().starterGenerals = generals; },
            [this, generals](devserver::DevServer& s)
            { RegisterGrant(s, generals, [this](devserver::PlayerState& state) { state.gold = startGold; }); });
    }

    // The grant goes between login and main load, so that the load brings the granted gold to the
    // client. As both load callbacks set the flag, true says the load ended, not that it
    // succeeded.
    bool Enter(const std::string& account)
    {
        if (!ConnectAndLogin(account) || !Grant())
            return false;
        bool loaded = false;
        wrapper->ZevLoadMain([&](const Ref<ZevMainPBResponse>&) { loaded = true; }, [&] { loaded = true; });
        return RunUntil([&] { return loaded; });
    }

    HorseZevUIManager& Page()
    {
        GameObject& object = engine.CreateObject(HorseZevUIManager::TemplateName);
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 36; ++i)
            labels.labels.emplace_back(Child(object).AddComponent<ui::Label>());
        auto& sliders = object.AddComponent<UISliderContainer>();
        for (int i = 0; i < 5; ++i)
            sliders.sliders.emplace_back(Child(object).AddComponent<ui::Slider>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 10; ++i)
            sprites.sprites.emplace_back(Child(object).AddComponent<ui::Sprite>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        // Entries 3 and 4 stay empty handles but still take up their index, so the children after
        // them keep their places: the fifth child made here sits at index 5, not 3... up to 41.
        for (int i = 0; i < 42; ++i)
            objects.pars.push_back(i == 3 || i == 4 ? Handle<GameObject>() : Handle<GameObject>(Child(object)));
        auto& panels = object.AddComponent<UIPanelContainer>();
        for (int i = 0; i < 4; ++i)
            panels.panels.emplace_back(Child(object).AddComponent<ui::Panel>());
        auto& clicks = object.AddComponent<OnClickContainer>();
        for (int i = 0; i < 28; ++i)
            clicks.onClickWrappers.emplace_back(Child(object).AddComponent<OnClickWrapper>());
        // Added after all the containers, so the page finds its widgets on the object whenever it
        // binds them.
        auto& page = object.AddComponent<HorseZevUIManager>();
        // Adds up what the page reports as spent, so a case can compare it with the gold that left
        // the player.
        page.consumeReport = [this](int32_t amount, const Text&, int32_t) { reported += amount; };
        return page;
    }
    GameObject& Child(GameObject& parent)
    {
        GameObject& child = engine.CreateObject("part");
        child.transform().SetParent(&parent.transform());
        return child;
    }

    /// The window manager on a test home window, with the batch refresh window's packed templates.
    bool OpenWindows()
    {
        // The packs have to be in the persistent folder before the resource manager's Init runs,
        // as it starts from what lies there.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        ResManager& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Init is a routine that advances with the frames, so it is finished only after the wait
        // below has pumped them.
        manager.StartRoutine(manager.Init());
        if (!RunUntil([&manager] { return manager.IsInitialized(); }))
            return false;
        UIDelegate::UseMarkChangedHelper();
        controller = &engine.CreateObject("root").AddComponent<UIController>();
        mainZevUIManager::RegisterHooks();
        controller->MainWindow = Text("ui_win_main");
        controller->RegisterEventHooks();
        // The name alone is not enough: the home window has to be current and its showing over
        // before another window is asked for.
        return RunUntil([this] { return controller->currentWindow == "ui_win_main" && !controller->isShowingWindow; });
    }
    // The delegate set-up is shared by the whole process, so it is cleared after the base
    // tear-down and does not reach the next case. This also runs for cases that never called
    // OpenWindows.
    void TearDown() override
    {
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    int32_t reported = 0;
    // Read through this when the grant runs, so a case that needs another sum has to set it before
    // Enter.
    int32_t startGold = 100; ///< granted at the first login
    // Stays null unless the case calls OpenWindows.
    UIController* controller = nullptr;
};

TEST_F(HorsePageLoopbackTest, AStabledHorseIsEquippedFedRefinedAndSaved)
{
    ASSERT_TRUE(Enter("ma-chao"));
    Ref<ZevWuJiang> general = ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu"));
    // The main load may leave no detail record for the general. A record with just the name is
    // then folded in and looked up again, so that the test holds the cached object the page will
    // change.
    if (!general)
    {
        auto record = MakeRef<ZevWuJiang>();
        record->name = Text("wujiang_guanyu");
        ZevupdateWuJiang(*wrapper, record);
        general = ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu"));
    }
    ASSERT_TRUE(general);
    HorseZevUIManager& page = Page();
    page.Show(general, nullptr, -1);
    ASSERT_TRUE(RunUntil([&] { return page.horseResp != nullptr; }));
    // The last horse but one, index 1 of three for example; the list has to hold at least two. The
    // id is kept rather than the entry, because the stall lists its own items.
    const int32_t mount = page.horseResp->horses[page.horseResp->horses.Count() - 2]->horseId;

    // The stall: pick the horse and put it on the general.
    page.OnhorseHeadBtnZevClick();
    ASSERT_TRUE(RunUntil([&] { return page.StallData().Count() > 0; }));
    Ref<ZevHorseItemVal> picked;
    for (const auto& v : page.StallData())
        if (v->horse->horseId == mount)
            picked = v;
    ASSERT_TRUE(picked);
    // This only selects the horse; the request goes out with the equip click below.
    page.OnHorseZevClick(picked);
    ASSERT_TRUE(page.canEquipHorse());
    page.OnEquiphorseBtnZevClick();
    // A general without a mount may carry an empty horse record, so a non-null horse is not proof
    // enough.
    ASSERT_TRUE(RunUntil([&] { return general->horse && !general->horse->isEmpty(); }));
    EXPECT_EQ(general->horse->id, mount);
    EXPECT_EQ(page.curHorseStatus, 0);

    // Feeding: a fodder worth a level.
    page.OneatHorseBtnZevClick();
    // The feeding view is status 2 and is entered within the click, without a wait.
    ASSERT_EQ(page.curHorseStatus, 2);
    // Keeps the page's own fodder entry, not a copy, so the count lowered by the feeding can be
    // read through it afterwards.
    Ref<ZevFodder> oats;
    for (const auto& f : page.horseResp->fodders)
        if (f->fodderName == "forage_2")
            oats = f;
    ASSERT_TRUE(oats);
    const int32_t oatsBefore = oats->count;
    page.OnFodderZevClick(oats);
    ASSERT_TRUE(RunUntil([&] { return general->horse->level == 2; }));
    EXPECT_EQ(oats->count, oatsBefore - 1);

    // Refining with gold, then saving the result.
    page.OnConicsesBtnZevClick();
    page.OnconciseBtnZevClick();
    ASSERT_TRUE(RunUntil([&] { return page.isInHorseConcise; }));
    // The page reported the same 20 that the player lost: 100 - 20 = 80.
    EXPECT_EQ(reported, 20);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 80);
    // Copied before saving, because the save clears horseConciseDetail.
    const int32_t refined = page.horseConciseDetail->lifeAptitude;
    page.OnSaveConciseBtnZevClick();
    ASSERT_TRUE(RunUntil([&] { return !page.isInHorseConcise; }));
    EXPECT_EQ(general->horse->lifeAptitude, refined);
    EXPECT_FALSE(page.horseConciseDetail);
}

TEST_F(HorsePageLoopbackTest, TalentsAreRefreshedWithGoldAndKept)
{
    ASSERT_TRUE(Enter("zhao-yun"));
    Ref<ZevWuJiang> general = ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu"));
    if (!general)
    {
        auto record = MakeRef<ZevWuJiang>();
        record->name = Text("wujiang_guanyu");
        ZevupdateWuJiang(*wrapper, record);
        general = ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu"));
    }
    ASSERT_TRUE(general);
    std::function<void()> sure;
    // Stands in for the confirmation dialog: it shows nothing and keeps only the confirm callback,
    // which the case calls later as the player's yes.
    AlertHooks::showAlertView = [&sure](const Text&, const Text&, const Text&, std::function<void()>, const Text&,
                                        std::function<void()> onSure, bool, bool, bool, std::function<void()>)
    { sure = std::move(onSure); };
    HorseZevUIManager& page = Page();
    page.Show(general, nullptr, -1);
    ASSERT_TRUE(RunUntil([&] { return page.horseResp != nullptr; }));
    const int32_t mount = page.horseResp->horses[page.horseResp->horses.Count() - 2]->horseId;
    page.OnhorseHeadBtnZevClick();
    ASSERT_TRUE(RunUntil([&] { return page.StallData().Count() > 0; }));
    // Selects by id as the stall's order need not be that of the reply.
    for (const auto& v : page.StallData())
        if (v->horse->horseId == mount)
            page.OnHorseZevClick(v);
    page.OnEquiphorseBtnZevClick();
    ASSERT_TRUE(RunUntil([&] { return general->horse && !general->horse->isEmpty(); }));

    page.OnTalentBtnZevClick();
    ASSERT_EQ(page.curHorseStatus, 5);
    page.OnRefreshBtnZevClick();
    ASSERT_TRUE(RunUntil([&] { return page.isInHorseTalentRefresh; }));
    // One refresh without locks costs 10: 100 - 10 = 90.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 90);
    // A Ref of its own keeps the result alive for the comparison after the page has left the
    // refresh state.
    const auto result = page.horseTalentRefreshResp->refreshResults[0];
    ASSERT_EQ(result->talentInfos.Count(), 4u);

    // Nothing is kept yet: the click only raises the confirmation, and the talents are saved once
    // its callback runs.
    page.OnSureBtnZevClick();
    ASSERT_TRUE(sure);
    sure();
    ASSERT_TRUE(RunUntil([&] { return !page.isInHorseTalentRefresh; }));
    // Each talent names its slot in pos, so the horse is compared by that index and not by the
    // order of the result.
    for (const auto& t : result->talentInfos)
        EXPECT_EQ(general->horse->horseTalent[static_cast<std::size_t>(t->pos)]->talentId, t->talentId);
    // The hook is global and refers to the local callback holder, so it must not outlive this
    // case.
    AlertHooks::showAlertView = nullptr;
}
TEST_F(HorsePageLoopbackTest, TenRefreshesAreBoughtAtOnceSharingThePagesLocksAndOneSetIsKept)
{
    // Has to come before Enter, which runs the grant; the default 100 would not pay for the batch
    // of 200.
    startGold = 1000;
    ASSERT_TRUE(Enter("huang-zhong"));
    // The batch window is opened through the controller, so the manager and the home window must
    // be up before the page asks for it.
    ASSERT_TRUE(OpenWindows());
    Ref<ZevWuJiang> general = ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu"));
    if (!general)
    {
        auto record = MakeRef<ZevWuJiang>();
        record->name = Text("wujiang_guanyu");
        ZevupdateWuJiang(*wrapper, record);
        general = ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu"));
    }
    ASSERT_TRUE(general);
    // Pins the VIP level in the client's player to 0, so the case runs at a known level whatever
    // the account came with.
    testing::FoldPlayerReply(*wrapper, [&](ZevPlayerInfo& player) { player.VipLevel = 0; });
    std::function<void()> sure;
    AlertHooks::showAlertView = [&sure](const Text&, const Text&, const Text&, std::function<void()>, const Text&,
                                        std::function<void()> onSure, bool, bool, bool, std::function<void()>)
    { sure = std::move(onSure); };
    HorseZevUIManager& page = Page();
    page.Show(general, nullptr, -1);
    ASSERT_TRUE(RunUntil([&] { return page.horseResp != nullptr; }));
    const int32_t mount = page.horseResp->horses[page.horseResp->horses.Count() - 2]->horseId;
    page.OnhorseHeadBtnZevClick();
    ASSERT_TRUE(RunUntil([&] { return page.StallData().Count() > 0; }));
    for (const auto& v : page.StallData())
        if (v->horse->horseId == mount)
            page.OnHorseZevClick(v);
    page.OnEquiphorseBtnZevClick();
    ASSERT_TRUE(RunUntil([&] { return general->horse && !general->horse->isEmpty(); }));
    ASSERT_EQ(general->horse->horseTalent.Count(), 4u);
    // Taken before any refresh, as the value that the locked slot must show in all ten sets.
    const int32_t keptSlot = general->horse->horseTalent[1]->talentId;

    // One lock on the page, a second in the batch window: both land in the page's list.
    page.OnTalentBtnZevClick();
    ASSERT_EQ(page.curHorseStatus, 5);
    page.ZevOnHorseTalentItemClick(*page.horseTalentInitItems[1]);
    // Despite its name the list holds slot positions, not talent ids: locking the item at index 1
    // gives 1.
    ASSERT_EQ(*page.selectedTalentIds, std::vector<int32_t>{1});
    page.OnBatchRefreshBtnZevClick();
    ASSERT_TRUE(
        RunUntil([this] { return controller->currentWindow == HorseTalentBatchRefreshZevUIManager::WindowName; }));
    auto* window = dynamic_cast<HorseTalentBatchRefreshZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(window, nullptr);
    // The window works on the page's lock list, so position 3 is appended to the 1 already there
    // and the page's own item turns selected too.
    window->ownTalentItems[3]->ZevOnLockClick({});
    EXPECT_EQ(*page.selectedTalentIds, (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(page.horseTalentInitItems[3]->isSelected);
    // Ten refreshes of 10 gold, each with two locks of 5.
    EXPECT_EQ(window->goldPrice->text(), "200");

    // Read just before the purchase, so the check depends only on the batch price: 10 * (10 + 2 *
    // 5) = 200.
    const int32_t gold = wrapper->ZevPlayerInfo()->gold;
    window->OnRefreshBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return window->isInRefresh; }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, gold - 200);
    // A reference to the list's live data, which is emptied once a set has been kept.
    const auto& sets = window->refreshResultList->ZevData();
    ASSERT_EQ(sets.Count(), 10u);
    for (const auto& set : sets)
    {
        ASSERT_EQ(set->talentInfos.Count(), 4u);
        EXPECT_EQ(set->talentInfos[1]->talentId, keptSlot); // a locked slot shows the current talent
    }

    // Holds the fifth set by its own Ref, since the list drops its entries after the save and the
    // comparison comes later.
    const Ref<ZevHorseTalentRefreshResult> chosen = sets[4];
    window->refreshResultList->SetZevCheckedValue(chosen);
    // As on the page, this raises the confirmation first; the chosen set is sent when its callback
    // is called.
    window->OnSureBtnZevClick(Variant());
    ASSERT_TRUE(sure);
    sure();
    ASSERT_TRUE(RunUntil([&] { return !window->isInRefresh; }));
    // Every set carries all four slots, the locked ones included, so the kept set can be compared
    // index by index, levels as well as ids.
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(general->horse->horseTalent[i]->talentId, chosen->talentInfos[i]->talentId) << i;
        EXPECT_EQ(general->horse->horseTalent[i]->talentLevel, chosen->talentInfos[i]->talentLevel) << i;
    }
    EXPECT_EQ(window->refreshResultList->ZevData().Count(), 0u);
    AlertHooks::showAlertView = nullptr;
}
} // namespace
} // namespace zev
