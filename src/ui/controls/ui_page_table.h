#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/color.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
namespace ui
{
class Label;
}

class UIPageTable;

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

/// Keeps exactly one of its tabs shown and tells the window which page became visible.
class UIPageTable : public Behaviour
{
public:
    std::vector<Handle<UIPageItem>> pages;
    bool initDone = false;
    std::function<void(int32_t, const Handle<GameObject>&)> doOnShow;

    void Awake() override;
    void DoInit();
    void Init();
    void Check(int32_t pageIndex, bool force);
    /// Locks (enable false) or unlocks every tab of that index; a locked tab's click calls tips.
    void ShowTips(int32_t pageIndex, bool enable, std::function<void(int32_t)> tipsAction);
    void HideOthers(const UIPageItem& pageItem);
    void OnShow(UIPageItem& pageItem);
};

class UIPageTableContainer final : public Component
{
public:
    std::vector<Handle<UIPageTable>> pageTables;
};

class UIPageItemContainer final : public Component
{
public:
    std::vector<Handle<UIPageItem>> pageItems;
};
} // namespace zev
