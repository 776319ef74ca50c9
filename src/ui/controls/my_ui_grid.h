#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
namespace ui
{
class Panel;
class ScrollView;
} // namespace ui

/// A one-line grid for scroll views whose children differ in size: edge to edge with a fixed gap,
/// optionally enlarging the child at the centre and shrinking and shifting the others by their
/// distance from it (carousel pickers). Each child's box collider gives its extent.
class MyUIGrid : public Behaviour
{
public:
    /// (child index, centre index or -1, child count, signed distance, size) -> the child's scale.
    using CalcScaleEvent = std::function<float(int32_t, int32_t, int32_t, float, float)>;

    bool hideInactive = true;
    float space = 10;
    float centerScale = 2;
    float startScale = 1;
    float scaleRate = 0.9f;
    /// 0 switches the sideways shift off.
    float posDelta = 50;
    bool mStarted = false;
    bool mReposition = false;
    Handle<ui::Panel> mPanel;
    Handle<ui::ScrollView> mDrag;
    bool mInitDone = false;
    float lastSize = 0;

    /// Writing true lays the children out at the next step.
    void SetRepositionNow(bool value);
    [[nodiscard]] ui::ScrollView* ScrollView();
    void Init();
    void Reposition(GameObject* centerObject, bool rebound);
    /// While the content moves: the moving scale rule, no rebound.
    void RepositionMoving(GameObject* centerObject);
    void Reposition(const CalcScaleEvent& calcScale, bool isFinishedMove, GameObject* centerObject, bool rebound);
    [[nodiscard]] float CalcScale(int32_t i, int32_t c, int32_t n, float dis, float size) const;
    [[nodiscard]] float CalcMovingScale(int32_t i, int32_t c, int32_t n, float dis, float size) const;
    /// The world centre of the scroll view's panel.
    [[nodiscard]] Vector3 CalcPanelCenter();
    float DoRePosition(GameObject& child, float running, int32_t index, float scale);
    static void MarkChanged(GameObject& item);
    void MarkAllChanged();
    /// Orders objects by name, as text.
    static int32_t SortByName(const GameObject& a, const GameObject& b);

    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool Horizontal();
};
} // namespace zev
