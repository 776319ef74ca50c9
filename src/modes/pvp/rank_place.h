#pragma once

#include "engine/base/handle.h"

#include <cstdint>

namespace zev::ui
{
class Label;
class Sprite;
} // namespace zev::ui

namespace zev::pvp
{
/// A ranking row's place: the first three show their medal in `medal` with `number` hidden, the others their
/// number with the medal hidden.
void ShowRankPlace(const Handle<ui::Sprite>& medal, const Handle<ui::Label>& number, int32_t rank);
} // namespace zev::pvp
