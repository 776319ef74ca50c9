#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "engine/ui/multicast.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev::ui
{
class Label;

enum class InputType : uint8_t
{
    Standard,
    Password, ///< shown as one '*' per character
};

enum class Validation : uint8_t
{
    None,
    Integer,      ///< digits, a leading '-'
    Float,        ///< digits, one '.', a leading '-'
    Alphanumeric, ///< ASCII letters and digits
    Username,     ///< lower-case ASCII letters, digits and '_'
};

/// A text field: typed text is validated character by character and cut at maxLength UTF-16
/// units; its label shows the value (or the placeholder when empty). Test drivers: TypeText,
/// SetValue, Submit.
class Input : public Behaviour, public EventReceiver
{
public:
    Handle<Label> label;
    std::string placeholder;
    /// In UTF-16 units; 0 is no limit.
    int32_t maxLength = 0;
    InputType inputType = InputType::Standard;
    Validation validation = Validation::None;
    Multicast<Input*> onChange;
    Multicast<Input*> onSubmit;

    [[nodiscard]] const std::string& value() const { return text; }
    /// Validated and cut as typing would; notifies on a real change.
    void SetValue(std::string_view v);
    /// Appends what the player types, as SetValue would, then sends the object's input event.
    void TypeText(std::string_view typed);
    /// As the return key: onSubmit, then the widget's submit event.
    void Submit();

    void Awake() override;
    void OnKey(int32_t key) override;

    static constexpr int32_t KeyReturn = 13;
    static constexpr int32_t KeyBackspace = 8;

private:
    void Show();
    std::string text;
};
} // namespace zev::ui
