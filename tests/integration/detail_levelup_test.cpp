// The general detail window against the development server over loopback: a held potion levels the
// formation's first general, and the new level reaches the general cache and the attribute panel.
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/generals/generals_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/wujiang_detail_widgets.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "loopback_testing.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/wujiang.h"
#include "protocol/transport/http_behaviour.h"
#include "ui/template_containers.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// The detail window is built by hand here instead of being opened through a controller: Enter logs
// in and loads the main data, then Window assembles the object and its parts. A test must call
// them in that order and then run the window's opening itself, since its data comes from the
// server over several frames.
class DetailLevelupLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        // Every language gets the same single entry. It is the pattern of the level label, so
        // level 10 is shown as "Lv.10", the text the tests compare.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string text = "equipupgrade_level = Lv.{0}\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        StartLoopback(
            "detail-device",
            [](devserver::DevServerOptions& o)
            {
                // The same two generals are used for the starter set and the grant. The tests
                // expect the first one, at level 10, in the window.
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            [](devserver::DevServer& s)
            {
                // The player's level and purse, stored as the game's own requests would leave them.
                RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}},
                              [](devserver::PlayerState& state)
                              {
                                  state.level = 20;
                                  state.silver = 5000;
                              });
            });
        ASSERT_NE(Localization::instance(), nullptr);
        Localization::instance()->LoadLanguage(Text("en"));
    }

    void TearDown() override
    {
        // The base is torn down first and the source removed after it; the source is global and
        // would otherwise carry over into later tests.
        LoopbackTest::TearDown();
        Localization::SetLanguageSource({});
    }

    // Either callback ends the wait, so true means that loading has finished, not that a reply
    // came with data.
    bool Enter(const std::string& account)
    {
        if (!ConnectAndLogin(account) || !Grant())
            return false;
        bool loaded = false;
        wrapper->ZevLoadMain([&](const Ref<ZevMainPBResponse>&) { loaded = true; }, [&] { loaded = true; });
        return RunUntil([&] { return loaded; });
    }

    /// The window on an object with the label and object lists its panel reads.
    wujiangdetailZevUIManager& Window()
    {
        namespace W = WuJiangDetailWidgets;
        GameObject& object = engine.CreateObject(wujiangdetailZevUIManager::WindowName);
        auto& labels = object.AddComponent<UILabelContainer>();
        // Labels are found by position, so the list needs the named ones plus the grade labels, in
        // full.
        for (std::size_t i = 0; i < W::Labels.size() + W::GradeLabels; ++i)
            labels.labels.emplace_back(Child(object).AddComponent<ui::Label>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        // Positions 15 to 18 stay as empty handles. They are filled in rather than left out,
        // because skipping them would shift every later object to a wrong position.
        for (std::size_t i = 0; i < W::Objects.size(); ++i)
            objects.pars.push_back(i >= 15 && i < 19 ? Handle<GameObject>() : Handle<GameObject>(Child(object)));
        // Added after both containers are filled, since ZevInitOther sets the window up from the
        // parts already on the object.
        auto& window = object.AddComponent<wujiangdetailZevUIManager>();
        window.ZevInitOther();
        return window;
    }
    // All parts share one name, so they can be told apart only by their position in the lists.
    GameObject& Child(GameObject& parent)
    {
        GameObject& child = engine.CreateObject("part");
        child.transform().SetParent(&parent.transform());
        return child;
    }
};

TEST_F(DetailLevelupLoopbackTest, AHeldPotionLevelsTheFirstGeneralInTheCacheAndThePanel)
{
    ASSERT_TRUE(Enter("guan-ping"));
    wujiangdetailZevUIManager& window = Window();
    bool opened = false;
    // Opening asks the server, so `initResp` can be used only after the callback has run.
    window.ZevDoInitShow(UIManager::Pars::New(), [&] { opened = true; });
    ASSERT_TRUE(RunUntil([&] { return opened; }));
    ASSERT_TRUE(window.initResp && window.initResp->detail);
    const Text first = window.initResp->detail->name;
    EXPECT_EQ(first.str(), "wujiang_guanyu");
    window.ZevLoadDetailValue(window.initResp->detail);
    EXPECT_EQ(window.detail_level->text(), "Lv.10");

    // Guards the access to the first potion on the next line.
    ASSERT_FALSE(window.initResp->yaoshuis.IsNullOrEmpty());
    window.OnYaoShuiZevClick(window.initResp->yaoshuis[0]);
    // The cache is read anew on each pass. Once it shows 11, the window's own reply and its label
    // must match without another wait.
    ASSERT_TRUE(RunUntil([&] { return ZevGetWuJiangDetail(*wrapper, first)->detail->level == 11; }));

    EXPECT_EQ(window.initResp->detail->detail->level, 11);
    EXPECT_EQ(window.detail_level->text(), "Lv.11");
}

// A queued status makes the server refuse one feeding, and the second press shows that the refusal
// was used up: level 10 with five potions stays as it was, then becomes level 11 with four.
TEST_F(DetailLevelupLoopbackTest, AQueuedRefusalIsToastedAndThePotionIsKept)
{
    ASSERT_TRUE(Enter("guan-xing"));
    std::vector<std::string> toasts;
    StateHooks::showFloat = [&](const Text& text, float, float) { toasts.push_back(text.str()); };
    wujiangdetailZevUIManager& window = Window();
    bool opened = false;
    window.ZevDoInitShow(UIManager::Pars::New(), [&] { opened = true; });
    ASSERT_TRUE(RunUntil([&] { return opened; }));
    window.ZevLoadDetailValue(window.initResp->detail);
    const Text first = window.initResp->detail->name;
    // Counts the potions in the client's cache, not in the server's store; a stack that is not
    // there counts as 0.
    const auto held = [&]
    {
        for (const auto& item : wrapper->State().wuJCache->packageItems)
            if (item->itemId == Text("item_xiaohao_jingyan_1"))
                return item->count;
        return 0;
    };
    ASSERT_EQ(held(), 5);

    // Must be queued before the press, so that the status is waiting when the request arrives.
    server->Service<devserver::LevelupStatuses>()->Queue(3);
    window.OnYaoShuiZevClick(window.initResp->yaoshuis[0]);
    ASSERT_TRUE(RunUntil([&] { return !toasts.empty(); }));
    // Comparing the whole list also proves that there was just one toast, with the queued number 3
    // at the end of its key.
    EXPECT_EQ(toasts, std::vector<std::string>{"wuJiangLevelupStatus_3"});
    EXPECT_EQ(ZevGetWuJiangDetail(*wrapper, first)->detail->level, 10);
    EXPECT_EQ(window.detail_level->text(), "Lv.10");

    // The next one feeds a potion: the stack the server keeps comes back one smaller.
    window.OnYaoShuiZevClick(window.initResp->yaoshuis[0]);
    // Five less one: the wait ends when the reply has brought the smaller stack into the cache.
    ASSERT_TRUE(RunUntil([&] { return held() == 4; }));
    EXPECT_EQ(window.detail_level->text(), "Lv.11");
    // The hook refers to the local `toasts`, so it is emptied before that list goes out of scope.
    StateHooks::showFloat = {};
}
} // namespace
} // namespace zev
