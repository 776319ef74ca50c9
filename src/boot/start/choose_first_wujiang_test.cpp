/*
 * Drives the first-general window end to end with recorded requests. The fixture opens the naming
 * window, opens the choice window over it and waits until a slot is chosen. The tests then press
 * buttons through Invoke by handler name and compare the slot markers, the request sent and the
 * windows left open.
 */
#include "boot/start/choose_first_wujiang.h"
#include "boot/start/prologue_zev_ui_manager.h"
#include "boot/start/role_creation_testing.h"
#include "engine/render/camera.h"

namespace zev::testing
{
namespace
{
/// The first-general window opened by name over the naming window of a new role, its requests recorded.
class ChooseFirstWujiangTest : public RoleCreationTest
{
protected:
    void SetUp() override
    {
        RoleCreationTest::SetUp();
        devserver::HandlerTable table;
        devserver::RegisterRoleHandlers(table);
        RecordRequests(table, {"getPlayerFirstWujiangList", "confirmFirstWujiang"});
        // A fatal assertion in a helper ends only that helper, so SetUp has to test for it before
        // it goes on.
        if (HasFatalFailure())
            return;
        OpenNaming();
        if (HasFatalFailure())
            return;
        UIController* windows = UIController::instance();
        windows->ShowWindow(Handle<GameObject>(Naming()->gameObject()), Text("ui_win_choosefirst"),
                            UIController::Pars::New(), true, nullptr);
        // chooseIndex starts at -1, so a value of 0 or more shows that the window has made its
        // first choice. Window() is tested first because the last term dereferences it.
        ASSERT_TRUE(RunUntil([this] { return Window() && Idle() && Window()->chooseIndex >= 0; })) << Joined();
    }

    ChooseFirstWujiang* Window()
    {
        GameObject* o = engine->world().Find("ui_win_choosefirst");
        // An object waiting for destruction can still be found by name; it counts as closed here.
        return o && !o->IsPendingDestroy() ? o->GetComponent<ChooseFirstWujiang>() : nullptr;
    }
    std::vector<bool> Markers()
    {
        std::vector<bool> shown;
        for (const auto& slot : Window()->chooseWuJiangs)
            shown.push_back(slot->choose->activeSelf());
        return shown;
    }
};

TEST_F(ChooseFirstWujiangTest, TheMiddleSlotIsChosenFirstAndAConfirmedChoiceOpensThePrologueForTheZone)
{
    ChooseFirstWujiang* window = Window();
    ASSERT_EQ(window->chooseWuJiangs.size(), 3u);
    EXPECT_EQ(window->chooseIndex, 1);
    EXPECT_EQ(Markers(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(window->chooseWuJiangs[2]->id, "wujiang_zhaoyun");
    GameObject* camera = engine->world().Find(ChooseFirstWujiang::CameraName);
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->fieldOfView, 30);

    // Handler names count from 1 and slots from 0, so this press marks slot 2, whose id the
    // request must carry.
    window->Invoke(Variant(), Text("Onwujiang3ZevClick"));
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false, true}));
    window->Invoke(Variant(), Text("OnConfirmNickNameZevClick"));
    const auto opened = [this]
    {
        GameObject* o = engine->world().Find("ui_win_prologue");
        return o && !o->IsPendingDestroy() && Idle();
    };
    ASSERT_TRUE(RunUntil(opened)) << Joined();
    auto sent = Last<ServerAccept2>("confirmFirstWujiang");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->accStr1.str(), "wujiang_zhaoyun");
    auto* prologue = engine->world().Find("ui_win_prologue")->GetComponent<prologueZevUIManager>();
    EXPECT_EQ(prologue->zone.str(), "3-test");
    EXPECT_EQ(prologue->channel.str(), GenSDKHelper::instance()->Channel().str());
    EXPECT_FALSE(Window());
    EXPECT_EQ(engine->world().Find(ChooseFirstWujiang::CameraName), nullptr);
}

TEST_F(ChooseFirstWujiangTest, ConfirmingWithoutAValidChoiceOnlyWarns)
{
    // The slots are 0 to 2, so these values lie just outside both ends.
    for (const int32_t index : {-1, 3})
    {
        SCOPED_TRACE(index);
        warnings.clear();
        Window()->chooseIndex = index;
        Window()->Invoke(Variant(), Text("OnConfirmNickNameZevClick"));
        EXPECT_EQ(warnings, (std::vector<std::string>{"/warning_choose_first_wujiang"}));
    }
    // A request sent by mistake gets a few steps to reach the recorder before its absence is
    // checked.
    for (int i = 0; i < 5; ++i)
        engine->Step(Engine::DefaultStep);
    EXPECT_FALSE(Last<ServerAccept2>("confirmFirstWujiang"));
    EXPECT_TRUE(Window());
}
} // namespace
} // namespace zev::testing
