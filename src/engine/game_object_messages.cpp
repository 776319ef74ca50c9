/*
 * Delivers a named message to the components of one object or of its active subtree. Both entry
 * points first collect pairs of component handle and handler, then hand the list to Deliver, which
 * makes the calls. Splitting the two lets a handler destroy objects or components without
 * disturbing the walk over them.
 */
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

#include <string>
#include <utility>

namespace zev
{
namespace
{
using Receiver = std::pair<Handle<Component>, const HandlerInfo*>;

// A component without a registered type, or whose type has no handler of exactly this name, is
// left out.
void Collect(const GameObject& object, std::string_view methodName, std::vector<Receiver>& out)
{
    for (Component* component : object.Components())
    {
        const TypeInfo* type = component->typeInfo();
        if (const HandlerInfo* handler = type ? type->FindHandler(methodName, Case::Exact) : nullptr)
            out.emplace_back(Handle<Component>(component), handler);
    }
}

void CollectSubtree(const GameObject& object, std::string_view methodName, std::vector<Receiver>& out)
{
    // Stops the branch here, so the children of an inactive object are not visited either.
    if (!object.activeInHierarchy())
        return;
    Collect(object, methodName, out);
    for (const Transform* child : object.transform().children())
        CollectSubtree(child->gameObject(), methodName, out);
}

int32_t Deliver(const std::vector<Receiver>& receivers, std::string_view methodName, const Variant& arg, bool require,
                const GameObject& origin)
{
    int32_t delivered = 0;
    // A null argument becomes an empty list, so the handler is called with no argument rather than
    // with a null one. The span points into this local array, which outlives the calls below.
    const Variant args[1] = {arg};
    const std::span<const Variant> list = arg.IsNull() ? std::span<const Variant>() : std::span<const Variant>(args);
    for (const auto& [handle, handler] : receivers)
    {
        Component* component = handle.Get();
        // A receiver destroyed by an earlier one in this delivery is skipped.
        if (!component || component->IsDestroyed())
            continue;
        handler->call(*component, list);
        ++delivered;
    }
    if (require && delivered == 0)
        LogError("SendMessage " + std::string(methodName) + " has no receiver! (" + origin.name + ")");
    return delivered;
}
} // namespace

int32_t GameObject::SendMessage(std::string_view methodName, const Variant& arg, bool require)
{
    std::vector<Receiver> receivers;
    // An inactive object collects nothing, so with require set it logs the missing receiver.
    if (activeInHierarchy())
        Collect(*this, methodName, receivers);
    return Deliver(receivers, methodName, arg, require, *this);
}

int32_t GameObject::BroadcastMessage(std::string_view methodName, const Variant& arg, bool require)
{
    std::vector<Receiver> receivers;
    CollectSubtree(*this, methodName, receivers);
    return Deliver(receivers, methodName, arg, require, *this);
}
} // namespace zev
