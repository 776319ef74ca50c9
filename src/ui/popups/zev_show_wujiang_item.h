#pragma once

#include "core/text.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zev
{
/// A general to reveal in "ui_win_showwujiang": the window's only parameter is a
/// Variant::Shared of a ZevShowWuJiangItems.
struct ZevShowWuJiangItem
{
    Text itemName = Text(""); ///< the general's key in table "actor"
    int32_t star = 0;
    bool isNew = false; ///< the player did not own the general before

    ZevShowWuJiangItem() = default;
    ZevShowWuJiangItem(Text name, int32_t stars, bool fresh) : itemName(std::move(name)), star(stars), isNew(fresh) {}
};
using ZevShowWuJiangItems = std::vector<ZevShowWuJiangItem>;
} // namespace zev
