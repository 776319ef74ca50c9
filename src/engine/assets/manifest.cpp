/*
 * Builds a bundle manifest from a list of bundles and answers questions about their dependencies.
 * Create checks and lower-cases names while filling the list and its name index, then resolves
 * each dependency through that index and peels off bundles in dependency order to detect cycles.
 * AllDependencies relies on both results: its index.at cannot miss, and its walk ends.
 */
#include "engine/assets/manifest.h"

#include "engine/assets/pack_error.h"
#include "engine/assets/pack_path.h"

#include <utility>

namespace zev
{
namespace
{
Error ManifestError(std::string message)
{
    return MakeError("manifest: " + std::move(message), static_cast<int32_t>(PackErrorCode::Corrupt));
}
} // namespace

Result<std::shared_ptr<Manifest>> Manifest::Create(std::vector<ManifestBundle> bundles)
{
    auto manifest = std::make_shared<Manifest>();
    for (auto& bundle : bundles)
    {
        if (auto checked = CheckPackName(bundle.name, "bundle name"); !checked)
            return checked.error();
        bundle.name = AsciiLower(bundle.name);
        for (auto& dependency : bundle.dependencies)
        {
            if (auto checked = CheckPackName(dependency, "dependency name"); !checked)
                return checked.error();
            dependency = AsciiLower(dependency);
            if (dependency == bundle.name)
                return ManifestError("bundle \"" + bundle.name + "\" depends on itself");
        }
        // The position is taken before the push_back below, which keeps index and list in step.
        // Names that differ only in ASCII case collide here.
        if (!manifest->index.emplace(bundle.name, manifest->list.size()).second)
            return ManifestError("bundle \"" + bundle.name + "\" is listed twice");
        manifest->list.push_back(std::move(bundle));
    }

    // Kahn's order over the dependency edges: whatever is left unordered sits on a cycle.
    const size_t count = manifest->list.size();
    std::vector<size_t> pending(count, 0);
    std::vector<std::vector<size_t>> dependents(count);
    // This needs its own pass: a bundle may depend on one listed after it, and the index knows
    // that one only once the whole list is in.
    for (size_t i = 0; i < count; ++i)
    {
        for (const auto& dependency : manifest->list[i].dependencies)
        {
            const auto found = manifest->index.find(dependency);
            if (found == manifest->index.end())
                return ManifestError("bundle \"" + manifest->list[i].name + "\" depends on \"" + dependency +
                                     "\", which is not listed");
            // A dependency named twice counts twice here and is also entered twice in dependents,
            // so pending still comes down to zero.
            ++pending[i];
            dependents[found->second].push_back(i);
        }
    }
    std::vector<size_t> ready;
    for (size_t i = 0; i < count; ++i)
    {
        if (pending[i] == 0)
            ready.push_back(i);
    }
    size_t ordered = 0;
    while (!ready.empty())
    {
        const size_t next = ready.back();
        ready.pop_back();
        ++ordered;
        for (const size_t dependent : dependents[next])
        {
            if (--pending[dependent] == 0)
                ready.push_back(dependent);
        }
    }
    // With a → b → c → a, each pending count is 1, ready starts empty and ordered stays at 0 of 3.
    if (ordered != count)
    {
        for (size_t i = 0; i < count; ++i)
        {
            if (pending[i] != 0)
                return ManifestError("bundle \"" + manifest->list[i].name + "\" is on a dependency cycle");
        }
    }
    return manifest;
}

bool Manifest::Contains(std::string_view bundleName) const
{
    return index.count(AsciiLower(bundleName)) != 0;
}

std::vector<std::string> Manifest::AllDependencies(std::string_view bundleName) const
{
    std::vector<std::string> result;
    const auto root = index.find(AsciiLower(bundleName));
    if (root == index.end())
        return result;

    // Depth first without recursion: Create refused cycles, so every walk ends, and a long chain
    // of bundles cannot exhaust the stack.
    std::vector<bool> seen(list.size(), false);
    struct Frame
    {
        size_t bundle;
        size_t next; // the next dependency of it to visit
    };
    std::vector<Frame> stack{{root->second, 0}};
    seen[root->second] = true;
    while (!stack.empty())
    {
        Frame& top = stack.back();
        const auto& dependencies = list[top.bundle].dependencies;
        if (top.next < dependencies.size())
        {
            const size_t dependency = index.at(dependencies[top.next++]);
            if (!seen[dependency])
            {
                // Marked when pushed, so a bundle reached by several paths gets one frame and is
                // listed once.
                seen[dependency] = true;
                // This may reallocate the stack and leave top dangling, so top.next is advanced
                // before it and top is not touched after it.
                stack.push_back({dependency, 0});
            }
            continue;
        }
        // A frame gets here once its dependencies are done, which puts them ahead of it in the
        // result. The root is the only frame at depth 1 and is left out.
        if (stack.size() > 1)
            result.push_back(list[top.bundle].name);
        stack.pop_back();
    }
    return result;
}
} // namespace zev
