// The sworn and gift windows against the development server over loopback: two drinks with a sworn brother
// (the gold falls, the relation gains, the player-info message goes out each time), a gift from the gift window
// (the gift is spent, its preference revealed, the relation gains), and a sleep with a wife with the server's
// birth switch on (the birth panel shows and the descendants list holds the newborn).
#include "api/generals/generals_api.h"
#include "api/social/descendant_api.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/server/dev_server.h"
#include "devserver/social/bonds_handlers.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/social_records.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "social/sworn/gift_giving_zev_ui_manager.h"
#include "social/sworn/sworn_zev_ui_manager.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Runs the sworn and gift windows on shipped packs and tables, and checks them through their own
// replies, the wrapper's cache and the server's answers. SetUp follows the dependencies: server
// and grant, packs on disk, resource manager, tables, hooks, login, and at last the city that
// OpenSworn opens its window over. The window and the cache share one record per general, so a
// reply shows in both. TearDown clears the static hooks and tables before the base class takes
// down the rest.
class SwornLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "sworn-device",
            [](devserver::DevServerOptions& o) { o.features.Of<devserver::BondsOptions>().sleepGivesBirth = true; },
            [](devserver::DevServer& s) {
                // Two generals, because the window treats the sexes differently: the first reads
                // as sex 0 and is used for the drinks and the gift, the second as sex 1 and is
                // used for the sleep.
                RegisterGrant(s, {{"wujiang_guanyu"}, {"wujiang_diaochan"}},
                              [](devserver::PlayerState& p) { p.gold = 500; });
            });
        // The packs have to be in place before the resource manager's Init routine starts below.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The shipped tables: the gift rows, the talk lines and the generals' titles.
        MyPBFileHelper::SetAssetSource(
            [](std::string_view name) -> std::optional<std::vector<uint8_t>>
            {
                // Only the table root is served; a request for any other name gets no data.
                if (name != ResTableContainer::resRootName)
                    return std::nullopt;
                return Fs::ReadAllBytes(ZEV_SAMPLE_TABLE_ROOT);
            });
        // The source is set before this point, so the load that follows reads the shipped root and
        // not tables left by an earlier test.
        testing::DropTables();
        ResTableContainer::LoadTables();
        UIController::checkWindowHook = [](const Text& name) { return name; };
        // The hook is static but captures this fixture, so it must not outlive the test; TearDown
        // clears it.
        StateHooks::showFloat = [this](const Text& text, float, float) { toasts.push_back(text.str()); };
        // The chain stops at the first failure, so the grant is not tried without a login, nor the
        // main load without the grant.
        ASSERT_TRUE(ConnectAndLogin("sun-quan") && Grant() && LoadMain());
        OpenCity();
        // Subscribed last, so that messages sent during login and loading are not counted and the
        // drink test can expect exactly one per drink.
        MsgCenter::instance()->Subscribe(MsgDef::Notify_PlayerInfoChanged,
                                         MsgAction::Bind(token, &broadcasts, [this](const Variant&) { ++broadcasts; }));
    }

    void TearDown() override
    {
        MyPBFileHelper::SetAssetSource({});
        ResTableContainer::UnloadAll();
        StateHooks::Clear();
        ModeLoopbackTest::TearDown();
    }

    // Passes the general's name as the window's single parameter. The result is null when the
    // window does not open, so callers assert on it before use.
    SwornZevUIManager* OpenSworn(const char* general)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(std::string(general)));
        if (!OpenOver("ui_win_Sworn", pars))
            return nullptr;
        return Top<SwornZevUIManager>();
    }

    int32_t Gold() const { return wrapper->ZevPlayerInfo()->gold; }
    // Reads through the window's reply, not the cache, so a rise here shows that the window itself
    // took the change.
    static int32_t Exp(const SwornZevUIManager& w) { return w.initSwornResp->detail->favorInfo->swornInfo->curSwornExp; }

    ResManager* manager = nullptr;
    std::vector<std::string> toasts;
    std::shared_ptr<int> token = std::make_shared<int>(0);
    int broadcasts = 0;
};

TEST_F(SwornLoopbackTest, TwoDrinksSpendGoldRaiseTheRelationAndTellThePlayerInfo)
{
    SwornZevUIManager* w = OpenSworn("wujiang_guanyu");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->sex, 0);
    const Ref<ZevWuJiang> cached = ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu"));
    // The window must hold the cached record itself. The same check after the drinks shows that
    // the replies did not swap in another one.
    EXPECT_EQ(w->initSwornResp->detail, cached);
    // Gold and relation are copied as numbers, because the records behind them change with each
    // reply.
    const int32_t gold = Gold();
    const int32_t exp = Exp(*w);
    for (int i = 1; i <= 2; ++i)
    {
        w->OnDrinkOnceZevClick({});
        // The next drink waits for this one's message. In the second round the count has to go
        // from 1 to 2, so a drink that sends none times out here.
        ASSERT_TRUE(RunUntil([&] { return broadcasts == i; }));
    }
    // Both drinks cost the same: with a price of 20, a start of 500 would have to end at 460.
    EXPECT_EQ(Gold(), gold - 2 * w->DrinkPrice());
    EXPECT_GT(Exp(*w), exp);
    EXPECT_EQ(w->initSwornResp->detail, cached);
    EXPECT_EQ(cached->favorInfo->swornInfo->curDailyDrinkOrSleepCount, 2);
}

TEST_F(SwornLoopbackTest, AGiftFromTheGiftWindowIsSpentAndRevealsItsPreference)
{
    SwornZevUIManager* sworn = OpenSworn("wujiang_guanyu");
    ASSERT_TRUE(sworn);
    const int32_t expBefore = Exp(*sworn);
    sworn->OnGiftZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_GiftGiving"));
    auto* w = Top<GiftGivingZevUIManager>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->currentItem);
    // Holding the gift keeps it readable after the reply has taken it out of the window's list.
    const Ref<GiftItem> gift = w->currentItem;
    EXPECT_EQ(gift->giftId, Text("gift_jade")); // the shipped table's highest frame colour comes first
    EXPECT_EQ(gift->status, Text("-1"));
    EXPECT_EQ(w->currentWuj, sworn->initSwornResp->detail);
    w->OnconfirmUseZevClick({});
    // The reply field is empty until the server has answered, so it marks the end of the request.
    ASSERT_TRUE(RunUntil([&] { return w->useGiftResp != nullptr; }));
    EXPECT_EQ(gift->status, Text("0")); // revealed: hated
    for (const Ref<GiftItem>& g : w->initResp->gifts)
        EXPECT_NE(g, gift); // the only jade is gone

    // The sworn window stays alive beneath the gift window, so the pointer taken at the start is
    // still good for the last check.
    w->OnCloseBtnZevClick({});
    ASSERT_TRUE(Idle("ui_win_Sworn"));
    EXPECT_GT(Exp(*sworn), expBefore); // the sworn window took the reply
}

TEST_F(SwornLoopbackTest, ASleepWithTheBirthSwitchShowsTheBirthAndListsTheNewborn)
{
    SwornZevUIManager* w = OpenSworn("wujiang_diaochan");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->sex, 1);
    w->OnDrinkOrSleepZevClick({});
    // The child is set from the server's answer, so this wait covers both the request and the
    // birth.
    ASSERT_TRUE(RunUntil([&] { return w->descendant != nullptr; }));
    // Copied now, to be looked for later in a list that comes from a separate request.
    const Text childId = w->descendant->id;
    w->OnResultZevClick({}); // the whole text at once
    w->OnResultZevClick({}); // then the birth
    ui::Panel* birth = w->PanelAt(7).Get();
    ASSERT_TRUE(birth);
    EXPECT_TRUE(birth->gameObject().activeSelf());
    // The label's text ends in the child's sex, so a child of sex 1 gives "DescendantBirth_1".
    EXPECT_EQ(w->LabelAt(24)->text(), "DescendantBirth_" + std::to_string(w->descendant->sex));

    Ref<InitDescendant> listed;
    // Asking again shows that the server kept the child, and not only that the window displayed
    // one.
    ZevInitDescendant(*wrapper, [&](const Ref<InitDescendant>& r) { listed = r; });
    ASSERT_TRUE(RunUntil([&] { return listed != nullptr; }));
    bool found = false;
    for (const Ref<Descendant>& d : listed->descendants)
        found = found || d->id == childId;
    EXPECT_TRUE(found);
}
} // namespace
} // namespace zev
