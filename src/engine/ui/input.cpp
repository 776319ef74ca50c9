/*
 * Filters text into a field's value, mirrors it into a label and tells listeners about it. Typing,
 * backspace and the "value" property all go through SetValue, which rebuilds the value one UTF-8
 * character at a time, then refreshes the label and calls onChange if the result differs. TypeText
 * and Submit also send an event to the widget through the UiSystem.
 */
#include "engine/ui/input.h"

#include "engine/base/utf16.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace zev::ui
{
namespace
{
// The high bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so 2 bytes. A stray
// continuation byte counts as 1; the result is never 0, so loops that step by it always advance.
size_t SequenceLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

// sofar is the text accepted up to now, not the raw input: under Integer "a-5" gives "-5", because
// the dropped 'a' leaves sofar empty, while "5-3" gives "53".
bool Accepts(Validation rule, std::string_view sofar, std::string_view ch)
{
    if (rule == Validation::None)
        return ch != "\n";
    if (ch.size() != 1)
        return false;
    const char c = ch[0];
    const bool digit = c >= '0' && c <= '9';
    switch (rule)
    {
    case Validation::None:
        return true;
    case Validation::Integer:
        return digit || (c == '-' && sofar.empty());
    case Validation::Float:
        return digit || (c == '-' && sofar.empty()) || (c == '.' && sofar.find('.') == std::string_view::npos);
    case Validation::Alphanumeric:
        return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    case Validation::Username:
        return digit || (c >= 'a' && c <= 'z') || c == '_';
    }
    return false;
}
} // namespace

// Changing validation or maxLength later does not recheck the stored text until the next call. v
// may view text itself, as text is replaced only after v has been read.
void Input::SetValue(std::string_view v)
{
    std::string accepted;
    size_t i = 0;
    while (i < v.size())
    {
        // The min keeps a sequence cut off at the end of v within bounds.
        const size_t n = std::min(SequenceLength(static_cast<unsigned char>(v[i])), v.size() - i);
        const std::string_view ch = v.substr(i, n);
        i += n;
        if (!Accepts(validation, accepted, ch))
            continue;
        // A refused character is skipped, but the first one over the limit ends the loop, so a
        // shorter one behind it is not pulled forward. An emoji of two UTF-16 units after "ab"
        // with maxLength 3 makes 4, and the value stays "ab".
        if (maxLength > 0 && Utf16Length(accepted) + Utf16Length(ch) > static_cast<size_t>(maxLength))
            break;
        accepted.append(ch);
    }
    if (accepted == text)
        return;
    text = std::move(accepted);
    Show();
    onChange(this);
}

void Input::TypeText(std::string_view typed)
{
    // SetValue runs onChange handlers, which may destroy this field; gameObject() below needs it
    // alive.
    const Handle<Input> self(*this);
    // The whole text is filtered again, so a '-' typed after "12" is judged by its place and
    // dropped under Integer. The event below goes out even if nothing was accepted.
    SetValue(text + std::string(typed));
    if (!self)
        return;
    // The widget's input event carries what was typed, as the player's keyboard sent it.
    UiEvent e;
    e.kind = EventKind::Input;
    e.text = std::string(typed);
    UiSystem::For(gameObject().world().engine()).events().Notify(&gameObject(), e);
}

void Input::Submit()
{
    onSubmit(this);
    UiEvent e;
    e.kind = EventKind::Submit;
    UiSystem::For(gameObject().world().engine()).events().Notify(&gameObject(), e);
}

void Input::Awake()
{
    Show();
}

void Input::OnKey(int32_t key)
{
    if (!enabled())
        return;
    if (key == KeyReturn)
        Submit();
    else if (key == KeyBackspace && !text.empty())
    {
        // Steps back over continuation bytes (10xxxxxx) to remove a whole character: "aé" is 61 C3
        // A9, so cut goes from 2 to 1 and "a" remains.
        size_t cut = text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        std::string shorter = text.substr(0, cut);
        SetValue(shorter);
    }
}

void Input::Show()
{
    Label* l = label.Get();
    if (!l)
        return;
    if (text.empty())
        l->SetText(placeholder);
    else if (inputType == InputType::Password)
    {
        // Stepping by sequence gives "é" one star, not two. Only the label gets the stars; text is
        // unchanged.
        std::string stars;
        for (size_t i = 0; i < text.size(); i += SequenceLength(static_cast<unsigned char>(text[i])))
            stars.push_back('*');
        l->SetText(stars);
    }
    else
        l->SetText(text);
}
} // namespace zev::ui

ZEV_UI_ENUM_NAMES(zev::ui::InputType, "Standard", "Password")
ZEV_UI_ENUM_NAMES(zev::ui::Validation, "None", "Integer", "Float", "Alphanumeric", "Username")

namespace zev::ui
{
ZEV_REGISTER_TYPE_AS(Input, "ui.Input")
    .Property("label", &Input::label)
    .Property(
        "value", [](const Input& in) { return Variant(in.value()); },
        [](Input& in, const Variant& v) { in.SetValue(v.AsString()); })
    .Property("placeholder", &Input::placeholder)
    .Property("maxLength", &Input::maxLength)
    .Property("inputType", &Input::inputType)
    .Property("validation", &Input::validation);
} // namespace zev::ui
