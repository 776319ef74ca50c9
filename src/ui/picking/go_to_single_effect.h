#pragma once

#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/routine.h"

#include <string>

namespace zev
{
class GameObject;
class UI3DFX;
namespace ui
{
class Panel;
}

/// A pointer effect that marks one widget of the current window until the next click (every click calls
/// Hide through WindowHooks::HideGoToEffect). Lives on the instance of "GoToSingleEffect" that start-up
/// makes a UI root of its own, until the process ends.
class GoToSingleEffect final : public SingletonBehaviour<GoToSingleEffect>
{
public:
    static constexpr int32_t PanelDepth = 84;

    Handle<ui::Panel> _panel;
    Handle<UI3DFX> _fx;

    /// Marks the widget at path under the current window, one frame later; nothing when the current
    /// window is not windowName or the path is not there.
    void Show(const std::string& windowName, const std::string& path);
    void Hide();

    void AfterAwake() override;

private:
    static Routine Place(Handle<GoToSingleEffect> self, Handle<GameObject> widget);
};
} // namespace zev
