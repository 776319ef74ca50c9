#pragma once

#include "core/hook_registry.h"

#include <functional>
#include <string_view>

namespace zev
{
/// Who is told of each toast and alert as it is shown: a program without a screen prints them, so that a
/// person sees why a tap did nothing. Empty, nobody is told. The program fills it for one run and empties it
/// after. Main thread only.
struct PopupWatch final
{
    enum class Kind
    {
        Toast,
        Alert,
    };

    inline static Hook<void(Kind kind, std::string_view text)> shown;

    static void Tell(Kind kind, std::string_view text)
    {
        if (shown)
            shown(kind, text);
    }

    static auto Members() { return ZEV_HOOKS(shown); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
