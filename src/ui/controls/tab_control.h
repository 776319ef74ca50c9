#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
namespace ui2
{
class UiButton;
}

/// One tab of a second-system screen: its button and the panel it shows.
struct TabControlEntry
{
    Handle<ui2::UiButton> tab;
    Handle<GameObject> panel;

    [[nodiscard]] ui2::UiButton* Tab() const { return tab.Get(); }
    [[nodiscard]] GameObject* Panel() const { return panel.Get(); }
};

/// Pairs tab buttons with panels: the selected tab's panel alone is shown and that tab alone is
/// not pressable.
class TabControl : public Behaviour
{
public:
    std::vector<TabControlEntry> entries;
    /// After a press selected the entry.
    std::function<void(const TabControlEntry&)> TabEntryClickCallback;

    /// An entry added after start gets no press handler.
    void AddEntry(TabControlEntry entry);
    /// An entry that is not in the list makes every tab pressable and hides every panel.
    void SelectTab(const TabControlEntry& entry);
    /// Outside 0 .. count − 1 nothing happens.
    void SelectTab(int32_t tabIndex);

    void Start() override;
};
} // namespace zev
