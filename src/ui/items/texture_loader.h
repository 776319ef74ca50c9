#pragma once

#include "core/text.h"
#include "engine/component.h"

#include <functional>
#include <memory>

namespace zev
{
class Texture;
namespace ui
{
class TextureWidget;
}

/// Gives the texture widget on its object its picture by name from the object cache: the widget
/// hides while the picture loads and shows once it is there. Each picture is cached in a group of
/// its own name; the group of the latest request is released (unforced) when this is destroyed,
/// the earlier ones are left to the cache's clean-up. Main thread only.
class TextureLoader final : public Behaviour
{
public:
    /// The name last asked for.
    Text mTextureName = Text("");
    /// The group of the latest load; empty while none was asked for.
    Text groupName = Text("");

    /// Outside play mode or without an object cache only the name is kept. onFinished (may be
    /// empty) gets the widget once its picture is shown; a name the cache cannot deliver, or one
    /// overtaken by a later reload, leaves the widget as it is and calls nothing.
    void reload(const Text& texName, std::function<void(ui::TextureWidget*)> onFinished);
    /// Delivers the cached texture (none for an empty name, at once); breLoad delivers it even when
    /// another name was asked for meanwhile, otherwise such a load delivers none.
    void LoadTexture(const Text& texName, std::function<void(std::shared_ptr<const Texture>)> onFinished, bool breLoad);

    void OnDestroy() override;
};
} // namespace zev
