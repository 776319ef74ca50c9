#pragma once

// The look of a good shared by the store's grid cell and its detail panel, and the helpers both bind it with.
// Internal to src/shop/store.

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/widgets_fwd.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zev
{
/// The look of a good shared by the grid row and the detail panel: item view with its marks, or the fight-soul
/// view.
struct StoreGoodView
{
    Handle<GameObject> itemView, fightSoulView, starRoot;
    Handle<ui::Sprite> icon, frame, fragmentMark, positionMark, spiritMark, fightSoulIcon;
};

/// The "currencySpriteName" of the "Store" row of that currency key.
[[nodiscard]] Text StoreCurrencySprite(const Text& key);
/// The current campaign stage index of the player (0 before the facade has it).
[[nodiscard]] int32_t StoreCurrentLevelId();

namespace store_good_view
{
[[nodiscard]] Handle<ui::Sprite> ChildSprite(const Handle<GameObject>& parent, std::size_t index);
void SetCurrency(const Handle<ui::Sprite>& sprite, const Text& key);
[[nodiscard]] bool Starts(const Text& id, std::string_view prefix);
void ShowStars(const StoreGoodView& view, const Text& id);
/// Binds a fight soul's icon and coloured name; false for any other good.
bool BindFightSoul(const StoreGoodView& view, const Text& id, const Handle<ui::Label>& name);
void TakeItemView(StoreGoodView& view, const Handle<GameObject>& itemView, bool withPositionMark);
} // namespace store_good_view
} // namespace zev
