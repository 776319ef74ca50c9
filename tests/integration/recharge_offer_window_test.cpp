// The accumulated recharge offer, the script window a lost battle opens, from the shipped packs and script against
// the development server over loopback: opened by a lost battle it says so, opened otherwise it only tells of the
// gifts; its go button opens the recharge list and its close goes back to the window below.
#include "script_windows_testing.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class RechargeOfferWindowTest : public testing::ScriptWindowsTest
{
protected:
    void SetUp() override
    {
        OpenHome("recharge-offer-device", "recharge-offer-player",
                 [](devserver::PlayerState& state) { state.level = 20; });
        ShowShippedTexts("zh-hans");
    }
};
} // namespace

TEST_F(RechargeOfferWindowTest, ALostBattlesOfferSaysSoItsGoOpensTheRechargeListAndItsCloseGoesBack)
{
    struct Case
    {
        UIManager::Pars pars;
        const char* content;
    };
    const Case cases[] = {
        {{Variant(true)}, "胜败乃兵家常事。充值即可累计，累计越多，礼包越丰厚，助主公重整旗鼓！"},
        {{}, "充值即可累计，累计越多，礼包越丰厚。"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.content);
        UIManager* home = Current();
        home->ZevShowWindow(Handle<GameObject>(home->gameObject()), Text("ui_win_LuaUIAccumulate"), c.pars, false,
                            nullptr);
        ASSERT_TRUE(Idle("ui_win_LuaUIAccumulate"));
        UIManager* offer = Current();
        ASSERT_TRUE(offer && offer->hasLuaScript);
        EXPECT_EQ(LabelOf(*offer, "title"), "累计充值");
        EXPECT_EQ(LabelOf(*offer, "content"), c.content);
        EXPECT_EQ(LabelOf(*offer, "Go/label"), "前往充值");
        ASSERT_TRUE(Tap(*offer, "Go", "ui_win_pay"));
        UIManager* pay = Current();
        pay->ZevReturnBack(Handle<GameObject>(pay->gameObject()), nullptr);
        ASSERT_TRUE(Idle("ui_win_LuaUIAccumulate"));
        ASSERT_TRUE(Tap(*Current(), "Close", "ui_win_main"));
        EXPECT_EQ(Current(), home);
    }
}
} // namespace zev
