#pragma once

// Small binding helpers of the situation, report, rank and battle outcome windows: template slots by index (a
// missing slot is an empty handle), null-safe texts and showing, localized texts, and the nation war's toast.

#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/widgets_fwd.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace zev
{
class UIPageTable;
struct CountryWarBattleEndResp;
namespace situation
{
using zev::LabelAt;
using zev::ObjectAt;
using zev::SpriteAt;
Handle<OnClickWrapper> ClickAt(const GameObject& object, size_t i);
Handle<UIPageTable> PageTableAt(const GameObject& object, size_t i);

template <class T> Handle<T> Ensure(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    if (T* existing = o->GetComponent<T>())
        return Handle<T>(*existing);
    return Handle<T>(o->AddComponent<T>());
}

void SetSprite(const Handle<ui::Sprite>& sprite, const std::string& name);

/// Both sides' lost force of a fought battle.
void ShowLosses(const Handle<ui::Label>& mine, const Handle<ui::Label>& theirs, const CountryWarBattleEndResp& end);
/// Day of the year (1 to 366) of the wall clock's local date.
[[nodiscard]] int32_t TodayOfYear();
/// Day of the year (1 to 366) of a civil date.
[[nodiscard]] int32_t DayOfYear(int32_t year, int32_t month, int32_t day);
} // namespace situation
} // namespace zev
