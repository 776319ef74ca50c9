/*
 * Fills labels and switches objects on or off, passing over empty handles. The other SetText
 * overloads convert to std::string and end in the first, which alone checks the handle.
 */
#include "ui/widget_setters.h"

#include "core/text.h"

namespace zev
{
void SetText(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}

void SetText(const Handle<ui::Label>& label, const Text& text)
{
    SetText(label, text.str());
}

void SetText(const Handle<ui::Label>& label, const char* text)
{
    SetText(label, std::string(text));
}

void SetText(const Handle<ui::Label>& label, int64_t number)
{
    SetText(label, std::to_string(number));
}

void SetActive(const Handle<GameObject>& object, bool active)
{
    if (GameObject* o = object.Get())
        o->SetActive(active);
}
} // namespace zev
