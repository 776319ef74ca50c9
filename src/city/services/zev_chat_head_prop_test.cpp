/*
 * Drives the cell through its click wrapper, first with no action bound and then with one that
 * records the name it receives.
 */
#include "city/services/zev_chat_head_prop.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/ui_event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
TEST(ZevChatHeadPropTest, AClickHandsTheGeneralToTheBoundActionAndNothingWithoutOne)
{
    Engine engine;
    GameObject& cell = engine.CreateObject("ui_win_chat_head");
    // The wrapper has to be there before the prop: Awake runs within AddComponent and adopts a
    // wrapper it finds, else adds its own.
    auto& wrapper = cell.AddComponent<OnClickWrapper>();
    auto& prop = cell.AddComponent<ZevChatHeadProp>();
    EXPECT_EQ(prop.onItemZevClick.Get(), &wrapper);
    prop.wujiangId = Text("zhaoyun");
    wrapper.onClick(Handle<GameObject>(cell)); // no action bound: nothing happens
    std::vector<std::string> chosen;
    prop.ZevBindItemClick([&](const Text& id) { chosen.push_back(id.str()); });
    wrapper.onClick(Handle<GameObject>(cell));
    EXPECT_EQ(chosen, std::vector<std::string>{"zhaoyun"});
}
} // namespace
} // namespace zev
