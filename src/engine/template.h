#pragma once

#include "engine/base/result.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
class TypeInfo;
struct PropertyInfo;

/// One component of a template node: its type name and its property values. Text values of
/// reference properties are paths "@a/b" relative to the root, or "@a/b#Type[i]" for a component.
struct TemplateComponent
{
    std::string type;
    std::vector<std::pair<std::string, Variant>> properties;
};

struct TemplateNode
{
    std::string name = "GameObject";
    bool active = true;
    int32_t layer = 0;
    std::string tag = "Untagged";
    Vector3 position;
    Vector3 euler;
    Vector3 scale = Vector3::one();
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

/// An immutable tree of objects with components and properties, shared by its users.
/// JSON form: {"name":…, "active":…, "layer":…, "tag":…, "pos":[x,y,z], "euler":[…], "scale":[…],
///             "components":[{"type":"T", "<property>":value, …}], "children":[…]}
class Template final
{
public:
    explicit Template(TemplateNode root);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    /// Text beyond this is refused unread.
    static constexpr size_t MaxJsonBytes = 64u << 20;

    /// Refuses malformed JSON, wrong field types and nesting beyond 64 levels; the message says
    /// where (source and node path).
    static Result<std::shared_ptr<const Template>> FromJson(std::string_view json,
                                                            std::string_view source = "template");
    /// The same from JSON already parsed in the order written (a pack's decoder parses it once): refuses
    /// wrong field types and deep nesting with FromJson's messages.
    static Result<std::shared_ptr<const Template>> FromParsed(const nlohmann::ordered_json& root,
                                                              std::string_view source = "template");
    [[nodiscard]] std::string ToJson() const;

    [[nodiscard]] const TemplateNode& root() const { return rootNode; }
    [[nodiscard]] const std::string& name() const { return rootNode.name; }

    struct Resolved;
    /// Types and properties looked up once; unknown ones are logged here, once per template.
    const Resolved& Resolve() const;

private:
    TemplateNode rootNode;
    mutable std::unique_ptr<Resolved> resolved;
};
} // namespace zev
