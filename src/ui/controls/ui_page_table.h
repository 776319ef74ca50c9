#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/controls/ui_page_item.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;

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
