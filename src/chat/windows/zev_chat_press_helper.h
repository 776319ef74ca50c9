#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/color.h"

#include <functional>

namespace zev
{
class GameObject;
namespace ui
{
class Label;
} // namespace ui

/// Press-to-talk: calls its start action on press and its end action on release, with the tip's look
/// switched between idle and pressed. Nothing in the client attaches it or sets its actions.
class ZevChatPressHelper final : public Behaviour
{
public:
    std::function<void(GameObject&)> OnPressStartRecordAction, OnPressEndRecordAction;
    Handle<GameObject> _bg;
    Handle<ui::Label> _tips;
    ui::Color _green = ui::Color(177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1.0f);
    ui::Color _black = ui::Color(226 / 255.0f, 201 / 255.0f, 183 / 255.0f, 1.0f);

    void Start() override;
    void ZevOnPointerDown();
    void ZevOnPointerUp();

private:
    void ShowLook(bool pressed);
};
} // namespace zev
