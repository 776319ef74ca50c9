/*
 * Fills a template node through chained calls. The setters overwrite a value, so the last call
 * wins, while Add and Child append, so their order is kept and repeats add further entries.
 */
#include "testing/template_builder.h"

#include <utility>
#include <vector>

namespace zev
{
TemplateBuilder::TemplateBuilder(std::string name)
{
    current.name = std::move(name);
}

TemplateBuilder& TemplateBuilder::Active(bool value)
{
    current.active = value;
    return *this;
}

TemplateBuilder& TemplateBuilder::Layer(int32_t value)
{
    current.layer = value;
    return *this;
}

TemplateBuilder& TemplateBuilder::Tag(std::string value)
{
    current.tag = std::move(value);
    return *this;
}

TemplateBuilder& TemplateBuilder::Position(Vector3 value)
{
    current.position = value;
    return *this;
}

TemplateBuilder& TemplateBuilder::Euler(Vector3 value)
{
    current.euler = value;
    return *this;
}

TemplateBuilder& TemplateBuilder::Scale(Vector3 value)
{
    current.scale = value;
    return *this;
}

TemplateBuilder& TemplateBuilder::Add(std::string type,
                                      std::initializer_list<std::pair<std::string, Variant>> properties)
{
    current.components.push_back({std::move(type), std::vector<std::pair<std::string, Variant>>(properties)});
    return *this;
}

// The child arrives by value: passing a named builder copies it, and later changes to that builder
// do not reach this parent.
TemplateBuilder& TemplateBuilder::Child(TemplateBuilder child)
{
    current.children.push_back(std::move(child.current));
    return *this;
}

std::shared_ptr<const Template> TemplateBuilder::Build() const
{
    // Copies the node, so the builder can be changed and built again without touching earlier
    // results.
    return std::make_shared<const Template>(current);
}
} // namespace zev
