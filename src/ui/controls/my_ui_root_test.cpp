/*
 * Tests the root list, the broadcast, the stretch modes and the registered widget names against a
 * live engine. Tests that depend on the screen call MakeScale first, which sets the screen size
 * and initialises a ScaleManager. List and broadcast results show at once, while scales appear
 * only after a step, because the components set them in Start.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/ui_system.h"
#include "ui/controls/my_ui_root.h"
#include "ui/controls/my_ui_stretch.h"
#include "ui/controls/my_ui_widgets.h"
#include "ui/scale_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// Records what reaches its "OnLanguage" handler.
class BroadcastProbe : public Behaviour
{
public:
    // Static, so it outlives each test's engine; SetUp empties it to keep earlier results out.
    inline static std::vector<std::string> received;
    void OnLanguage(const Variant& value) { received.push_back(name() + "=" + value.AsString()); }
};
ZEV_REGISTER_TYPE(BroadcastProbe).Handler("OnLanguage", &BroadcastProbe::OnLanguage);

class MyUIRootTest : public ::testing::Test
{
protected:
    void SetUp() override { BroadcastProbe::received.clear(); }

    void MakeScale(int32_t w, int32_t h)
    {
        // The size is set before Init, so the manager starts from the screen under test.
        ui::UiSystem::For(engine).SetScreenSize(w, h);
        engine.CreateObject("ScaleManager").AddComponent<ScaleManager>().Init();
    }

    Engine engine;
};

TEST_F(MyUIRootTest, RootsListThemselvesWhileEnabledAndScaleAtStart)
{
    MakeScale(2560, 1440);
    GameObject& ui = engine.CreateObject("UI");
    MyUIRoot& root = ui.AddComponent<MyUIRoot>();
    // Adding the component is enough to be listed; no step has run yet.
    ASSERT_EQ(MyUIRoot::list().size(), 1u);
    engine.Step(Engine::DefaultStep);
    // The 2560 by 1440 screen gives a scale of 2, applied to all three axes.
    EXPECT_EQ(ui.transform().localScale(), (Vector3{2, 2, 2}));
    root.SetEnabled(false);
    EXPECT_TRUE(MyUIRoot::list().empty());
}

TEST_F(MyUIRootTest, BroadcastReachesEveryRootsActiveSubtree)
{
    GameObject& ui = engine.CreateObject("UI");
    ui.AddComponent<MyUIRoot>();
    GameObject& hud = engine.CreateObject("HudTextRoot");
    hud.AddComponent<MyUIRoot>();
    GameObject& label = engine.CreateObject("label");
    label.transform().SetParent(&ui.transform());
    label.AddComponent<BroadcastProbe>();
    GameObject& hidden = engine.CreateObject("hidden");
    hidden.transform().SetParent(&hud.transform());
    hidden.AddComponent<BroadcastProbe>();
    hidden.SetActive(false);
    hud.AddComponent<BroadcastProbe>();
    MyUIRoot::Broadcast("OnLanguage", std::string("en"));
    // The order follows the order in which the roots were enabled, UI before HudTextRoot; the
    // probe on the inactive child receives nothing.
    EXPECT_EQ(BroadcastProbe::received, (std::vector<std::string>{"label=en", "HudTextRoot=en"}));
}

TEST_F(MyUIRootTest, ANullParameterSendsNothingAndLogsAnError)
{
    GameObject& ui = engine.CreateObject("UI");
    ui.AddComponent<MyUIRoot>();
    ui.AddComponent<BroadcastProbe>();
    // Has to exist before the call so that it catches the error.
    LogCapture log;
    MyUIRoot::Broadcast("OnLanguage", Variant());
    EXPECT_TRUE(BroadcastProbe::received.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "null parameter"));
}

TEST_F(MyUIRootTest, StretchScalesByTheScreenRatios)
{
    MakeScale(1536, 720); // x 1.2, y 1.0, scale 1.0
    struct Case
    {
        StretchType type;
        Vector3 scale;
    };
    // With a scale of 1 the ratios appear unchanged; the last mode takes the larger one, 1.2, for
    // both axes.
    const Case cases[] = {
        {StretchType::stretch_all, {1.2f, 1, 1}},
        {StretchType::stretch_horz, {1.2f, 1, 1}},
        {StretchType::stretch_vert, {1, 1, 1}},
        {StretchType::Stretch_sameScale, {1.2f, 1.2f, 1}},
    };
    for (const Case& c : cases)
    {
        GameObject& bg = engine.CreateObject("bg");
        // Set before the step, since the type is read once, in Start.
        bg.AddComponent<MyUIStretch>().stretchType = c.type;
        engine.Step(Engine::DefaultStep);
        const Vector3 s = bg.transform().localScale();
        EXPECT_FLOAT_EQ(s.x, c.scale.x);
        EXPECT_FLOAT_EQ(s.y, c.scale.y);
        EXPECT_FLOAT_EQ(s.z, c.scale.z);
    }
}

TEST_F(MyUIRootTest, TheThinWidgetTypesRegisterByNameOverTheirBases)
{
    GameObject& object = engine.CreateObject("w");
    // The component is created from its registered name alone, and the cast confirms that it
    // derives from the toolkit type.
    EXPECT_NE(dynamic_cast<ui::Label*>(object.AddComponent("MyUILabel")), nullptr);
    EXPECT_NE(dynamic_cast<ui::Sprite*>(object.AddComponent("MyUISprite")), nullptr);
    EXPECT_NE(dynamic_cast<ui::TextureWidget*>(object.AddComponent("MyUITexture")), nullptr);
}
} // namespace
} // namespace zev
