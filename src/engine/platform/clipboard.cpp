/*
 * Keeps one text per Engine; without an Engine a read gives a shared empty string and a write is
 * dropped, so the per-Engine state is not touched.
 */
#include "engine/platform/clipboard.h"

#include "engine/engine.h"
#include "engine/per_engine.h"

#include <utility>

namespace zev
{
namespace
{
detail::PerEngine<std::string>& TheClipboardState()
{
    static detail::PerEngine<std::string> state;
    return state;
}
} // namespace

const std::string& Clipboard::text()
{
    static const std::string none;
    return Engine::Current() ? TheClipboardState().Get() : none;
}

void Clipboard::SetText(std::string text)
{
    if (Engine::Current())
        TheClipboardState().Get() = std::move(text);
}
} // namespace zev
