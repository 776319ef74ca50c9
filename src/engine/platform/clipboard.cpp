#include "engine/platform/clipboard.h"

#include "engine/engine.h"
#include "engine/per_engine.h"

#include <utility>

namespace zev
{
namespace
{
detail::PerEngine<std::string>& State()
{
    static detail::PerEngine<std::string> state;
    return state;
}
} // namespace

const std::string& Clipboard::text()
{
    static const std::string none;
    return Engine::Current() ? State().Get() : none;
}

void Clipboard::SetText(std::string text)
{
    if (Engine::Current())
        State().Get() = std::move(text);
}
} // namespace zev
