/*
 * Declares a square resize for sprites and a lookup of an actor's initial star.
 */
#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev::events
{
void Resize(const Handle<ui::Sprite>& sprite, int32_t side);
int32_t InitialStar(const Text& name);
} // namespace zev::events
