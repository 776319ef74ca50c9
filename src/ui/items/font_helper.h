#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <vector>

namespace zev
{
namespace ui
{
class UiFont;
}

/// Loads the font asset into the permanent group "Font" and, once it is there, makes it the
/// toolkit font's dynamic font (whatever the cache has for a failed load: none). The font may be
/// gone by then; nothing happens without an object cache.
void ReloadFont(ui::UiFont& font, const Text& fontName);

/// Reloads every UI font, when it wakes, with the font asset of the stored language: "meishuzi-"
/// + language for a font object whose name contains "meishuzi", "ttf-" + language for the others
/// (the bare prefixes while no language is stored). A language change applies at the next start.
class FontHelper final : public SingletonBehaviour<FontHelper>
{
public:
    /// Set on its template, so they are there when it wakes.
    std::vector<Handle<ui::UiFont>> fonts;

    void AfterAwake() override;
};
} // namespace zev
