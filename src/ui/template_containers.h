#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace zev
{
class OnClickWrapper;

// Components whose only field is a list that the template fills; code takes the entries by index
// in the template's order. They have no behaviour.

class UIButtonContainer final : public Component
{
public:
    std::vector<Handle<ui::Button>> buttons;
};

class UIGridContainer final : public Component
{
public:
    std::vector<Handle<ui::Grid>> grids;
};

class UIInputContainer final : public Component
{
public:
    std::vector<Handle<ui::Input>> inputs;
};

class UILabelContainer final : public Component
{
public:
    std::vector<Handle<ui::Label>> labels;
};

class UIPanelContainer final : public Component
{
public:
    std::vector<Handle<ui::Panel>> panels;
};

class UISliderContainer final : public Component
{
public:
    std::vector<Handle<ui::Slider>> sliders;
};

class UISpriteContainer final : public Component
{
public:
    std::vector<Handle<ui::Sprite>> sprites;
};

class UITextureContainer final : public Component
{
public:
    std::vector<Handle<ui::TextureWidget>> textures;
};

class ObjectListContainer final : public Component
{
public:
    std::vector<Handle<GameObject>> pars;
};

class OnClickContainer final : public Component
{
public:
    std::vector<Handle<OnClickWrapper>> onClickWrappers;
};

/// The entry at position i of the object's list `list` (a container above); none for a missing list or position.
template <class C, class T> Handle<T> At(const GameObject& object, std::vector<Handle<T>> C::*list, std::size_t i)
{
    if (const C* container = object.GetComponent<C>())
        if (i < (container->*list).size())
            return (container->*list)[i];
    return {};
}

Handle<ui::Label> LabelAt(const GameObject& object, std::size_t i);
Handle<ui::Sprite> SpriteAt(const GameObject& object, std::size_t i);
Handle<GameObject> ObjectAt(const GameObject& object, std::size_t i);

/// Destroys its object when it is disabled (deactivated or destroyed), after calling onFinish.
class DestroyOnDisable final : public Behaviour
{
public:
    std::function<void()> onFinish;

    /// Gets or adds the component on gb and sets onFinish; null for a missing object.
    static DestroyOnDisable* Decorate(const Handle<GameObject>& gb, std::function<void()> onFinish);
    void OnDisable() override;
};
} // namespace zev
