#pragma once

// Test-only: the window manager with its test windows, a facade whose requests go to a scripted server,
// and recorders for the toasts, the window changes, the dialogs and the received-items popup.

#include "api/api_testing.h"
#include "api/city/hint_checks.h"
#include "api/state_testing.h"
#include "city/city_hooks.h"
#include "city/city_install.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "ui/dialogs_testing.h"
#include "ui/ui_testing.h"

#include <functional>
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
    std::function<void()> close; ///< the popup's close step, as its close button runs it
};

/// Level and campaign stage (stage s is chapter (s + 11) / 10, stage (s + 11) % 10).
inline void SetPlayer(ZevHttpWrapper& facade, int32_t level, int32_t stage)
{
    testing::FoldPlayerReply(facade, [&](ZevPlayerInfo& player) { player.Level = level; });
    facade.State().pveCache->currentDaGuanIndex = (stage + 11) / 10;
    facade.State().pveCache->currentXiaoGuanIndex = (stage + 11) % 10;
}

/// Window changes go through to the own windows and the test windows "ui_win_home" and "ui_win_a"; any other is
/// noted in requested and dropped.
inline void LetThroughOwnWindows(std::vector<const char*> own, std::vector<std::string>& requested)
{
    UIController::checkWindowHook = [own = std::move(own), &requested](const Text& name)
    {
        for (const char* window : own)
            if (name.str() == window)
                return name;
        if (name == "ui_win_home" || name == "ui_win_a")
            return name;
        requested.push_back(name.str());
        return Text("");
    };
}

/// The window fixture with the facade part and the city's recorders; the fixtures of the city and of the features above
/// it derive from this one and hold their own parts as members.
class CityTest : public WindowsTest
{
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        if (HasFatalFailure())
            return;
        api.Start();
        zev::testing::ReplaceRules(*facade);
        BindUI3DFXWindowEffects();
        InstallCitySceneHooks(); // the backdrop and the top bar as the program reaches them

        StateHooks::showFloat = [this](const Text& hint, float, float) { toasts.push_back(hint.str()); };
        dialogs.RecordAlerts();
        UIController::checkWindowHook = [this](const Text& name)
        {
            requested.push_back(name.str());
            return redirect.IsNull() ? Text("") : redirect; // dropped unless a test redirects it
        };
        CityHooks::showReceivedItems = [this](Handle<GameObject>, Handle<GameObject>,
                                              const List<Ref<ZevRewardItem>>& items, const List<Text>& names,
                                              CityHooks::ViewAction onFinished, bool isPause,
                                              CityHooks::CloseAction onClosed)
        {
            ReceivedCall call;
            for (const auto& item : items)
                call.items.emplace_back(item->itemName.str(), item->count);
            for (const auto& name : names)
                call.names.push_back(name.str());
            call.isPause = isPause;
            call.close = [onClosed = std::move(onClosed)]
            {
                if (onClosed)
                    onClosed();
            };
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
        dialogs.Stop();
        api.Stop();
        WindowsTest::TearDown();
    }

    /// Price dialogs join the alerts as "title/content/cost"; their sure button waits in lastSure.
    void RecordBuyCountAlerts() { dialogs.RecordPrices(); }
    void SetPlayer(int32_t level, int32_t stage) { testing::SetPlayer(*facade, level, stage); }
    ZevSysInfo& Rules() { return *facade->State().sysInfo; }
    ZevPlayerInfo& Player() { return *facade->State().playerInfo; }

    template <class T> const T* Request(const std::string& url) const { return server->Request<T>(url); }

    FacadePart api{engine};
    ZevHttpWrapper*& facade = api.wrapper;
    ScriptedServer*& server = api.server;
    GameObject* popup = nullptr;
    std::vector<std::string> toasts;
    DialogsPart dialogs; ///< alerts from SetUp on; price dialogs, warnings and sounds when a test asks
    std::vector<std::string>& alerts = dialogs.alerts;
    std::function<void()>& lastSure = dialogs.lastSure;
    std::vector<std::string> requested;
    Text redirect; ///< the window a requested change really opens; null drops it
    std::vector<ReceivedCall> received;
};
} // namespace zev::testing
