#pragma once

#include "core/text.h"

namespace zev
{
/// The rank reward window "ui_win_rankreward". Its opener sets the title before showing it.
class rankrewardZevUIManager
{
public:
    inline static Text title;
};
} // namespace zev
