#pragma once

// Test-only (the quick-buy dialogs' tests): the shop's fixture with these dialogs' packed templates; every other
// window asked for is recorded and dropped.

#include "shop/shop_testing.h"

#include <string>
#include <vector>

namespace zev::testing
{
/// The quick-buy dialogs' mapping and hooks beside the shop part: Start after it.
struct QuickBuyPart
{
    explicit QuickBuyPart(ShopPart& s) : shop(s) {}

    void Start()
    {
        std::string mapping;
        for (const char* name : Quick())
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        mapping += "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n";
        shop.windows.manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            for (const char* own : Quick())
                if (name.str() == own)
                    return name;
            if (name == "ui_win_home" || name == "ui_win_a" || name == "ui_item_receiveditem")
                return name;
            shop.requested.push_back(name.str());
            return Text("");
        };
    }

    static std::vector<const char*> Quick()
    {
        return {"ui_win_buypower",       "ui_win_buysilver", "ui_item_buySilverResult",
                "ui_win_buyConsumeGood", "ui_win_buygift",   "ui_win_choosePayWay"};
    }

    ShopPart& shop;
};

/// The shop and quick-buy parts on the city fixture, under the names the quick-buy dialogs' tests use.
class QuickBuyTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        shop.Start();
        quick.Start();
    }
    void TearDown() override
    {
        shop.Stop();
        CityTest::TearDown();
    }

    template <class T> void Answer(const std::string& url, Ref<T> reply) { shop.Answer(url, std::move(reply)); }

    ShopPart shop{windows, api, dialogs, requested};
    QuickBuyPart quick{shop};
    std::vector<std::string>& warnings = dialogs.warnings;
    std::vector<PayOrder>& submitted = shop.submitted;
    std::function<void(const Text&)>& payBack = shop.payBack;
    std::function<void()>& lastBack = dialogs.lastBack;
};
} // namespace zev::testing
