#pragma once

// The small widget steps the event rows share: parts taken by position from the row's containers, and texts,
// sprites and visibility set on parts that may be missing from an older template.

#include "city/services/services_widgets.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zev
{
class UIManager;
class Variant;
class ZevPayGiftItemRewardProp;
} // namespace zev

namespace zev::events
{
/// The cell component on the object, added when it has none; none without an object.
template <class Cell> Handle<Cell> CellOn(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    if (auto* cell = o->GetComponent<Cell>())
        return Handle<Cell>(*cell);
    return Handle<Cell>(o->AddComponent<Cell>());
}

inline Handle<OnClickWrapper> ClickAt(GameObject& root, std::size_t i)
{
    return services::At(root, &OnClickContainer::onClickWrappers, i);
}
inline Handle<ui::Button> ButtonAt(GameObject& root, std::size_t i)
{
    return services::At(root, &UIButtonContainer::buttons, i);
}

/// The sprite's name, then its image size when `natural`.
inline void SetSprite(const Handle<ui::Sprite>& sprite, const std::string& name, bool natural)
{
    if (ui::Sprite* s = sprite.Get())
    {
        s->spriteName = name;
        if (natural)
            s->MakePixelPerfect();
    }
}

/// The parts of a reward cell by position: label 2 the count; sprites 0 the logo, 1 the frame; objects 0 the
/// badge, 1 the stars.
template <class Cell> void TakeRewardParts(Cell& cell)
{
    GameObject& root = cell.gameObject();
    cell.labelCount = services::LabelAt(root, 2);
    cell.logo = services::SpriteAt(root, 0);
    cell.spItemFrame = services::SpriteAt(root, 1);
    cell.soul = services::ObjectAt(root, 0);
    cell.starRoot = services::ObjectAt(root, 1);
}

/// A timed event over: its ended area shows instead of its running one.
inline void ShowEnded(const Handle<GameObject>& running, const Handle<GameObject>& ended)
{
    SetActive(running, false);
    SetActive(ended, true);
}

/// The button's own enabled state.
void SetButton(const Handle<ui::Button>& button, bool enabled);

/// The localized text of a key (the key itself without one).
[[nodiscard]] Text Localized(const std::string& key);
/// The reward cell on the object, added when the template has none; none without an object.
Handle<ZevPayGiftItemRewardProp> RewardCellOn(const Handle<GameObject>& object);
/// The gift general's skills ("ui_win_showskill"), opened from the clicked object or else from the window;
/// nothing without a general.
void ShowGeneralSkills(UIManager& window, const Text& general, const Variant& sender);
} // namespace zev::events
