#pragma once

#include "core/hook_registry.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;

/// The depth and refresh hooks the window manager calls; start-up points them at MarkChangedHelper.
/// An empty hook does nothing (CalcDepthOffset then answers 3, ResetPanelDepth leaves depths).
class UIDelegate final
{
public:
    using ObjectAction = Hook<void(const Handle<GameObject>&)>;

    inline static ObjectAction MarkChanged;
    inline static ObjectAction CreatePanel;
    inline static ObjectAction MarkPanelChanged;
    inline static ObjectAction Invalidate;
    inline static ObjectAction Update;
    inline static ObjectAction LateRefresh;
    inline static ObjectAction ResetAnchor;
    inline static ObjectAction Reshow;
    inline static Hook<void()> RebuildMesh;
    inline static Hook<int32_t(const Handle<GameObject>&)> CalcDepthOffset;
    inline static Hook<void(const Handle<GameObject>&, int32_t)> ResetPanelDepth;

    /// Points every hook at the MarkChangedHelper operation of the same name.
    static void UseMarkChangedHelper();
    static void Clear();

    // Callers go through these: an empty hook is skipped.
    static int32_t DepthOffsetOf(const Handle<GameObject>& window);
    static void ShiftPanels(const Handle<GameObject>& window, int32_t offset);
    static void Call(const ObjectAction& hook, const Handle<GameObject>& object);
};

/// The implementations behind UIDelegate: depth measure and shift, and refresh points that do
/// nothing headless.
class MarkChangedHelper final
{
public:
    static void MarkChanged(const Handle<GameObject>&) {}
    static void CreatePanel(const Handle<GameObject>&) {}
    static void MarkPanelChanged(const Handle<GameObject>&) {}
    static void Invalidate(const Handle<GameObject>&) {}
    static void Update(const Handle<GameObject>&) {}
    static void LateRefresh(const Handle<GameObject>&) {}
    static void ResetAnchor(const Handle<GameObject>&) {}
    static void Reshow(const Handle<GameObject>&) {}
    static void RebuildMesh() {}
    /// The deepest panel depth of the object and its descendants (inactive included, never below
    /// 0) + 3; 3 for none or no object.
    [[nodiscard]] static int32_t CalcDepthOffset(const Handle<GameObject>& oldWindow);
    /// Adds offset to every panel of the object and its descendants, inactive included.
    static void ResetPanelDepth(const Handle<GameObject>& window, int32_t offset);
};
} // namespace zev
