#include "core/fail.h"

#include "core/hook_registry.h"
#include "engine/base/log.h"
#include "engine/engine.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace zev::detail
{
namespace
{
// The lines already logged; each Engine ends with the set it began with, so every Engine (each test) hears of
// a broken line once.
struct Logged
{
    std::mutex lock;
    std::set<std::string> sites; // "src/dir/file.cpp:12"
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
    return std::make_shared<std::set<std::string>>(logged.sites);
}

void PutLogged(std::shared_ptr<void> saved)
{
    Logged& logged = LoggedSites();
    const std::lock_guard guard(logged.lock);
    logged.sites = saved ? *static_cast<std::set<std::string>*>(saved.get()) : std::set<std::string>{};
}

[[maybe_unused]] const bool loggedResets = Engine::RegisterHookRegistry(&SaveLogged, &PutLogged);
} // namespace

void LogBrokenOnce(const char* file, uint32_t line, const char* what)
{
    const std::string where = SourceLine(HookBinder{file, line});
    {
        Logged& logged = LoggedSites();
        const std::lock_guard guard(logged.lock);
        if (!logged.sites.insert(where).second)
            return;
    }
    LogError(where + ": " + what + " is missing: ignored");
}
} // namespace zev::detail
