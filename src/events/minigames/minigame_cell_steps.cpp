#include "events/minigames/minigame_cell_steps.h"

#include "engine/ui/label.h"

namespace zev::events
{
void SetLabel(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}
} // namespace zev::events
