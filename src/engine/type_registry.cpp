#include "engine/type_registry.h"

#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/game_object.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace zev
{
namespace
{
struct TypeTable
{
    std::map<std::string, std::unique_ptr<TypeInfo>> byName; // folded name
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

// Never torn down: destroying every registered type at exit would touch the code of each property's and
// handler's function once more, megabytes of pages the run itself never needed.
TypeTable& Registry()
{
    static TypeTable* const table = new TypeTable;
    return *table;
}
} // namespace

TypeInfo* TypeRegistry::Add(std::string_view name, std::type_index type, std::unique_ptr<Component> (*factory)(),
                            uint8_t steps)
{
    TypeTable& table = Registry();
    const std::string key = AsciiLower(name);
    if (auto it = table.byName.find(key); it != table.byName.end())
    {
        if (it->second->type == type)
            return it->second.get();
        LogError("Type name '" + std::string(name) + "' is already registered for another type");
        return nullptr;
    }
    if (auto it = table.byType.find(type); it != table.byType.end())
    {
        LogError("Type '" + std::string(name) + "' is already registered as '" + it->second->name + "'");
        return nullptr;
    }
    auto info = std::make_unique<TypeInfo>(type);
    info->name = std::string(name);
    info->factory = factory;
    info->steps = steps;
    TypeInfo* raw = info.get();
    table.byName.emplace(key, std::move(info));
    table.byType.emplace(type, raw);
    return raw;
}

const TypeInfo* TypeRegistry::FindType(std::string_view name)
{
    const TypeTable& table = Registry();
    const auto it = table.byName.find(AsciiLower(name));
    return it == table.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::FindType(std::type_index type)
{
    const TypeTable& table = Registry();
    const auto it = table.byType.find(type);
    return it == table.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::AllTypes()
{
    std::vector<const TypeInfo*> out;
    for (const auto& [key, info] : Registry().byName)
        out.push_back(info.get());
    return out;
}

const TypeInfo* TypeInfo::base() const
{
    return baseType ? TypeRegistry::FindType(*baseType) : nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view propertyName) const
{
    int depth = 0;
    for (const TypeInfo* t = this; t && depth < 64; t = t->base(), ++depth)
        for (const auto& p : t->properties)
            if (p.name == propertyName)
                return &p;
    return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view handlerName, Case match) const
{
    int depth = 0;
    for (const TypeInfo* t = this; t && depth < 64; t = t->base(), ++depth)
        for (const auto& h : t->handlers)
            if (match == Case::Exact ? h.name == handlerName : AsciiEqualsIgnoreCase(h.name, handlerName))
                return &h;
    return nullptr;
}

Component* TypeInfo::AddTo(GameObject& object) const
{
    if (!factory)
    {
        LogError("Type '" + name + "' cannot be created by name");
        return nullptr;
    }
    return &object.Attach(factory(), this, steps, ComponentOrigin::Runtime);
}

namespace detail
{
bool AddHandler(TypeInfo& info, HandlerInfo handler)
{
    for (const auto& h : info.handlers)
        if (AsciiEqualsIgnoreCase(h.name, handler.name))
        {
            LogError("Handler '" + handler.name + "' of '" + info.name + "' clashes with '" + h.name +
                     "': handler names must differ in more than case");
            return false;
        }
    info.handlers.push_back(std::move(handler));
    return true;
}

void WarnPropertyValue(std::string_view property, const Variant& value)
{
    LogWarning("Property '" + std::string(property) + "' cannot take the value " + value.ToString());
}

Object* ConvertReference(Object* object, ObjectMatch match)
{
    if (!object)
        return nullptr;
    if (match(object))
        return object;
    GameObject* owner = dynamic_cast<GameObject*>(object);
    if (!owner)
        if (auto* c = dynamic_cast<Component*>(object))
            owner = &c->gameObject();
    if (!owner)
        return nullptr;
    if (match(owner))
        return owner;
    for (Component* c : owner->Components())
        if (match(c))
            return c;
    return nullptr;
}
} // namespace detail
} // namespace zev
