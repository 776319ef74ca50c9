/*
 * Checks that a click on the modal shade reaches a live window's close handler and does nothing
 * once the window is destroyed.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "modes/close_on_shade_click.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <gtest/gtest.h>
#include <cstdint>

namespace zev
{
namespace
{
/// A window stand-in that counts the calls of its close handler.
class ClosingWindow final : public Behaviour
{
public:
    // The counter belongs to the test, not the window, so it can still be read after the window is
    // destroyed.
    int32_t* closes = nullptr;
    void OnCloseBtnZevClick(const Variant&) { ++*closes; }
};

TEST(CloseOnShadeClickTest, AShadeClickClosesTheLiveWindowAndNothingOnceItIsGone)
{
    Engine engine;
    GameObject& root = engine.CreateObject("shadow");
    // The root stays inactive until its containers are filled, so the shade is not activated with
    // an empty panel or click list.
    root.SetActive(false);
    GameObject& panelObject = engine.CreateObject("panel");
    panelObject.transform().SetParent(&root.transform());
    auto& wrapper = panelObject.AddComponent<OnClickWrapper>();
    root.AddComponent<UIPanelContainer>().panels = {Handle<ui::Panel>(panelObject.AddComponent<ui::Panel>())};
    root.AddComponent<OnClickContainer>().onClickWrappers = {Handle<OnClickWrapper>(wrapper)};
    auto& shade = root.AddComponent<ZevShadow>();
    root.SetActive(true);
    shade.Show(true, 10);

    int32_t closes = 0;
    GameObject& windowObject = engine.CreateObject("window");
    auto& window = windowObject.AddComponent<ClosingWindow>();
    window.closes = &closes;
    CloseOnShadeClick(window, &ClosingWindow::OnCloseBtnZevClick);

    wrapper.OnClick();
    EXPECT_EQ(closes, 1);

    engine.world().DestroyImmediate(windowObject);
    // Without this step the click interval alone could swallow the second click, and the count
    // would stay at 1 without proving anything about the destroyed window.
    engine.Step(0.2f); // past the click interval
    wrapper.OnClick();
    EXPECT_EQ(closes, 1);
}
} // namespace
} // namespace zev
