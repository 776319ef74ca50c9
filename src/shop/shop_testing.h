#pragma once

// Test-only (the shop's window tests): the city's window fixture with the shipped tables and the shop's packed
// templates, the facade's payment hooks recorded, the SDK bridge's calls and the warnings.

#include "api/pay_hooks.h"
#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "engine/platform/fs.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "gamedata/tables/table_testing.h"
#include "protocol/messages/shop.h"

#include <string>
#include <vector>

namespace zev::testing
{
/// The sample tables, the shop's mapping and hooks and the recorded payments, on the city fixture's window, facade
/// and dialog parts: Start in SetUp (after the city's), Stop in TearDown (before the city's). Warnings and price
/// dialogs (with their icons) are recorded by the dialog part.
struct ShopPart
{
    ShopPart(WindowsPart& w, FacadePart& a, DialogsPart& d, std::vector<std::string>& r)
        : windows(w), api(a), dialogs(d), requested(r)
    {
    }

    void Start()
    {
        UseSampleTableFile();
        std::string mapping;
        for (const char* name : Own())
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        windows.manager->LoadAssetMapping(mapping);
        LetThroughOwnWindows(Own(), requested);
        dialogs.RecordWarnings();
        dialogs.RecordPrices(true);
        PayHooks::CheckOrderUrl = [] { return Text("checkUnionOrder"); };
        PayHooks::IsStandIOSSubmit = [] { return false; };
        PayHooks::IsWebSubmit = [] { return false; };
        PayHooks::IsOpenPayment = [] { return false; };
        PayHooks::IsPlatformSubmit = [] { return false; };
        PayHooks::Submit = [this](const PayOrder& order, std::function<void(const Text&)> onBack)
        {
            submitted.push_back(order);
            payBack = std::move(onBack);
        };
        LocalPlayerData::SetCurrentUser("buyer");
        sdk = &windows.engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        BridgeRecorder::Clear();
        facade->SetZone(Text("s3"), Text("Xuchang"));
        zev::testing::MarkEnteredGame(*facade);
        testing::FoldPlayerReply(*facade,
                                 [&](ZevPlayerInfo& player)
                                 {
                                     player.playerId = Text("p5");
                                     player.nickName = Text("Cao");
                                     player.gold = 500;
                                     player.Level = 30;
                                 });
    }

    void Stop()
    {
        BridgeRecorder::Clear();
        PayHooks::Clear();
        DropTables();
    }

    static std::vector<const char*> Own()
    {
        return {"ui_win_pay",    "ui_item_pay",      "ui_item_pay_audit", "ui_win_store",
                "ui_item_store", "ui_item_storeTab", "ui_item_package",   "ui_win_wzstore_content"};
    }

    template <class T> void Answer(const std::string& url, Ref<T> reply)
    {
        server->Reply(url, std::move(reply));
        windows.engine.RunFrames(2);
    }

    WindowsPart& windows;
    FacadePart& api;
    DialogsPart& dialogs;
    std::vector<std::string>& requested;
    ZevHttpWrapper*& facade = api.wrapper;
    ScriptedServer*& server = api.server;
    GenSDKHelper* sdk = nullptr;
    std::vector<PayOrder> submitted;
    std::function<void(const Text&)> payBack;
};

/// The shop part on the city fixture, under the names the shop windows' tests use.
class ShopTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        shop.Start();
    }
    void TearDown() override
    {
        shop.Stop();
        CityTest::TearDown();
    }

    static std::vector<const char*> Own() { return ShopPart::Own(); }
    template <class T> void Answer(const std::string& url, Ref<T> reply) { shop.Answer(url, std::move(reply)); }

    ShopPart shop{windows, api, dialogs, requested};
    GenSDKHelper*& sdk = shop.sdk;
    std::vector<std::string>& warnings = dialogs.warnings;
    std::vector<PayOrder>& submitted = shop.submitted;
    std::function<void(const Text&)>& payBack = shop.payBack;
};
} // namespace zev::testing
