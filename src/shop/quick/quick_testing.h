#pragma once

// Test-only (the quick-buy dialogs' tests): the shop's fixture with these dialogs' packed templates; every other
// window asked for is recorded and dropped.

#include "shop/shop_testing.h"

#include <string>
#include <vector>

namespace zev::testing
{
class QuickBuyTest : public ShopTest
{
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        std::string mapping;
        for (const char* name : Quick())
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        mapping += "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            for (const char* own : Quick())
                if (name.str() == own)
                    return name;
            if (name == "ui_win_home" || name == "ui_win_a" || name == "ui_item_receiveditem")
                return name;
            requested.push_back(name.str());
            return Text("");
        };
        SysDelegate::showWarning =
            [this](const Text& title, const Text& content, const Text&, std::function<void()> onBack, bool)
        {
            warnings.push_back(title.str() + "/" + content.str());
            lastBack = std::move(onBack);
        };
    }

    static std::vector<const char*> Quick()
    {
        return {"ui_win_buypower", "ui_win_buysilver", "ui_item_buySilverResult", "ui_win_buyConsumeGood",
                "ui_win_buygift", "ui_win_choosePayWay"};
    }

    std::function<void()> lastBack;
};
} // namespace zev::testing
