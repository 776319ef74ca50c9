// The general detail window against the development server over loopback: a held potion levels the
// formation's first general, and the new level reaches the general cache and the attribute panel.
#include "api/zev_http_wrapper.h"
#include "core/crypto/session_keys.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "core/sys_delegate.h"
#include "devserver/dev_server.h"
#include "devserver/player_store.h"
#include "devserver/session_table.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/wujiang_detail_widgets.h"
#include "generals/cards/wujiang_detail_window.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/wujiang.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/www_adapter.h"
#include "testing/scoped_data_root.h"
#include "ui/template_containers.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
SessionConstants Constants()
{
    SessionConstants c;
    c.keyPrefix = "D#k1";
    c.ivPrefix = "D#i1";
    c.certificateSalt = "salt#44";
    c.defaultKeyWord = "Machaoxx";
    c.passwordSalt = "p#s#4";
    return c;
}

class DetailLevelupLoopbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto config = dataRoot.Root() / "packaged" / "config";
        std::filesystem::create_directories(config);
        std::ofstream(config / "localconfig.json") << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/"})";
        Settings::Reload();
        SysDelegate::Clear();
        SysDelegate::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string text = "equipupgrade_level = Lv.{0}\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });

        devserver::DevServerOptions options;
        options.constants = Constants();
        options.starterGenerals = {{"wj_guanyu", 10, 2, 0, 1, 3000}, {"wj_zhangfei", 8, 2, 0, 1, 2500}};
        server = std::make_unique<devserver::DevServer>(std::move(options));
        // The player's level and purse, stored as the game's own requests would leave them.
        server->Register("testGrant",
                         [](devserver::RequestContext& context)
                         {
                             devserver::PlayerStore players(context.database);
                             const int64_t id = context.session.accountId.value_or(0);
                             const std::string zone = *players.CurrentZone(id);
                             devserver::PlayerState state = *players.Load(id, zone);
                             if (!state.known)
                                 state.generals = {{"wj_guanyu", 10, 2, 0, 1, 3000}, {"wj_zhangfei", 8, 2, 0, 1, 2500}};
                             state.level = 20;
                             state.silver = 5000;
                             (void)players.Save(id, zone, state);
                             return devserver::HandlerReply::Message(ServerAccept{});
                         });
        ASSERT_TRUE(server->Start());

        GameObject& boot = engine.CreateObject("boot");
        boot.AddComponent<MsgCenter>();
        http = &boot.AddComponent<HttpBehaviour>();
        http->sessionConstants = Constants();
        http->deviceUniqueIdentifier = "detail-device";
        http->serverURL = server->Url();
        wrapper = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        wrapper->RegisterHooks();
        ASSERT_NE(Localization::instance(), nullptr);
        Localization::instance()->LoadLanguage(Text("en"));
    }

    void TearDown() override
    {
        server->Stop();
        Localization::SetLanguageSource({});
        SysDelegate::Clear();
        Settings::Reload();
    }

    bool RunUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 200 && !done(); ++i)
            engine.Step(Engine::DefaultStep);
        return done();
    }

    bool Enter(const std::string& account)
    {
        bool connected = false;
        http->ConnectServer([&](const Text&, const Ref<ConnectServer>&) { connected = true; }, false);
        if (!RunUntil([&] { return connected; }))
            return false;
        bool done = false;
        http->Login(account, PasswordDigest("secret " + account, Constants().passwordSalt),
                    [&](const Text&, const Ref<UserLoginResponse>&) { done = true; });
        if (!RunUntil([&] { return done; }))
            return false;
        bool granted = false;
        std::function<void(const Ref<ServerAccept>&)> grant = [&](const Ref<ServerAccept>&) { granted = true; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testGrant", MakeRef<ServerAccept>(), grant, nullptr, true,
                                                            true, false, false);
        if (!RunUntil([&] { return granted; }))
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
        for (std::size_t i = 0; i < W::Labels.size() + W::GradeLabels; ++i)
            labels.labels.emplace_back(Child(object).AddComponent<ui::Label>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (std::size_t i = 0; i < W::Objects.size(); ++i)
            objects.pars.push_back(i >= 15 && i < 19 ? Handle<GameObject>() : Handle<GameObject>(Child(object)));
        auto& window = object.AddComponent<wujiangdetailZevUIManager>();
        window.ZevInitOther();
        return window;
    }
    GameObject& Child(GameObject& parent)
    {
        GameObject& child = engine.CreateObject("part");
        child.transform().SetParent(&parent.transform());
        return child;
    }

    ScopedDataRoot dataRoot;
    Engine engine;
    std::unique_ptr<devserver::DevServer> server;
    HttpBehaviour* http = nullptr;
    ZevHttpWrapper* wrapper = nullptr;
};

TEST_F(DetailLevelupLoopbackTest, AHeldPotionLevelsTheFirstGeneralInTheCacheAndThePanel)
{
    ASSERT_TRUE(Enter("guan-ping"));
    wujiangdetailZevUIManager& window = Window();
    bool opened = false;
    window.ZevDoInitShow(UIManager::Pars::New(), [&] { opened = true; });
    ASSERT_TRUE(RunUntil([&] { return opened; }));
    ASSERT_TRUE(window.initResp && window.initResp->detail);
    const Text first = window.initResp->detail->name;
    EXPECT_EQ(first.str(), "wj_guanyu");
    window.ZevLoadDetailValue(window.initResp->detail);
    EXPECT_EQ(window.detail_level->text(), "Lv.10");

    ASSERT_FALSE(window.initResp->yaoshuis.IsNullOrEmpty());
    window.OnYaoShuiZevClick(window.initResp->yaoshuis[0]);
    ASSERT_TRUE(RunUntil([&] { return wrapper->ZevGetWuJiangDetail(first)->detail->level == 11; }));

    EXPECT_EQ(window.initResp->detail->detail->level, 11);
    EXPECT_EQ(window.detail_level->text(), "Lv.11");
}
} // namespace
} // namespace zev
