#pragma once

// Test-only: the window manager with its test windows, a facade whose requests go to a scripted server,
// and recorders for the toasts, the window changes, the alerts and the received-items popup.

#include "api/api_testing.h"
#include "api/hint_checks.h"
#include "city/city_hooks.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_testing.h"

#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
struct ReceivedCall
{
    std::vector<std::pair<std::string, int32_t>> items;
    bool isPause = false;
    std::vector<std::string> names;
};

class CityTest : public WindowsTest
{
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        GameObject& host = engine.CreateObject("httpWrapper");
        facade = &host.AddComponent<ZevHttpWrapper>();
        auto scripted = std::make_unique<ScriptedServer>();
        server = scripted.get();
        facade->SetTransport(std::move(scripted));
        facade->RegisterHooks();
        facade->state.sysInfo = MakeRef<ZevSysInfo>();

        StateHooks::showFloat = [this](const Text& hint, float, float) { toasts.push_back(hint.str()); };
        SysDelegate::showAlertView = [this](const Text& title, const Text& content, const Text&, std::function<void()>,
                                            const Text&, std::function<void()> onSure, bool, bool, bool,
                                            std::function<void()>)
        {
            alerts.push_back(title.str() + "/" + content.str());
            lastSure = std::move(onSure);
        };
        UIController::checkWindowHook = [this](const Text& name)
        {
            requested.push_back(name.str());
            return redirect.IsNull() ? Text("") : redirect; // dropped unless a test redirects it
        };
        CityHooks::showReceivedItems = [this](Handle<GameObject>, Handle<GameObject>,
                                              const List<Ref<ZevRewardItem>>& items, const List<Text>& names,
                                              CityHooks::ViewAction onFinished, bool isPause)
        {
            ReceivedCall call;
            for (const auto& item : items)
                call.items.emplace_back(item->itemName.str(), item->count);
            for (const auto& name : names)
                call.names.push_back(name.str());
            call.isPause = isPause;
            received.push_back(call);
            if (onFinished)
                onFinished(Handle<GameObject>(popup));
        };
        popup = &engine.CreateObject("receivedItemView");
    }

    void TearDown() override
    {
        StateHooks::Clear();
        CityHooks::Clear();
        HintHooks::Clear();
        WindowsTest::TearDown();
    }

    /// Level and campaign stage (stage s is chapter (s + 11) / 10, stage (s + 11) % 10).
    void SetPlayer(int32_t level, int32_t stage)
    {
        facade->state.playerInfo->Level = level;
        facade->state.pveCache->currentDaGuanIndex = (stage + 11) / 10;
        facade->state.pveCache->currentXiaoGuanIndex = (stage + 11) % 10;
    }
    ZevSysInfo& Rules() { return *facade->state.sysInfo; }
    ZevPlayerInfo& Player() { return *facade->state.playerInfo; }

    ZevHttpWrapper* facade = nullptr;
    ScriptedServer* server = nullptr;
    GameObject* popup = nullptr;
    std::vector<std::string> toasts;
    std::vector<std::string> alerts;
    std::function<void()> lastSure;
    std::vector<std::string> requested;
    Text redirect; ///< the window a requested change really opens; null drops it
    std::vector<ReceivedCall> received;
};
} // namespace zev::testing
