#pragma once

// Test-only: the road of a new role with the real game scene set-up and the packs made from res/packs, against the
// development server, with its role requests recorded.

#include "api/facade_warning_hooks.h"
#include "api/zev_http_wrapper.h"
#include "boot/boot_chain_testing.h"
#include "boot/boot_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "boot/start/home_window.h"
#include "boot/start/nickname_zev_ui_manager.h"
#include "boot/start/start_zev_ui_manager.h"
#include "boot/start/zone_hooks.h"
#include "devserver/boot/role_handlers.h"
#include "devserver/server/handler_table.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/world.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/codec.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/zone.h"
#include "ui/dialogs_testing.h"
#include "ui/ui_controller.h"

#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace zev::testing
{
/// The whole road of a new role with the real game scene set-up and packs: the start window logs in, the zone
/// without a role is entered and the window manager opens the naming window from its template.
class RoleCreationTest : public BootChainTest
{
protected:
    void SetUp() override
    {
        initSceneClass = "InitScene";
        packs = ZEV_BOOT_TEST_PACKS;
        InstallZoneWindowHooks();
        // The guide lives above this library: here it passes at once.
        ZoneHooks::checkGuide = [](std::function<void()> onSuccess, std::function<void()>) { onSuccess(); };
        StartServer(
            [this](devserver::DevServerOptions& o)
            {
                o.zones = {{1, "1", "Luoyang", 1}, {2, "2", "Xuchang", 2}, {3, "3-test", "Chengdu", 4}};
                o.switches.hasPrologue = prologue;
            });
        devserver::RegisterRoleHandlers(roles);
        RecordRequests(roles, {"EnterCreateRole", "confirmNickName"});
    }

    /// The server answers these requests with table's handlers and records each in `received` first.
    void RecordRequests(const devserver::HandlerTable& table, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
        {
            const devserver::HandlerTable::Entry* entry = table.Find(name);
            ASSERT_NE(entry, nullptr) << name;
            server->Replace(
                name,
                [this, handler = entry->handler](devserver::RequestContext& context)
                {
                    std::lock_guard lock(mutex);
                    received.emplace_back(std::string(context.name),
                                          std::vector<uint8_t>(context.body.begin(), context.body.end()));
                    return handler(context);
                },
                entry->access);
        }
    }

    /// Boots, logs in as the account and enters the newest zone (without a role), up to the ready naming window.
    void OpenNaming(const std::string& account = "cao-cao")
    {
        EnterNewZone(account);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(RunUntil([this] { return Naming() && !Naming()->label->text().empty() && Idle(); })) << Joined();
        ASSERT_EQ(UIController::instance()->currentWindow.str(), "ui_win_nickname");
    }

    /// Boots, logs in as the account and presses enter-game on the newest zone (without a role); beforeEnter runs
    /// just before.
    void EnterNewZone(const std::string& account)
    {
        LogIn(account);
        if (HasFatalFailure())
            return;
        Prefs::SetInt("privacyKey", 1);
        if (beforeEnter)
            beforeEnter();
        Start()->Invoke(Variant(), Text("OngotoGameZevClick"));
    }

    /// Boots and logs in as the account, up to the start window's zone area.
    void LogIn(const std::string& account)
    {
        // A second boot must not log in again with the account the first one remembered.
        Boot([] { LocalPrefs::SetBool("IsLogin", false); });
        ASSERT_TRUE(RunChain());
        ASSERT_EQ(InitManager::instance()->end(), BootEnd::HandedOver) << InitManager::instance()->stopReason();
        ASSERT_TRUE(RunUntil([this] { return Start() && Shown(Start()->loginPanel); }));
        // The facade's warnings join the dialog part's, in its form.
        dialogs.RecordWarnings();
        FacadeWarningHooks::ShowWarning =
            [this](const Text& title, const Text& content, const Text&, std::function<void()>)
        { warnings.push_back(title.str() + "/" + content.str()); };
        startZevUIManager* start = Start();
        start->account->SetValue(account);
        start->password->SetValue("");
        start->password->TypeText("secret");
        start->Invoke(Variant(), Text("OnLoginZevClick"));
        ASSERT_TRUE(RunUntil([this] { return Shown(Start()->zone) && Idle(); })) << Joined();
        CloseNotice();
    }

    /// The start window opens the server's notice over itself; a player closes it before entering a zone.
    void CloseNotice()
    {
        UIController* windows = UIController::instance();
        GameObject* notice = engine->world().Find("ui_win_notice");
        if (windows->currentWindow.str() != "ui_win_notice" || !notice)
            return;
        windows->ReturnBack(Handle<GameObject>(*notice), nullptr);
        ASSERT_TRUE(RunUntil([windows] { return windows->currentWindow.str() == "ui_win_start" && Idle(); }));
    }

    startZevUIManager* Start()
    {
        GameObject* o = engine->world().Find("ui_win_start");
        return o ? o->GetComponent<startZevUIManager>() : nullptr;
    }
    nicknameZevUIManager* Naming()
    {
        GameObject* o = engine->world().Find("ui_win_nickname");
        return o && !o->IsPendingDestroy() ? o->GetComponent<nicknameZevUIManager>() : nullptr;
    }
    static bool Shown(const Handle<ui::Panel>& p) { return p && p->gameObject().activeInHierarchy(); }
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool Idle()
    {
        return !HttpBehaviour::instance()->IsRequestInFlight() && !UIController::instance()->IsShowingWindow();
    }
    std::string Joined() const
    {
        std::string all;
        for (const auto& w : warnings)
            all += w + "; ";
        return all;
    }
    void Confirm(const std::string& name)
    {
        Naming()->label->SetText(name);
        Naming()->Invoke(Variant(), Text("OnConfirmNickNameZevClick"));
        ASSERT_TRUE(RunUntil([] { return Idle(); }));
        for (int i = 0; i < 10; ++i)
            engine->Step(Engine::DefaultStep);
        ASSERT_TRUE(RunUntil([] { return Idle(); }));
    }
    std::vector<std::string> Sent()
    {
        std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const auto& r : received)
            names.push_back(r.first);
        return names;
    }
    template <class T> Ref<T> Last(const std::string& name)
    {
        std::lock_guard lock(mutex);
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->first == name)
            {
                auto m = MakeRef<T>();
                return ParseInto(*m, it->second) ? m : nullptr;
            }
        return nullptr;
    }

    bool prologue = false; ///< the first connect enables the prologue
    std::function<void()> beforeEnter;
    devserver::HandlerTable roles;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> received;
    DialogsPart dialogs;
    std::vector<std::string>& warnings = dialogs.warnings;
};
} // namespace zev::testing
