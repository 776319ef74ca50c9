#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/color.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class UIPageTable;
namespace ui
{
class Label;
}

/// One tab: a highlight, an optional title and an optional page, shown while the tab is checked.
class UIPageItem : public Behaviour, public ui::EventReceiver
{
public:
    Handle<GameObject> activeFront;
    int32_t pageIndex = 0;
    Handle<GameObject> targetPage;
    Handle<UIPageTable> pageTable;
    bool isShow = false;
    bool initDone = false;
    Handle<ui::Label> pageTitle;
    ui::Color activeColor = ui::Color::White();
    ui::Color deactiveColor = ui::Color::White();
    bool canCheck = true;
    /// Called with pageIndex when a locked tab is clicked.
    std::function<void(int32_t)> tips;

    void Awake() override;
    void DoInit();
    /// Resets the flag only; the next Check redraws the tab.
    void InitShow(bool show);
    [[nodiscard]] bool CanCheck() const { return canCheck; }
    void SetCanCheck(bool value) { canCheck = value; }
    /// The toolkit's click on the tab object.
    void OnClick() override;
    void OnChecked(bool isChecked, bool force);
};
} // namespace zev
