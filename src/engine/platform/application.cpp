/*
 * Splits the application's values between the current Engine itself, which holds the frame rate
 * and the quit request, and a per-Engine record for vertical sync and opened addresses. OpenURL
 * checks the characters, then the scheme, and only then records the address.
 */
#include "engine/platform/application.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/per_engine.h"

namespace zev
{
namespace
{
struct ApplicationState
{
    int32_t vSyncCount = 1;
    std::vector<std::string> opened;
};

ApplicationState& TheApplicationState()
{
    static detail::PerEngine<ApplicationState> state;
    return state.Get();
}

// RFC 3986's scheme: a letter, then letters, digits, '+', '-' or '.', then ':'.
bool HasScheme(std::string_view url)
{
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    const auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isAlpha(url[0]))
        return false;
    for (char c : url.substr(1, colon - 1))
        if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    // Something must follow the colon: in "https:" it is at 5 and the size is 6, so 6 < 6 fails.
    return colon + 1 < url.size();
}
} // namespace

int32_t Application::targetFrameRate()
{
    const Engine* engine = Engine::Current();
    return engine ? engine->targetFrameRate : 30;
}

void Application::SetTargetFrameRate(int32_t value)
{
    if (Engine* engine = Engine::Current())
        engine->targetFrameRate = value;
}

int32_t Application::vSyncCount()
{
    return TheApplicationState().vSyncCount;
}

void Application::SetVSyncCount(int32_t value)
{
    TheApplicationState().vSyncCount = value < 0 ? 0 : value;
}

void Application::Quit()
{
    if (Engine* engine = Engine::Current())
        engine->RequestQuit();
    else
        LogWarning("Application: Quit without an Engine; nothing to end");
}

bool Application::OpenURL(std::string_view url)
{
    // The bytes are read as unsigned, since a signed char of 0x80 or more would be negative and
    // pass for a control character. This comes before the scheme check, whose warning prints the
    // address, so no line break reaches the log from there.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
        {
            LogWarning("Application: OpenURL refused an address with a space or a control character");
            return false;
        }
    if (!HasScheme(url))
    {
        LogWarning("Application: OpenURL refused \"" + std::string(url) + "\": not an absolute address");
        return false;
    }
    TheApplicationState().opened.emplace_back(url);
    LogInfo("Application: opened " + std::string(url));
    return true;
}

const std::vector<std::string>& Application::openedURLs()
{
    return TheApplicationState().opened;
}
} // namespace zev
