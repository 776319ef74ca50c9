// The legion's script windows from the shipped packs and scripts, against the development server over loopback:
// the join window opens the description above itself, and so does a member's legion window; the activity hub opens
// the hunt for its legion, hiding the windows below. Each one's close, tapped on its template's button, goes back.
#include "api/zev_http_wrapper.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/requests.h"
#include "script_windows_testing.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
class LegionScriptWindowsTest : public testing::ScriptWindowsTest
{
protected:
    void SetUp() override
    {
        OpenHome("legion-script-device", "legion-script-player",
                 [](devserver::PlayerState& state)
                 {
                     state.gold = 1000;
                     state.level = 20;
                 });
        ShowShippedTexts("zh-hans");
    }

    bool OpenOver(const char* window, UIManager::Pars pars)
    {
        Current()->ZevShowWindow(Handle<GameObject>(Current()->gameObject()), Text(window), std::move(pars), false,
                                 nullptr);
        return Idle(window);
    }
    Ref<ZevInitLegionResp> InitLegion()
    {
        Ref<ZevInitLegionResp> got;
        bool done = false;
        wrapper->ZevHttpRequest<ServerAccept, ZevInitLegionResp>(
            Text("InitLegion"), MakeRef<ServerAccept>(),
            [&](const Ref<ZevInitLegionResp>& r)
            {
                got = r;
                done = true;
            },
            nullptr, RequestFlags{.showLoading = false, .retry = false});
        RunUntil([&] { return done; });
        return got;
    }
    /// Taps the window's "Close" as a player would; whether the window below is current again.
    bool TapCloseBackTo(UIManager& window, const char* below) { return Tap(window, "Close", below); }
    /// The description window is current, shown by its script: its title and a text of several lines.
    void ExpectDescription()
    {
        ASSERT_TRUE(Idle("ui_win_LuaUILegionDesc"));
        UIManager* desc = Current();
        ASSERT_TRUE(desc && desc->hasLuaScript);
        EXPECT_EQ(LabelOf(*desc, "title"), "军团说明");
        const std::string text = LabelOf(*desc, "content");
        EXPECT_NE(text.find('\n'), std::string::npos) << text;
        EXPECT_NE(text.find("军团"), std::string::npos) << text;
    }
};
} // namespace

TEST_F(LegionScriptWindowsTest, TheJoinWindowOpensTheDescriptionAboveItAndItsButtonOpensItAgain)
{
    const Ref<ZevInitLegionResp> init = InitLegion();
    ASSERT_TRUE(init && !init->isLegion && init->addLegion);
    Current()->ZevShowWindow(Handle<GameObject>(Current()->gameObject()), Text("ui_win_addLegion"),
                             {Variant::Shared(init->addLegion), Variant(int64_t{0}), Variant()}, false, nullptr);
    ExpectDescription();
    UIManager* desc = Current();
    ASSERT_TRUE(TapCloseBackTo(*desc, "ui_win_addLegion"));
    UIManager* join = Current();
    join->Invoke(Variant(), Text("OnShowDescZevClick"));
    ExpectDescription();
    ASSERT_TRUE(TapCloseBackTo(*Current(), "ui_win_addLegion"));
    EXPECT_EQ(Current(), join);
}

TEST_F(LegionScriptWindowsTest, AMembersLegionWindowShowsTheDescriptionAndItsHubOpensTheHuntForItsLegion)
{
    auto found = MakeRef<ZevCreateLegionReq>();
    found->name = Text("Wu");
    found->flag = Text("ui_skill_sunjian0");
    found->decalaration = Text("the river is ours");
    bool created = false;
    wrapper->ZevHttpRequest<ZevCreateLegionReq, ZevCreateLegionResp>(
        Text("CreateLegion"), found, [&](const Ref<ZevCreateLegionResp>& r) { created = r && r->status == 0; }, nullptr,
        RequestFlags{.showLoading = false, .retry = false});
    ASSERT_TRUE(RunUntil([&] { return created; }));
    const Ref<ZevInitLegionResp> init = InitLegion();
    ASSERT_TRUE(init && init->isLegion && init->legionInfo && init->legionInfo->legionInfo);
    const int32_t legionId = init->legionInfo->legionInfo->id;
    ASSERT_NE(legionId, 0);

    ASSERT_TRUE(OpenOver("ui_win_legion", {Variant::Shared(init->legionInfo), Variant()}));
    UIManager* legion = Current();
    legion->Invoke(Variant(), Text("OnShowDescZevClick"));
    ExpectDescription();
    ASSERT_TRUE(TapCloseBackTo(*Current(), "ui_win_legion"));

    legion->Invoke(Variant(), Text("OnLegionActivityZevClick"));
    ASSERT_TRUE(Idle("ui_win_legionActivity"));
    UIManager* hub = Current();
    hub->Invoke(Variant(), Text("OnLegionHuntingZevClick"));
    ASSERT_TRUE(Idle("ui_win_LuaUILegionHunting"));
    UIManager* hunt = Current();
    ASSERT_TRUE(hunt && hunt->hasLuaScript);
    EXPECT_EQ(LabelOf(*hunt, "title"), "军团狩猎");
    EXPECT_EQ(LabelOf(*hunt, "legion"), "军团 " + std::to_string(legionId));
    EXPECT_FALSE(hub->gameObject().activeSelf()); // hidden below the hunt
    ASSERT_TRUE(TapCloseBackTo(*hunt, "ui_win_legionActivity"));
    EXPECT_EQ(Current(), hub);
    EXPECT_TRUE(hub->gameObject().activeSelf());
}
} // namespace zev
