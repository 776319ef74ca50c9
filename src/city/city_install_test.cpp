#include "city/city_install.h"

#include "city/city_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/popups/zev_received_item_view.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// The store's goods click and the goal tasks' offer click close the popup only through the hook.
TEST(CityInstallTest, TheReceivedItemsHooksAreTheCitysOwnPopup)
{
    Engine engine;
    InstallCityHooks();
    ASSERT_TRUE(CityHooks::showReceivedItems);
    ASSERT_TRUE(CityHooks::hideReceivedItems);

    GameObject& popup = engine.CreateObject("receivedItemView");
    popup.AddComponent<ZevReceivedItemView>();
    int32_t hidden = 0;
    popup.GetComponent<ZevReceivedItemView>()->otherShow = [&] { ++hidden; };
    engine.Step(0.02f);
    CityHooks::hideReceivedItems(Handle<GameObject>(popup));
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_EQ(hidden, 1);
    // A popup already hidden, or gone, is left alone.
    CityHooks::hideReceivedItems(Handle<GameObject>(popup));
    CityHooks::hideReceivedItems(Handle<GameObject>());
    EXPECT_EQ(hidden, 1);
}
} // namespace
} // namespace zev::testing
