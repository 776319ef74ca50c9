/*
 * Switches between panels by pressing their tab buttons. Start gives each entry's button a handler
 * and selects the first entry; a press or an index leads to SelectTab with an entry, which updates
 * every button and panel in one pass.
 */
#include "ui/controls/tab_control.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui2/selectable.h"

namespace zev
{
namespace
{
// Compares the objects behind the handles, so equal entries in the list are selected together.
bool SameEntry(const TabControlEntry& a, const TabControlEntry& b)
{
    return a.tab.Get() == b.tab.Get() && a.panel.Get() == b.panel.Get();
}
} // namespace

void TabControl::AddEntry(TabControlEntry entry)
{
    entries.push_back(std::move(entry));
}

void TabControl::SelectTab(const TabControlEntry& entry)
{
    for (const TabControlEntry& e : entries)
    {
        const bool selected = SameEntry(e, entry);
        // An entry may lack its button or panel; the other half is still updated.
        if (ui2::UiButton* tab = e.Tab())
            tab->SetInteractable(!selected);
        if (GameObject* panel = e.Panel())
            panel->SetActive(selected);
    }
}

void TabControl::SelectTab(int32_t tabIndex)
{
    if (tabIndex < 0 || tabIndex >= static_cast<int32_t>(entries.size()))
        return;
    // A copy: a panel's activation may add entries.
    const TabControlEntry entry = entries[static_cast<size_t>(tabIndex)];
    SelectTab(entry);
}

void TabControl::Start()
{
    // The handler holds a handle and its own copy of the entry, so it does nothing once the
    // control is gone and does not depend on later changes to the list.
    Handle<TabControl> self(this);
    for (const TabControlEntry& entry : entries)
        if (ui2::UiButton* tab = entry.Tab())
            tab->onClick.Add(ui::Multicast<>::Handler::Bind(ObjectHandle(this), tab,
                                                            [self, entry]
                                                            {
                                                                TabControl* control = self.Get();
                                                                if (!control)
                                                                    return;
                                                                control->SelectTab(entry);
                                                                // Runs after the selection, so the callback sees the
                                                                // new panel state; SelectTab itself does not call
                                                                // it.
                                                                if (control->TabEntryClickCallback)
                                                                    control->TabEntryClickCallback(entry);
                                                            }));
    if (!entries.empty())
        SelectTab(0);
}

ZEV_REGISTER_TYPE(TabControl);
} // namespace zev
