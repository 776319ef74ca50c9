#pragma once

// Small reads the mode windows share: the player's levels, table cells, widgets by index and window parameters.
// One definition each, so that the library's files can be compiled together.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/widgets_fwd.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zev
{
class GameObject;
class OnClickWrapper;
struct ActivityXiaoGuan;
struct ZevPveChapterRewardResp;
struct ZevRewardItem;
} // namespace zev

namespace zev::modekit
{
/// The player's level, 0 without a player.
[[nodiscard]] int32_t PlayerLevel();
/// The player's VIP level, 0 without a player.
[[nodiscard]] int32_t VipLevel();
/// How many of the item the player holds, 0 without a player.
[[nodiscard]] int32_t Held(const Text& itemId);
/// The ticket's count, or none when the player holds no such item.
[[nodiscard]] std::optional<int32_t> Tickets(const Text& item);
/// The stage before `stage` in its activity, or null.
[[nodiscard]] Ref<ActivityXiaoGuan> Previous(const ActivityXiaoGuan& stage);

/// Column `column` of the general `name` in table "actor".
[[nodiscard]] Text ActorCell(const Text& name, const char* column);
/// The general's title (table "actor").
[[nodiscard]] Text ActorTitle(const Text& key);
/// The general's first star count (table "actor").
[[nodiscard]] int32_t InitialStars(const Text& wuJiang);
/// The full name of a head texture (table "actor").
[[nodiscard]] Text HeadOf(const Text& headTexture);
/// Column `column` of the chapter `id` in table "pve_daguan".
[[nodiscard]] Text DaGuanCell(int32_t id, const char* column);
/// The icon of a melee grade (table "pvp_melee").
[[nodiscard]] Text GradeIcon(int32_t grade);
/// Column `column` of the always-attack chapter `chapterId` (table "alwaysAttack").
[[nodiscard]] Text AlwaysAttackColumn(int32_t chapterId, const char* column);

/// The id starts with `prefix` (a null id does not).
[[nodiscard]] bool Begins(const Text& id, std::string_view prefix);
/// The chapter reward's first item, or null.
[[nodiscard]] Ref<ZevRewardItem> FirstItem(const Ref<ZevPveChapterRewardResp>& entry);

/// Shows sprite `name`; nothing when the sprite is gone.
void SetSprite(const Handle<ui::Sprite>& sprite, const Text& name);
/// The object's click wrapper, added the first time.
OnClickWrapper& ClickOf(GameObject& object);
/// The object's i-th "pars" object, or none.
[[nodiscard]] Handle<GameObject> ParAt(const GameObject& root, size_t i);
/// The object's i-th click wrapper, or none.
[[nodiscard]] Handle<OnClickWrapper> ClickAt(const GameObject& object, size_t i);

/// A parameter as a text (empty when it is not one).
[[nodiscard]] Text ParText(const Variant& par);
/// Parameter i as a list of texts (empty when it is not one).
[[nodiscard]] List<Text> TextsAt(const VariantList& obj, size_t i);
/// Parameter i as a shared list of T: a new empty list when it is missing or not one.
template <class T> List<T> ListParam(const List<Variant>& pars, size_t i)
{
    const auto given = pars.Count() > i ? pars[i].AsShared<List<T>>() : nullptr;
    return given && !given->IsNull() ? *given : List<T>::New();
}
} // namespace zev::modekit
