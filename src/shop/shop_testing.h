#pragma once

// Test-only (the shop's window tests): the city's window fixture with the shipped tables and the shop's packed
// templates, the facade's payment hooks recorded, the SDK bridge's calls and the warnings.

#include "api/api_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "engine/platform/fs.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/shop.h"

#include <string>
#include <vector>

namespace zev::testing
{
class ShopTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        ResTableContainer::SetRootLoader(
            [](std::string_view, bool decode) -> Ref<ResTableContainer::ResRoot>
            {
                const auto bytes = Fs::ReadAllBytes(ZEV_SAMPLE_TABLE_ROOT);
                auto root = bytes ? ResTableContainer::ReadRoot(*bytes, decode)
                                  : Result<Ref<ResTableContainer::ResRoot>>(MakeError("no table root"));
                return root ? std::move(root.value()) : nullptr;
            });
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        std::string mapping;
        for (const char* name : Own())
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            for (const char* own : Own())
                if (name.str() == own)
                    return name;
            if (name == "ui_win_home" || name == "ui_win_a")
                return name;
            requested.push_back(name.str());
            return Text("");
        };
        SysDelegate::showWarning = [this](const Text& title, const Text& content, const Text&, std::function<void()>,
                                          bool) { warnings.push_back(title.str() + "/" + content.str()); };
        SysDelegate::showBuyCountAlertView = [this](const Text& title, const Text& content, int32_t cost, const Text&,
                                                    std::function<void()>, const Text&, std::function<void()> onSure,
                                                    bool, const Text& icon, const Text&)
        {
            alerts.push_back(title.str() + "/" + content.str() + "/" + std::to_string(cost) + "/" + icon.str());
            lastSure = std::move(onSure);
        };
        ApiHooks::CheckOrderUrl = [] { return Text("checkUnionOrder"); };
        ApiHooks::IsStandIOSSubmit = [] { return false; };
        ApiHooks::IsWebSubmit = [] { return false; };
        ApiHooks::IsOpenPayment = [] { return false; };
        ApiHooks::IsPlatformSubmit = [] { return false; };
        ApiHooks::Submit = [this](const PayOrder& order, std::function<void(const Text&)> onBack)
        {
            submitted.push_back(order);
            payBack = std::move(onBack);
        };
        LocalPlayerData::SetCurrentUser("buyer");
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        BridgeRecorder::Clear();
        facade->ZevserverDbName = Text("s3");
        facade->ZevserverName = Text("Xuchang");
        facade->isEnteredGame = true;
        Player().playerId = Text("p5");
        Player().nickName = Text("Cao");
        Player().gold = 500;
        Player().Level = 30;
    }

    void TearDown() override
    {
        BridgeRecorder::Clear();
        ApiHooks::Clear();
        DropTables();
        CityTest::TearDown();
    }

    static std::vector<const char*> Own()
    {
        return {"ui_win_pay",    "ui_item_pay",      "ui_item_pay_audit", "ui_win_store",
                "ui_item_store", "ui_item_storeTab", "ui_item_package",   "ui_win_wzstore_content"};
    }

    template <class T> T* Open(const char* name, const UIManager::Pars& pars = {})
    {
        controller->ShowWindow(Current(), Text(name), pars, false, nullptr);
        Settle();
        return Window<T>(name);
    }

    /// The oldest unanswered request of that name, as its message, or null.
    template <class T> const T* Request(const std::string& url) const
    {
        auto s = server->Open(url);
        return s ? static_cast<const T*>(s->message.get()) : nullptr;
    }

    template <class T> void Answer(const std::string& url, Ref<T> reply)
    {
        server->Reply(url, std::move(reply));
        StepFrames(2);
    }

    GenSDKHelper* sdk = nullptr;
    std::vector<std::string> warnings;
    std::vector<PayOrder> submitted;
    std::function<void(const Text&)> payBack;
};
} // namespace zev::testing
