#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <functional>
#include <string>

namespace zev
{
class IResTable;
class UIManager;
class Variant;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// What the level-up popup and the unlock popup both do.
namespace levelup
{
/// The cell with its surrounding white space cut; empty without a table.
[[nodiscard]] std::string TrimmedCell(const Ref<IResTable>& table, const Text& key, const char* column);
/// Sets the icon once its atlas is in memory, at the image's own size; `then` runs after.
void LoadIcon(Handle<ui::Sprite> sprite, const Text& atlas, const Text& icon, std::function<void()> then);
/// Closes the window through `close` at a tap on the shade, while the window lives.
void BindShadeClick(UIManager& window, void (*close)(UIManager&, const Variant&));
} // namespace levelup
} // namespace zev
