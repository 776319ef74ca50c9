#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
struct ZevWuJiang;

/// The general detail's pages that live above the cards (the equipment and recruiting folders): each page's own
/// file fills its opener when the program starts, so the cards never include the pages. Function-local static;
/// the openers are plain functions of the pages, alike for every Engine.
struct WuJiangDetailPages final
{
    using Update = std::function<void()>;
    using KeepObject = std::function<void(const Handle<GameObject>&)>;

    std::function<void(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const Ref<ZevWuJiang>& wuJ,
                       int32_t type, Update update, Update afterWeaponUp, Update playBreakUpFx, KeepObject keep)>
        weaponUpgrade;
    std::function<void(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const Ref<ZevWuJiang>& wuJ,
                       int32_t type, Update update, KeepObject keep)>
        equipUpgrade;
    std::function<void(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const Ref<ZevWuJiang>& wuJ,
                       Update update, KeepObject keep)>
        horse;
    std::function<void(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const Ref<ZevWuJiang>& wuJ,
                       Update update, std::function<void(Handle<GameObject>)> keep)>
        fightSoul;
    /// Opens the book technique page; once it is made, and only while `alive` answers true, shows the general on it
    /// and hands the page to `keep`.
    std::function<void(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const Ref<ZevWuJiang>& wuJ,
                       Update update, std::function<bool()> alive, KeepObject keep)>
        bookTech;
    /// After horses moved between generals: the horse page asks the server again on its next load.
    std::function<void(bool value)> needUpdateHorse;
    /// Whether the weapon upgrade page on this object shows its break hint.
    std::function<bool(const GameObject& page)> weaponUpgradeShowsHint;
};

/// The one set of openers; an opener its page did not fill is empty (the caller logs and opens nothing).
[[nodiscard]] WuJiangDetailPages& DetailPages();
} // namespace zev
