#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/ui_manager.h"

#include <cstddef>
#include <functional>
#include <string>

namespace zev
{
/// What the member team windows share.
namespace memberteam
{
template <class T> Ref<T> Param(const UIManager::Pars& pars, std::size_t i)
{
    return pars && pars.Count() > i ? pars[i].AsShared<T>() : nullptr;
}

/// Caches the row template under the window's group, then runs `then` (at once without a cache).
void CacheThen(const std::string& group, const Text& templateName, std::function<void()> then);
/// Closes through `close` at a tap on the shade, while the window lives.
void BindShadeTo(UIManager& window, std::function<void(UIManager&, const Variant&)> close);
} // namespace memberteam
} // namespace zev
