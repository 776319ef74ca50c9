#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace zev
{
// Templates name these types; they behave as their toolkit bases.
class MyUILabel : public ui::Label
{
};

class MyUISprite : public ui::Sprite
{
};

class MyUITexture : public ui::TextureWidget
{
};
} // namespace zev
