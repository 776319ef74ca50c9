/*
 * Holds the table of hook registries and uses it to list the hooks and to name one that was called
 * while empty. A registry joins with a describe function, so a walk through EachHook reads the
 * hooks as they stand at that moment. WarnEmptyHook first consults the set of hook addresses
 * already warned about, and a new address leads to a walk and a log line. That set is registered
 * with the Engine through its own save and put pair, as a resettable registry's hooks are.
 */
#include "core/hook_registry.h"

#include "core/hook_listing.h"
#include "engine/base/log.h"
#include "engine/engine.h"

#include <mutex>
#include <set>

namespace zev
{
namespace
{
struct NamedRegistry
{
    const char* name;
    detail::DescribeHooksFn describe;
};

// Function-local: registries register from static initialisers in any order.
std::vector<NamedRegistry>& Registries()
{
    static std::vector<NamedRegistry> registries;
    return registries;
}

// The hooks already warned about; each Engine ends with the set it began with, so every Engine (each
// test) hears of an empty hook once.
struct Warned
{
    std::mutex lock;
    std::set<const void*> hooks;
};

Warned& WarnedHooks()
{
    static Warned warned;
    return warned;
}

std::shared_ptr<void> SaveWarned()
{
    Warned& warned = WarnedHooks();
    const std::lock_guard guard(warned.lock);
    return std::make_shared<std::set<const void*>>(warned.hooks);
}

// A null pointer stands for the empty set; otherwise the cast relies on SaveWarned having stored
// exactly this set type behind the void pointer.
void PutWarned(std::shared_ptr<void> saved)
{
    Warned& warned = WarnedHooks();
    const std::lock_guard guard(warned.lock);
    warned.hooks = saved ? *static_cast<std::set<const void*>*>(saved.get()) : std::set<const void*>{};
}

[[maybe_unused]] const bool warnedResets = Engine::RegisterHookRegistry(&SaveWarned, &PutWarned);

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// "a, Owner::b" -> {"a", "b"}: a qualified member is named as its registry calls it.
std::vector<std::string> SplitNames(std::string_view names)
{
    std::vector<std::string> split;
    while (!names.empty())
    {
        const auto comma = names.find(',');
        std::string_view one = Trimmed(names.substr(0, comma));
        if (const auto scope = one.rfind("::"); scope != std::string_view::npos)
            one.remove_prefix(scope + 2);
        split.emplace_back(one);
        if (comma == std::string_view::npos)
            break;
        names.remove_prefix(comma + 1);
    }
    return split;
}

// Visits hooks in registration order until visit returns false. Names and slots pair by position,
// as ZEV_HOOKS makes both from one argument list, so a member that is not a hook still uses up its
// name: in (a, count, b) with a plain integer count, b is slot 2 and name 2.
template <class Visit> void EachHook(Visit&& visit)
{
    for (const NamedRegistry& registry : Registries())
    {
        std::vector<detail::HookSlot> slots;
        const std::vector<std::string> names = SplitNames(registry.describe(slots));
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].isHook && !visit(registry.name, i < names.size() ? names[i] : std::string("?"), slots[i]))
                return;
    }
}
} // namespace

namespace detail
{
bool AddHookRegistry(const char* name, std::shared_ptr<void> (*save)(), void (*put)(std::shared_ptr<void>),
                     DescribeHooksFn describe)
{
    Registries().push_back({name, describe});
    return Engine::RegisterHookRegistry(save, put);
}

// Joins the table alone: the Engine gets no save and put pair, so these hooks keep their contents
// when it ends.
bool AddListedHookRegistry(const char* name, DescribeHooksFn describe)
{
    Registries().push_back({name, describe});
    return true;
}

void WarnEmptyHook(const void* hook)
{
    {
        // The lock ends with this block, before the walk and the log call, so code reached from
        // there can call another empty hook without locking the mutex twice.
        Warned& warned = WarnedHooks();
        const std::lock_guard guard(warned.lock);
        if (!warned.hooks.insert(hook).second)
            return;
    }
    // Stands when no slot has this address, as for a copy held in a local variable.
    std::string line = "empty hook (a copy outside every registry)";
    EachHook(
        [&](const char* registry, const std::string& name, const HookSlot& slot)
        {
            if (slot.address != hook)
                return true;
            line = std::string("empty hook ") + registry + "." + name;
            return false;
        });
    LogWarning(line);
}
} // namespace detail

std::vector<HookInfo> ListHooks()
{
    std::vector<HookInfo> hooks;
    EachHook(
        [&](const char* registry, const std::string& name, const detail::HookSlot& slot)
        {
            hooks.push_back({registry, name, slot.empty, slot.empty ? std::string() : SourceLine(slot.binder)});
            return true;
        });
    return hooks;
}

std::string SourceLine(const HookBinder& binder)
{
    if (binder.line == 0 || !binder.file)
        return {};
    std::string_view file = binder.file;
    while (file.starts_with("../") || file.starts_with("./"))
        file.remove_prefix(file.find('/') + 1);
    // The last match counts, so /work/src/game/src/core/a.cpp becomes src/core/a.cpp. An absolute
    // path with none of these folders stays whole.
    if (file.starts_with("/"))
        for (const std::string_view top : {"/src/", "/tools/", "/tests/"})
            if (const auto at = file.rfind(top); at != std::string_view::npos)
            {
                file.remove_prefix(at + 1);
                break;
            }
    return std::string(file) + ":" + std::to_string(binder.line);
}
} // namespace zev
