#pragma once

// What the descendant windows and their rows share. Internal to src/social/descendants.

#include "city/kit/window_kit.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class ChildShowAptitude;
class GameObject;
class OnClickWrapper;
class ZevHttpWrapper;
struct Descendant;
struct Mentor;
namespace descendant_widgets
{
[[nodiscard]] int32_t StageOf(const Descendant& d);
[[nodiscard]] std::string QualityText(int32_t quality);
[[nodiscard]] std::string NameOr(const Text& name, const char* key);
[[nodiscard]] std::string GeneralTitleOr(const Text& general, const char* emptyKey);
void BindHead(const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& frame, const Descendant& d, bool partner);
[[nodiscard]] std::string Count(const Mentor& m);
using kit::Facade;
void OnClick(const Handle<OnClickWrapper>& button, std::function<void(Handle<GameObject>)> action);
[[nodiscard]] int32_t VipLevel();
[[nodiscard]] Text BookCell(const Text& bookID, const char* column);
/// One frame of the fight gain rising, `elapsed` real seconds after it showed: placed on its ease, then hidden
/// once a second has passed. False when it is done.
bool RiseFightGain(const Handle<ui::Panel>& panel, float elapsed);
/// The aptitude view on the object, added when it has none; none without an object.
[[nodiscard]] Handle<ChildShowAptitude> AptitudeOn(const Handle<GameObject>& host);
} // namespace descendant_widgets
} // namespace zev
