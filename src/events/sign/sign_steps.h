#pragma once

#include "core/text.h"
#include "engine/base/handle.h"

#include <cstdint>

namespace zev
{
namespace ui
{
class Sprite;
} // namespace ui
} // namespace zev

namespace zev::events
{
void Resize(const Handle<ui::Sprite>& sprite, int32_t side);
int32_t InitialStar(const Text& name);
} // namespace zev::events
