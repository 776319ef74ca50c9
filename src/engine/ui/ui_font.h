#pragma once

#include "engine/component.h"

#include <memory>

namespace zev
{
class Font;
}

namespace zev::ui
{
/// A named toolkit font (the name is its object's): labels name it in `Label::font`, and its
/// dynamic font is the font asset it draws with, which a reload replaces. Null until one is given.
class UiFont : public Component
{
public:
    std::shared_ptr<const Font> dynamicFont;
};
} // namespace zev::ui
