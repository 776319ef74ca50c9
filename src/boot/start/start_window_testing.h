#pragma once

// Test-only: the start window against the development server, after the boot chain with a stand-in game scene
// set-up whose completion step ends at once. The server's login requests are recorded (name and message)
// before the real handlers answer them, unless a test replaces the answer.

#include "api/zev_http_wrapper.h"
#include "boot/boot_chain_testing.h"
#include "boot/start/bind_zev_ui_manager.h"
#include "boot/start/start_zev_ui_manager.h"
#include "devserver/boot/login_handlers.h"
#include "devserver/server/handler_table.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/template.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/world.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/codec.h"
#include "protocol/transport/http_behaviour.h"
#include "ui/dialogs_testing.h"
#include "ui/player_cache_hooks.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/popups/zev_float_view.h"

#include <mutex>
#include <string>
#include <vector>

namespace zev::testing
{
/// The game scene set-up as far as the start window needs it: initialisation is over at once, and the reset
/// marks the transport as not connected.
class StartSceneStandIn : public Behaviour
{
public:
    inline static int resets = 0;
};

/// What the server received, in order: the request name and its message.
struct Received
{
    std::mutex mutex;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> requests;

    std::vector<std::string> Names(const std::vector<std::string>& only)
    {
        std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const auto& r : requests)
            for (const auto& o : only)
                if (r.first == o)
                    names.push_back(r.first);
        return names;
    }
    template <class T> Ref<T> Last(const std::string& name)
    {
        std::lock_guard lock(mutex);
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->first == name)
            {
                auto message = MakeRef<T>();
                if (!ParseInto(*message, it->second))
                    return nullptr;
                return message;
            }
        return nullptr;
    }
};

class StartWindowTest : public BootChainTest
{
protected:
    inline static const std::vector<std::string> Logins = {"newUserLogin", "newAnonLogin", "genLogin", "newRegister"};

    void SetUp() override
    {
        initSceneClass = "test.StartScene";
        StartSceneStandIn::resets = 0;
        StartServer([this](devserver::DevServerOptions& o) { configure(o); });
        RecordLoginRequests();
    }

    /// Every login-side request goes through a recorder to the real handler.
    void RecordLoginRequests()
    {
        real = devserver::HandlerTable(); // the handlers of the server started last
        devserver::RegisterLoginHandlers(real, realNameCheck);
        for (const char* name : {"newUserLogin", "newAnonLogin", "genLogin", "newRegister", "newBindUser",
                                 "realNameAuth", "CheckGuide", "GuideStepFinished"})
        {
            const devserver::HandlerTable::Entry* entry = real.Find(name);
            ASSERT_NE(entry, nullptr) << name;
            server->Replace(
                name,
                [this, handler = entry->handler](devserver::RequestContext& context)
                {
                    {
                        std::lock_guard lock(received.mutex);
                        received.requests.emplace_back(std::string(context.name),
                                                       std::vector<uint8_t>(context.body.begin(), context.body.end()));
                    }
                    const Answer answer = AnswerFor(context.name);
                    return answer ? answer(context, handler) : handler(context);
                },
                entry->access);
        }
    }

    /// Boots, then makes the facade, the alert, the toast and the start window; steps until the window has shown
    /// its login choice (or sent its login).
    void OpenStart(std::function<void()> beforeLogo = {})
    {
        Boot(std::move(beforeLogo));
        ASSERT_TRUE(RunChain());
        ASSERT_EQ(InitManager::instance()->end(), BootEnd::HandedOver) << InitManager::instance()->stopReason();
        World& world = engine->world();
        facade = &world.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        facade->RegisterHooks();
        for (const char* popup : {"res/packs/ui_popups/alertview.json", "res/packs/ui_popups/floatView.json"})
            Instantiate(popup);
        dialogs.RecordWarnings();
        PlayerCacheHooks::clearStatus = []
        {
            if (InitManager* boot = InitManager::instance())
                boot->ClearStatus();
        };
        window = Window<startZevUIManager>("res/packs/ui_windows/ui_win_start.json");
        ASSERT_NE(window, nullptr);
        // The window asks to connect half a second after it starts, then the login choice shows.
        engine->RunFrames(20);
        ASSERT_TRUE(RunUntil([this] { return window->isConnect || window->connectDone; }));
        Settle();
    }

    GameObject& Instantiate(const char* file)
    {
        auto text = Fs::ReadAllText(file);
        EXPECT_TRUE(text) << file;
        auto tpl = Template::FromJson(text ? *text : std::string("{}"), file);
        EXPECT_TRUE(tpl) << file;
        return engine->world().Instantiate(**tpl);
    }

    template <class W> W* Window(const char* file)
    {
        GameObject& object = Instantiate(file);
        W& w = object.AddComponent<W>();
        engine->Step(Engine::DefaultStep);
        return &w;
    }

    /// Steps until no request is in flight, then a few frames more.
    void Settle()
    {
        ASSERT_TRUE(RunUntil([] { return !HttpBehaviour::instance()->IsRequestInFlight(); }));
        for (int i = 0; i < 5; ++i)
        {
            engine->Step(Engine::DefaultStep);
            ASSERT_TRUE(RunUntil([] { return !HttpBehaviour::instance()->IsRequestInFlight(); }));
        }
    }

    static bool Shown(const Handle<ui::Panel>& panel) { return panel && panel->gameObject().activeInHierarchy(); }
    static bool Shown(const Handle<GameObject>& object) { return object && object->activeInHierarchy(); }
    static void Type(const Handle<ui::Input>& input, const std::string& text)
    {
        ASSERT_TRUE(input);
        input->SetValue("");
        input->TypeText(text);
    }
    /// A click on the window's widget of that name, as the event routing delivers it.
    void Click(UIManager& w, const std::string& widget)
    {
        w.Invoke(Variant(), Text("On" + widget + "ZevClick"));
        Settle();
    }

    [[nodiscard]] static std::string AlertText()
    {
        const ZevAlertView* alert = ZevAlertView::instance();
        return alert && alert->normalHint && alert->window && alert->window->activeSelf() ? alert->normalHint->text()
                                                                                          : std::string();
    }
    [[nodiscard]] static std::string ToastText()
    {
        const ZevFloatView* toast = ZevFloatView::instance();
        return toast && toast->content ? toast->content->text() : std::string();
    }

    std::function<void(devserver::DevServerOptions&)> configure = [](devserver::DevServerOptions&) {};
    bool realNameCheck = false;
    devserver::HandlerTable real;
    Received received;
    /// A replaced answer gets the context and the real handler.
    using Answer = std::function<devserver::HandlerReply(devserver::RequestContext&, const devserver::Handler&)>;
    /// The server's threads read the answers: they are set and read under the received lock.
    void SetAnswer(const std::string& name, Answer answer)
    {
        std::lock_guard lock(received.mutex);
        answers[name] = std::move(answer);
    }
    [[nodiscard]] Answer AnswerFor(std::string_view name)
    {
        std::lock_guard lock(received.mutex);
        const auto it = answers.find(std::string(name));
        return it != answers.end() ? it->second : Answer();
    }
    ZevHttpWrapper* facade = nullptr;
    startZevUIManager* window = nullptr;
    DialogsPart dialogs;
    std::vector<std::string>& warnings = dialogs.warnings;
    std::function<void()>& lastWarning = dialogs.lastBack;

private:
    std::map<std::string, Answer> answers;
};
} // namespace zev::testing
