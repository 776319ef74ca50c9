#include "core/fail.h"

#include "engine/base/log.h"
#include "engine/engine.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace zev::detail
{
namespace
{
using Site = std::pair<std::string, uint32_t>;

// The lines already logged; each Engine ends with the set it began with, so every Engine (each test) hears of
// a broken line once.
struct Logged
{
    std::mutex lock;
    std::set<Site> sites;
};

Logged& LoggedSites()
{
    static Logged logged;
    return logged;
}

std::shared_ptr<void> SaveLogged()
{
    Logged& logged = LoggedSites();
    const std::lock_guard guard(logged.lock);
    return std::make_shared<std::set<Site>>(logged.sites);
}

void PutLogged(std::shared_ptr<void> saved)
{
    Logged& logged = LoggedSites();
    const std::lock_guard guard(logged.lock);
    logged.sites = saved ? *static_cast<std::set<Site>*>(saved.get()) : std::set<Site>{};
}

[[maybe_unused]] const bool loggedResets = Engine::RegisterHookRegistry(&SaveLogged, &PutLogged);

// From "src/" on when the compiler was given a longer path, so the line reads the same from any build folder.
std::string_view FromSource(std::string_view file)
{
    const size_t at = file.rfind("src/");
    return at == std::string_view::npos ? file : file.substr(at);
}
} // namespace

void LogBrokenOnce(const char* file, uint32_t line, const char* what)
{
    const std::string_view where = FromSource(file);
    {
        Logged& logged = LoggedSites();
        const std::lock_guard guard(logged.lock);
        if (!logged.sites.emplace(std::string(where), line).second)
            return;
    }
    LogError(std::string(where) + ":" + std::to_string(line) + ": " + what + " is missing: ignored");
}
} // namespace zev::detail
