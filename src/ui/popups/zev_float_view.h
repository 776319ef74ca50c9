#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"

#include <cstdint>

namespace zev
{
namespace ui
{
class Label;
class Panel;
} // namespace ui

/// The toast: one line of text above every window that rests, floats up 230 units and hides. A
/// new toast cuts the current one off; there is never more than one. The rest runs on game time,
/// the float on real time. Its panel and label are entry 0 of the template's panel and label
/// containers. A singleton on "floatView", kept until the process ends. Main thread only.
class ZevFloatView final : public SingletonBehaviour<ZevFloatView>
{
public:
    Handle<ui::Panel> window;
    Handle<ui::Label> content;
    float moveTime = 2.0f; ///< seconds of real time
    float waitTime = 0.5f; ///< seconds of game time

    void AfterAwake() override;

    /// Shows the text (colour markup allowed) at the depth base + 5, restarting from rest.
    void ZevShow(const Text& hint, float moveTime = 2.0f, float waitTime = 0.5f);
    /// Stops the toast at once and hides it.
    void ZevHide();
    /// The toast object and all its descendants on that layer.
    void SetViewNot3DFXLayer(int32_t layer);
    /// Back on the layer in front of the 3D views.
    void ResetLayer();
    /// Fills WindowHooks::hideFloatHint with ZevHide.
    void RegisterHooks();

    static constexpr float RiseHeight = 230.0f;

private:
    Routine Float();
};
} // namespace zev
