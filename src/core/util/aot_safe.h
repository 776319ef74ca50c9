#pragma once

namespace zev
{
/// A foreach whose element type the caller names. The element type is checked when the call is
/// compiled, so only a missing sequence is left to handle at run time.
class AOTSafe final
{
public:
    /// Nothing for a null sequence; otherwise action on each element, converted to T, in order.
    template <class T, class Sequence, class Action> static void Foreach(const Sequence* enumerable, Action&& action)
    {
        if (enumerable == nullptr)
            return;
        for (const auto& element : *enumerable)
            action(static_cast<T>(element));
    }
};
} // namespace zev
