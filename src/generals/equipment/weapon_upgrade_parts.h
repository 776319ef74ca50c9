#pragma once

// Shared by the weapon page's files: label, sound and scale helpers and the attribute columns.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>

namespace zev
{
class WeaponUpgradeZevUIManager;
struct ZevEquipAttrDetail;
struct ZevWuJiang;
namespace weaponup
{
void PlayUI(const char* sound);
void SetScale(const Handle<GameObject>& object, float s);
[[nodiscard]] int32_t FightOf(const ZevWuJiang& w);
/// The four current-attribute labels.
void SetAttributes(const WeaponUpgradeZevUIManager& page, const ZevEquipAttrDetail& d);
/// The four gain labels: "+" and new minus old, or empty without both.
void SetGains(const WeaponUpgradeZevUIManager& page, const ZevEquipAttrDetail* from, const ZevEquipAttrDetail* to);
} // namespace weaponup
} // namespace zev
