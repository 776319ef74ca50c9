#include "engine/type_registry.h"

#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/game_object.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace zev
{
namespace
{
constexpr uint32_t NoListing = UINT32_MAX;

/// A registration as listed at start; its entry is built when the type is first asked for.
struct Listing
{
    std::string name;
    std::type_index type;
    std::unique_ptr<Component> (*factory)() = nullptr;
    uint8_t steps = 0;
    std::vector<detail::RegistrationStep> pending; // applied in order when the entry is built
    std::string key;                               // folded name, once checked
    bool checked = false;
    uint32_t owner = NoListing;     // the listing whose entry this one adds to; NoListing if refused
    std::vector<uint32_t> merged;   // later listings of the same name and type, applied after this
    std::unique_ptr<TypeInfo> info; // built on first use (owners only)
};

struct TypeTable
{
    std::deque<Listing> listings;                          // a deque: the keys below view the listings' own names
    size_t checked = 0;                                    // listings [0, checked) have been through the name checks
    std::unordered_map<std::string_view, uint32_t> byName; // folded name -> owning listing
    std::unordered_map<std::type_index, uint32_t> byType;
};

// Never torn down: destroying every registered type at exit would touch the code of each property's and
// handler's function once more, megabytes of pages the run itself never needed.
TypeTable& Registry()
{
    static TypeTable* const table = new TypeTable;
    return *table;
}

void Apply(TypeInfo& info, detail::RegistrationStep& step)
{
    if (step.build)
        step.build(info, step);
    else
        step.apply(info, step);
}

void ApplyPending(TypeInfo& info, Listing& listing)
{
    for (auto& step : listing.pending)
        Apply(info, step);
    listing.pending.clear();
    listing.pending.shrink_to_fit();
}

// The checks each registration met when it was built at start, in the order they were listed: a name taken by
// another type and a type taken under another name are refused, the same pair again adds to the first.
void CheckListings(TypeTable& table)
{
    for (; table.checked < table.listings.size(); ++table.checked)
    {
        const auto index = static_cast<uint32_t>(table.checked);
        Listing& listing = table.listings[index];
        listing.checked = true;
        listing.key = AsciiLower(listing.name);
        if (auto it = table.byName.find(listing.key); it != table.byName.end())
        {
            Listing& first = table.listings[it->second];
            if (first.type == listing.type)
            {
                listing.owner = it->second;
                first.merged.push_back(index);
                if (first.info) // registered again after the first was asked for
                    ApplyPending(*first.info, listing);
            }
            else
                LogError("Type name '" + listing.name + "' is already registered for another type");
            continue;
        }
        if (auto it = table.byType.find(listing.type); it != table.byType.end())
        {
            LogError("Type '" + listing.name + "' is already registered as '" + table.listings[it->second].name + "'");
            continue;
        }
        listing.owner = index;
        table.byName.emplace(listing.key, index);
        table.byType.emplace(listing.type, index);
    }
}

TypeInfo* Built(TypeTable& table, uint32_t index)
{
    Listing& owner = table.listings[index];
    if (!owner.info)
    {
        owner.info = std::make_unique<TypeInfo>(owner.type);
        owner.info->name = owner.name;
        owner.info->factory = owner.factory;
        owner.info->steps = owner.steps;
        ApplyPending(*owner.info, owner);
        for (const uint32_t later : owner.merged)
            ApplyPending(*owner.info, table.listings[later]);
    }
    return owner.info.get();
}
} // namespace

namespace detail
{
uint32_t ListType(std::string_view name, std::type_index type, std::unique_ptr<Component> (*factory)(), uint8_t steps)
{
    TypeTable& table = Registry();
    table.listings.push_back(Listing{std::string(name), type, factory, steps, {}, {}, false, NoListing, {}, nullptr});
    return static_cast<uint32_t>(table.listings.size() - 1);
}

void AddStep(uint32_t index, RegistrationStep step)
{
    TypeTable& table = Registry();
    Listing& listing = table.listings[index];
    if (listing.checked)
    {
        if (listing.owner == NoListing)
            return; // refused, as its entry was
        if (TypeInfo* info = table.listings[listing.owner].info.get())
        {
            Apply(*info, step);
            return;
        }
    }
    listing.pending.push_back(std::move(step));
}
} // namespace detail

const TypeInfo* TypeRegistry::FindType(std::string_view name)
{
    TypeTable& table = Registry();
    CheckListings(table);
    const auto it = table.byName.find(AsciiLower(name));
    return it == table.byName.end() ? nullptr : Built(table, it->second);
}

const TypeInfo* TypeRegistry::FindType(std::type_index type)
{
    TypeTable& table = Registry();
    CheckListings(table);
    const auto it = table.byType.find(type);
    return it == table.byType.end() ? nullptr : Built(table, it->second);
}

std::vector<const TypeInfo*> TypeRegistry::AllTypes()
{
    TypeTable& table = Registry();
    CheckListings(table);
    std::vector<std::pair<std::string_view, uint32_t>> byKey(table.byName.begin(), table.byName.end());
    std::sort(byKey.begin(), byKey.end());
    std::vector<const TypeInfo*> out;
    out.reserve(byKey.size());
    for (const auto& [key, index] : byKey)
        out.push_back(Built(table, index));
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
