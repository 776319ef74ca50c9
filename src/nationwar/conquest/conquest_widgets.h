#pragma once

// Binding helpers that several conquest rows and markers share; a missing widget or wrapper is skipped.

#include "core/format.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/ui_event.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zev
{
class Camera;
struct ZevWujiangTeamInfo;
namespace conquest_widgets
{
[[nodiscard]] bool Begins(const Text& id, std::string_view prefix);

/// A cell of a table row keyed by number.
[[nodiscard]] Text Cell(const char* table, int32_t row, const char* column);
/// A cell of a table row keyed by text.
[[nodiscard]] Text Cell(const char* table, const std::string& row, const char* column);

/// The format with its {0} replaced by `arg`.
[[nodiscard]] std::string Fill(const Text& format, const FormatArg& arg);

/// A general's title with its tier ("刺史二阶"), as the language joins them.
[[nodiscard]] std::string TitleWithTier(int32_t titleLevel);

/// A table cell read as a decimal number; none for an empty or malformed cell.
[[nodiscard]] std::optional<float> Decimal(const Text& cell);

/// Destroys the map's 3D camera object, forgets it and its camera, and recycles the 3D views.
void RecycleMapCamera(Handle<GameObject>& cameraObject, Handle<Camera>& camera);

/// Leading and trailing white space removed.
[[nodiscard]] std::string Trimmed(const std::string& s);

/// The highest title a general of the conquest reaches; 0 without the server's rules.
[[nodiscard]] int32_t MaxTitle();

/// The click wrapper on the object itself.
[[nodiscard]] Handle<OnClickWrapper> OwnClick(GameObject& o);

/// The first wrapper of the template's click list.
[[nodiscard]] Handle<OnClickWrapper> FirstClick(GameObject& o);

template <class T> void Bind(Handle<OnClickWrapper>& wrapper, Handle<T> self, void (T::*method)(Handle<GameObject>))
{
    OnClickWrapper* w = wrapper.Get();
    if (!w)
        return;
    w->onClick = [self, method](Handle<GameObject> sender)
    {
        if (T* item = self.Get())
            (item->*method)(sender);
    };
}

void Unbind(Handle<OnClickWrapper>& wrapper);

/// The general's name and title of a team record; empty and 0 for a record without a general.
[[nodiscard]] Text NameOf(const Ref<ZevWujiangTeamInfo>& record);
[[nodiscard]] int32_t TitleOf(const Ref<ZevWujiangTeamInfo>& record);
} // namespace conquest_widgets
} // namespace zev
