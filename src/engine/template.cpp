/*
 * Turns JSON into a tree of TemplateNode, writes such a tree back, and builds live objects from it
 * or from an existing object. Reading checks the structure and stops at the first error, but does
 * not look at component types. Those are looked up in the registry on the first instantiation, and
 * the flattened result is cached in the template. Both Instantiate overloads work in the same
 * order: build the tree under an inactive root, fill in references once their targets exist, then
 * name, parent and activate the root.
 */
#include "engine/template.h"

#include "engine/base/log.h"
#include "engine/component_changes.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace zev
{
namespace
{
// Limits the recursion of ReadNode and ToVariant, each counting from 0 on its own. The root is
// depth 0, so 64 levels below it pass and the next is refused.
constexpr int MaxDepth = 64;

using Json = nlohmann::ordered_json; // properties apply in the order written

Error Fail(std::string_view source, const std::string& where, const std::string& what)
{
    return MakeError(std::string(source) + ": " + where + ": " + what);
}

// Where a property's value is, spelled out only when it is refused: most values are not.
struct PropertyPlace
{
    // These refer to the caller's strings, so a PropertyPlace is only valid during the call it is
    // passed to.
    const std::string& node;
    std::string_view type;
    std::string_view key;

    // Node "Ship/Gun", type "Turret" and key "range" give "Ship/Gun#Turret.range"; the 2 in the
    // reserve is for '#' and '.'.
    [[nodiscard]] std::string Text() const
    {
        std::string text;
        text.reserve(node.size() + type.size() + key.size() + 2);
        text.append(node).append("#").append(type).append(".").append(key);
        return text;
    }
};

Result<Variant> ToVariant(const Json& j, int depth, std::string_view source, const PropertyPlace& where)
{
    if (depth > MaxDepth)
        return Fail(source, where.Text(), "values nested too deeply");
    switch (j.type())
    {
    case Json::value_t::null:
        return Variant();
    case Json::value_t::boolean:
        return Variant(j.get<bool>());
    case Json::value_t::number_integer:
    {
        // The parser uses this kind for negative numbers. Values that fit become 32-bit: -5 is an
        // Int, -3000000000 an Int64.
        const auto v = j.get<int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX)
            return Variant(static_cast<int32_t>(v));
        return Variant(v);
    }
    case Json::value_t::number_unsigned:
    {
        // Non-negative integers arrive here. 5 becomes an Int and 3000000000 an Int64; anything
        // above INT64_MAX becomes a Double, which may round it.
        const auto v = j.get<uint64_t>();
        if (v <= INT32_MAX)
            return Variant(static_cast<int32_t>(v));
        if (v <= static_cast<uint64_t>(INT64_MAX))
            return Variant(static_cast<int64_t>(v));
        return Variant(static_cast<double>(v));
    }
    case Json::value_t::number_float:
        return Variant(j.get<double>());
    case Json::value_t::string:
        return Variant(j.get<std::string>());
    case Json::value_t::array:
    {
        VariantList list;
        list.reserve(j.size());
        for (const auto& item : j)
        {
            // The place is passed on unchanged, so an error deep inside a list names the property,
            // not the position in the list.
            auto v = ToVariant(item, depth + 1, source, where);
            if (!v)
                return v.error();
            list.push_back(std::move(v.value()));
        }
        return Variant(std::move(list));
    }
    default:
        return Fail(source, where.Text(), "objects are not property values");
    }
}

// Converts back for WriteNode. The round trip does not keep every kind: a vector is written as an
// array of numbers, which ToVariant reads as a List, and a kind without a case here, such as
// Handle, is written as null.
Json FromVariant(const Variant& v)
{
    switch (v.kind())
    {
    case Variant::Kind::Bool:
        return v.AsBool();
    case Variant::Kind::Int:
        return v.AsInt();
    case Variant::Kind::Int64:
        return v.AsInt64();
    case Variant::Kind::Float:
    case Variant::Kind::Double:
        return v.AsDouble();
    case Variant::Kind::String:
        return v.AsString();
    case Variant::Kind::Vector2:
    {
        const auto p = v.AsVector2();
        return Json::array({p.x, p.y});
    }
    case Variant::Kind::Vector3:
    {
        const auto p = v.AsVector3();
        return Json::array({p.x, p.y, p.z});
    }
    case Variant::Kind::List:
    {
        Json a = Json::array();
        for (const auto& item : v.AsList())
            a.push_back(FromVariant(item));
        return a;
    }
    default:
        return nullptr;
    }
}

// Accepts exactly three numbers, integers included, and narrows them to float. A shorter or longer
// array is refused rather than padded or cut.
Result<Vector3> ReadVector(const Json& j, std::string_view source, const std::string& where, const char* key)
{
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        return Fail(source, where, std::string("\"") + key + "\" must be three numbers");
    return Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}

// Reads one object, then its children depth first. An absent key leaves the default of
// TemplateNode in place, an unknown key of the object is ignored, and the first error, at whatever
// depth, is returned instead of a partial tree.
Result<TemplateNode> ReadNode(const Json& j, int depth, std::string_view source, const std::string& parentPath)
{
    if (depth > MaxDepth)
        return Fail(source, parentPath, "objects nested deeper than 64 levels");
    if (!j.is_object())
        return Fail(source, parentPath.empty() ? "root" : parentPath, "an object must be a JSON object");
    TemplateNode node;
    if (auto it = j.find("name"); it != j.end())
    {
        if (!it->is_string())
            return Fail(source, parentPath, "\"name\" must be text");
        node.name = it->get<std::string>();
    }
    // Built as soon as the name is known, since the messages below use it and the children extend
    // it: parent path "Ship" and name "Gun" give "Ship/Gun".
    const std::string where = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    if (auto it = j.find("active"); it != j.end())
    {
        if (!it->is_boolean())
            return Fail(source, where, "\"active\" must be true or false");
        node.active = it->get<bool>();
    }
    if (auto it = j.find("layer"); it != j.end())
    {
        // A float such as 2.0 is refused too. An unsigned value too large for int64_t turns
        // negative in the conversion and fails the lower bound.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 31)
            return Fail(source, where, "\"layer\" must be an integer 0..31");
        node.layer = it->get<int32_t>();
    }
    if (auto it = j.find("tag"); it != j.end())
    {
        if (!it->is_string())
            return Fail(source, where, "\"tag\" must be text");
        node.tag = it->get<std::string>();
    }
    const std::pair<const char*, Vector3*> vectors[] = {
        {"pos", &node.position}, {"euler", &node.euler}, {"scale", &node.scale}};
    for (const auto& [key, target] : vectors)
        if (auto it = j.find(key); it != j.end())
        {
            auto v = ReadVector(*it, source, where, key);
            if (!v)
                return v.error();
            *target = v.value();
        }
    if (auto it = j.find("components"); it != j.end())
    {
        if (!it->is_array())
            return Fail(source, where, "\"components\" must be a list");
        for (const auto& c : *it)
        {
            // The order of the tests matters: c is const, and operator[] on a const object
            // requires the key to exist.
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return Fail(source, where, "every component needs a \"type\" text");
            TemplateComponent component;
            component.type = c["type"].get<std::string>();
            for (const auto& [key, value] : c.items())
            {
                // Names the component itself, so a property called "type" cannot be set from a
                // template.
                if (key == "type")
                    continue;
                auto v = ToVariant(value, 0, source, PropertyPlace{where, component.type, key});
                if (!v)
                    return v.error();
                component.properties.emplace_back(key, std::move(v.value()));
            }
            node.components.push_back(std::move(component));
        }
    }
    if (auto it = j.find("children"); it != j.end())
    {
        if (!it->is_array())
            return Fail(source, where, "\"children\" must be a list");
        for (const auto& c : *it)
        {
            auto child = ReadNode(c, depth + 1, source, where);
            if (!child)
                return child.error();
            node.children.push_back(std::move(child.value()));
        }
    }
    return node;
}

// Writes each field even when it has its default value, so the text does not depend on what those
// defaults are. The keys keep the order of the assignments below.
Json WriteNode(const TemplateNode& node)
{
    Json j = Json::object();
    j["name"] = node.name;
    j["active"] = node.active;
    j["layer"] = node.layer;
    j["tag"] = node.tag;
    j["pos"] = Json::array({node.position.x, node.position.y, node.position.z});
    j["euler"] = Json::array({node.euler.x, node.euler.y, node.euler.z});
    j["scale"] = Json::array({node.scale.x, node.scale.y, node.scale.z});
    Json components = Json::array();
    for (const auto& c : node.components)
    {
        Json jc = Json::object();
        jc["type"] = c.type;
        for (const auto& [key, value] : c.properties)
            jc[key] = FromVariant(value);
        components.push_back(std::move(jc));
    }
    j["components"] = std::move(components);
    Json children = Json::array();
    for (const auto& c : node.children)
        children.push_back(WriteNode(c));
    j["children"] = std::move(children);
    return j;
}
} // namespace

// Per node in pre-order: each component's type and its properties, looked up once.
struct Template::Resolved
{
    struct Property
    {
        // Both pointers are borrowed: info from the type registry, value from the template's own
        // node tree. The tree must therefore stay in place and unchanged once it has been
        // resolved.
        const PropertyInfo* info;
        const Variant* value;
    };
    struct Component
    {
        const TypeInfo* type; // null: unknown, a MissingComponent stands in
        const std::string* typeName;
        std::vector<Property> properties;
    };
    struct Node
    {
        const TemplateNode* node;
        // Pre-order puts a parent before its children, so this index is smaller than the node's
        // own. For a root A with children B and D, where B holds C, the nodes A, B, C, D have
        // parents -1, 0, 1, 0.
        int32_t parent; // index in nodes, -1 for the root
        std::vector<Component> components;
    };
    std::vector<Node> nodes;
};

Template::Template(TemplateNode root) : rootNode(std::move(root)) {}

Template::~Template() = default;

Result<std::shared_ptr<const Template>> Template::FromJson(std::string_view json, std::string_view source)
{
    // Tested before parsing, so an oversized text costs no parsing work.
    if (json.size() > MaxJsonBytes)
        return MakeError(std::string(source) + ": larger than 64 MiB");
    // The last argument turns exceptions off; a syntax error then yields a discarded value, tested
    // next.
    const Json j = Json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded())
        return MakeError(std::string(source) + ": not valid JSON");
    return FromParsed(j, source);
}

Result<std::shared_ptr<const Template>> Template::FromParsed(const nlohmann::ordered_json& root,
                                                             std::string_view source)
{
    // Depth 0 and an empty parent path mark the root; ReadNode then uses the node's own name as
    // its path.
    auto node = ReadNode(root, 0, source, "");
    if (!node)
        return node.error();
    return std::shared_ptr<const Template>(std::make_shared<Template>(std::move(node.value())));
}

std::string Template::ToJson() const
{
    return WriteNode(rootNode).dump();
}

// Does the lookup on the first call and returns the cached result afterwards. Messages about
// unknown types and properties are therefore logged once per template, not once per instance, and
// a type registered after the first call is not picked up by this template.
const Template::Resolved& Template::Resolve() const
{
    if (resolved)
        return *resolved;
    resolved = std::make_unique<Resolved>();
    std::function<void(const TemplateNode&, int32_t)> visit = [&](const TemplateNode& node, int32_t parent)
    {
        Resolved::Node r{&node, parent, {}};
        for (const auto& c : node.components)
        {
            Resolved::Component rc{TypeRegistry::FindType(c.type), &c.type, {}};
            // A registered type without a factory cannot be created, so it is handled like an
            // unknown one: the null type tells Instantiate to attach a MissingComponent.
            if (!rc.type || !rc.type->factory)
            {
                LogError("Template '" + name() + "': unknown component type '" + c.type + "' on '" + node.name + "'");
                rc.type = nullptr;
            }
            else
                for (const auto& [key, value] : c.properties)
                {
                    // A property the type does not have is left out with a warning; the component
                    // is still created with the others.
                    const PropertyInfo* p = rc.type->FindProperty(key);
                    if (!p)
                        LogWarning("Template '" + name() + "': component '" + c.type + "' on '" + node.name +
                                   "' has no property '" + key + "'");
                    else
                        rc.properties.push_back({p, &value});
                }
            r.components.push_back(std::move(rc));
        }
        // The size before the push is this node's own index. Children receive the index and not a
        // pointer, because their own pushes can reallocate nodes.
        const auto index = static_cast<int32_t>(resolved->nodes.size());
        resolved->nodes.push_back(std::move(r));
        for (const auto& child : node.children)
            visit(child, index);
    };
    visit(rootNode, -1);
    return *resolved;
}

namespace
{
// "@a/b" or "@a/b#Type[i]", relative to the instance root; "@" alone is the root.
Variant ResolveReference(const Variant& value, GameObject& root, const std::string& templateName)
{
    // A list is resolved item by item. An item that cannot be resolved becomes an empty Variant,
    // so the others keep their positions.
    if (value.kind() == Variant::Kind::List)
    {
        VariantList list;
        for (const auto& item : value.AsList())
            list.push_back(ResolveReference(item, root, templateName));
        return list;
    }
    // Other kinds, null among them, go to the setter as they are.
    if (value.kind() != Variant::Kind::String)
        return value;
    std::string_view text = value.AsString();
    if (text.empty() || text.front() != '@')
    {
        LogWarning("Template '" + templateName + "': reference '" + std::string(text) + "' does not start with '@'");
        return {};
    }
    text.remove_prefix(1);
    // For "@Body/Arm#Collider[1]" the path is "Body/Arm" and the component part "Collider[1]".
    // Without a '#' the whole text is the path and the result is the object itself.
    std::string_view path = text, component;
    if (const auto hash = text.find('#'); hash != std::string_view::npos)
    {
        path = text.substr(0, hash);
        component = text.substr(hash + 1);
    }
    // An empty path means the root, so "@#Collider" looks for a component on the root object.
    Transform* t = path.empty() ? &root.transform() : root.transform().Find(path);
    if (!t)
    {
        LogWarning("Template '" + templateName + "': reference '" + value.AsString() + "' finds no object");
        return {};
    }
    if (component.empty())
        return Variant(Handle<GameObject>(t->gameObject()));
    // Stays 0 when no brackets are given, which selects the first component of the type.
    int32_t index = 0;
    std::string_view typeName = component;
    if (const auto bracket = component.find('['); bracket != std::string_view::npos && component.back() == ']')
    {
        typeName = component.substr(0, bracket);
        // The length leaves out both brackets: in "Collider[12]" the size is 12 and the bracket is
        // at 8, so 12 - 8 - 2 = 2 characters, "12", are read.
        index = std::atoi(std::string(component.substr(bracket + 1, component.size() - bracket - 2)).c_str());
    }
    const TypeInfo* type = TypeRegistry::FindType(typeName);
    int32_t seen = 0;
    // The type must match exactly; a component of a derived type does not count. Because of the
    // short circuit, seen advances only on a match, so the index counts components of this type
    // alone.
    for (Component* c : t->gameObject().Components())
        if (type && c->typeInfo() == type && seen++ == index)
            return Variant(Handle<Component>(*c));
    LogWarning("Template '" + templateName + "': reference '" + value.AsString() + "' finds no component");
    return {};
}
} // namespace

GameObject& World::Instantiate(const Template& tpl, Transform* parent)
{
    const Template::Resolved& r = tpl.Resolve();
    std::vector<GameObject*> made;
    made.reserve(r.nodes.size());
    struct Deferred
    {
        Component* component;
        const PropertyInfo* info;
        const Variant* value;
    };
    // References wait here until the whole tree exists, since one may point to an object or
    // component created later. They are thus set after the plain properties, whatever their order
    // in the template.
    std::vector<Deferred> references;
    EnterCall();
    for (const auto& n : r.nodes)
    {
        const TemplateNode& node = *n.node;
        // Built inactive: nothing wakes until the whole tree and its references are in place.
        GameObject& o = NewObject(node.name, n.parent < 0 ? false : node.active);
        o.tag = node.tag;
        o.layerValue = node.layer;
        Transform& t = o.transform();
        t.localPos = node.position;
        t.localRot = Quaternion::Euler(node.euler);
        t.localScaleValue = node.scale;
        if (n.parent >= 0)
        {
            // The parent is already in made, because the nodes come in pre-order and made is
            // filled in the same order.
            GameObject& p = *made[static_cast<size_t>(n.parent)];
            RemoveRoot(o);
            t.parentPtr = &p.transform();
            detail::ParentChanges::Note();
            p.transform().childList.push_back(&t);
            // The root is still inactive, so nothing below it can be active in the hierarchy,
            // whatever the node's own flag says.
            o.activeCached = false;
        }
        for (const auto& rc : n.components)
        {
            // Keeps the place and the type name of a component that cannot be created; its
            // properties are not carried over.
            if (!rc.type)
            {
                auto missing = std::make_unique<MissingComponent>();
                missing->typeName = *rc.typeName;
                o.Attach(std::move(missing), nullptr, 0, ComponentOrigin::Template);
                continue;
            }
            Component& c = o.Attach(rc.type->factory(), rc.type, rc.type->steps, ComponentOrigin::Template);
            for (const auto& p : rc.properties)
            {
                if (p.info->isReference)
                    references.push_back({&c, p.info, p.value});
                else
                    p.info->set(c, *p.value);
            }
        }
        made.push_back(&o);
    }
    // There is always a first element, since Resolve adds the root node before anything else.
    GameObject& root = *made.front();
    for (const auto& d : references)
        d.info->set(*d.component, ResolveReference(*d.value, root, tpl.name()));
    root.name = tpl.name() + "(Clone)";
    if (parent)
        root.transform().SetParent(parent, false);
    // Done last, when properties, references and parent are set. A template whose root is inactive
    // yields an inactive instance.
    if (tpl.root().active)
        root.SetActive(true);
    LeaveCall();
    return root;
}

// Copies a live object in two passes. The first creates the objects and components and records
// which copy belongs to which original; the second copies property values and uses that record to
// redirect references. The values are those the original has now, not those of a template it may
// have come from.
GameObject& World::Instantiate(const GameObject& original, Transform* parent)
{
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    EnterCall();
    std::function<GameObject&(const GameObject&, GameObject*)> copy = [&](const GameObject& src,
                                                                          GameObject* into) -> GameObject&
    {
        // The copied root starts inactive even if the original is active; descendants keep their
        // own flag and wait for the root.
        GameObject& o = NewObject(src.name, into ? src.activeSelfFlag : false);
        o.tag = src.tag;
        o.layerValue = src.layerValue;
        Transform& t = o.transform();
        t.localPos = src.transform().localPos;
        t.localRot = src.transform().localRot;
        t.localScaleValue = src.transform().localScaleValue;
        if (into)
        {
            RemoveRoot(o);
            t.parentPtr = &into->transform();
            detail::ParentChanges::Note();
            into->transform().childList.push_back(&t);
            o.activeCached = false;
        }
        // Objects, transforms and components are all entered, since a handle may refer to any of
        // them.
        map[&src] = &o;
        map[&src.transform()] = &t;
        for (const auto& c : src.components)
        {
            if (c->destroyed)
                continue;
            const TypeInfo* type = c->typeInfo();
            if (auto* missing = dynamic_cast<const MissingComponent*>(c.get()))
            {
                auto m = std::make_unique<MissingComponent>();
                m->typeName = missing->typeName;
                map[c.get()] = &o.Attach(std::move(m), nullptr, 0, c->origin());
                continue;
            }
            if (!type || !type->factory)
            {
                LogWarning("Cannot copy component " + c->DisplayName() + ": its type is not registered");
                continue;
            }
            Component& made = o.Attach(type->factory(), type, type->steps, c->origin());
            map[c.get()] = &made;
            pairs.emplace_back(c.get(), &made);
        }
        for (const Transform* child : src.transform().children())
            copy(child->gameObject(), &o);
        return o;
    };
    GameObject& root = copy(original, nullptr);

    // A handle to something inside the copied tree becomes a handle to its counterpart: if the
    // original refers to its child Gun, the copy refers to its own Gun. A handle to an object
    // outside the tree is kept, so both share that target. Lists are handled item by item.
    std::function<Variant(const Variant&)> remap = [&](const Variant& v) -> Variant
    {
        if (v.kind() == Variant::Kind::List)
        {
            VariantList list;
            for (const auto& item : v.AsList())
                list.push_back(remap(item));
            return list;
        }
        if (v.kind() == Variant::Kind::Handle)
            if (const auto it = map.find(v.AsHandle().Get()); it != map.end())
                return Variant(ObjectHandle(*it->second));
        return v;
    };
    // Runs after the whole tree is copied; earlier, a reference to a later sibling would find no
    // entry in map and keep pointing at the original.
    for (const auto& [src, made] : pairs)
    {
        int depth = 0;
        // Goes from the component's own type up through its bases, so inherited properties are
        // copied after its own. The bound of 64 ends the walk even if the chain does not.
        for (const TypeInfo* t = src->typeInfo(); t && depth < 64; t = t->base(), ++depth)
            for (const auto& p : t->properties)
            {
                const Variant value = p.get(*src);
                p.set(*made, p.isReference ? remap(value) : value);
            }
    }
    // The suffix is added each time: a copy of "Gun(Clone)" is named "Gun(Clone)(Clone)".
    root.name = original.name + "(Clone)";
    // Attached only once copying is finished, so a parent inside the original does not make the
    // copy part of what is being copied.
    if (parent)
        root.transform().SetParent(parent, false);
    if (original.activeSelfFlag)
        root.SetActive(true);
    LeaveCall();
    return root;
}
} // namespace zev
