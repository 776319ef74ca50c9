/*
 * Fills, empties and calls the static hooks through which panel depths are measured and shifted.
 * DepthOffsetOf and ShiftPanels use their hook when it is set and otherwise go straight to
 * MarkChangedHelper, so both still work on real panels while the hooks are empty. The hooks are
 * static and so shared by all callers; the registration at the end ties what they hold to the
 * Engine.
 */
#include "ui/ui_delegate.h"

#include "core/hook_registry.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"

#include <algorithm>

namespace zev
{
// A hook added to the class needs a line here, one in Clear and an entry in Members below, since
// the three lists are kept by hand.
void UIDelegate::UseMarkChangedHelper()
{
    MarkChanged = &MarkChangedHelper::MarkChanged;
    CreatePanel = &MarkChangedHelper::CreatePanel;
    MarkPanelChanged = &MarkChangedHelper::MarkPanelChanged;
    Invalidate = &MarkChangedHelper::Invalidate;
    Update = &MarkChangedHelper::Update;
    LateRefresh = &MarkChangedHelper::LateRefresh;
    ResetAnchor = &MarkChangedHelper::ResetAnchor;
    Reshow = &MarkChangedHelper::Reshow;
    RebuildMesh = &MarkChangedHelper::RebuildMesh;
    CalcDepthOffset = &MarkChangedHelper::CalcDepthOffset;
    ResetPanelDepth = &MarkChangedHelper::ResetPanelDepth;
}

void UIDelegate::Clear()
{
    MarkChanged = {};
    CreatePanel = {};
    MarkPanelChanged = {};
    Invalidate = {};
    Update = {};
    LateRefresh = {};
    ResetAnchor = {};
    Reshow = {};
    RebuildMesh = {};
    CalcDepthOffset = {};
    ResetPanelDepth = {};
}

int32_t UIDelegate::DepthOffsetOf(const Handle<GameObject>& window)
{
    return CalcDepthOffset ? CalcDepthOffset(window) : MarkChangedHelper::CalcDepthOffset(window);
}

void UIDelegate::ShiftPanels(const Handle<GameObject>& window, int32_t offset)
{
    if (ResetPanelDepth)
        ResetPanelDepth(window, offset);
    else
        MarkChangedHelper::ResetPanelDepth(window, offset);
}

void UIDelegate::Call(const ObjectAction& hook, const Handle<GameObject>& object)
{
    if (hook)
        hook(object);
}

// Starting from 0 makes negative depths count as 0: panels at -2 and 5 give 5 + 3 = 8, while a
// single panel at -4 gives 3.
int32_t MarkChangedHelper::CalcDepthOffset(const Handle<GameObject>& oldWindow)
{
    int32_t deepest = 0;
    if (GameObject* object = oldWindow.Get())
        for (const ui::Panel* panel : object->GetComponentsInChildren<ui::Panel>(true))
            deepest = std::max(deepest, panel->depth);
    return deepest + 3;
}

// Each panel moves by the same amount, so the order among the window's own panels is kept. An
// offset of 0 skips the search for panels.
void MarkChangedHelper::ResetPanelDepth(const Handle<GameObject>& window, int32_t offset)
{
    if (GameObject* object = window.Get(); object && offset != 0)
        for (ui::Panel* panel : object->GetComponentsInChildren<ui::Panel>(true))
            panel->depth += offset;
}

namespace
{
// The hooks filled under one Engine end with it.
struct UIDelegateHooks
{
    static auto Members()
    {
        return ZEV_HOOKS(UIDelegate::MarkChanged, UIDelegate::CreatePanel, UIDelegate::MarkPanelChanged,
                         UIDelegate::Invalidate, UIDelegate::Update, UIDelegate::LateRefresh, UIDelegate::ResetAnchor,
                         UIDelegate::Reshow, UIDelegate::RebuildMesh, UIDelegate::CalcDepthOffset,
                         UIDelegate::ResetPanelDepth);
    }
};
// Only the initialiser matters: it performs the registration, and nothing reads the bool
// afterwards.
[[maybe_unused]] const bool uiDelegateResets = ResetWithEngine<UIDelegateHooks>("UIDelegate");
} // namespace
} // namespace zev
