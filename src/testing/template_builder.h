/*
 * Declares a chained builder whose whole state is one template node. Its methods return the
 * builder itself, so calls can follow each other in one expression, and a nested builder passed to
 * Child becomes a subtree.
 */
#pragma once

#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/template.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace zev
{
/// Builds templates in code, for tests, fixtures and benchmarks.
///   auto tpl = TemplateBuilder("window").Add("Label", {{"text", "Hi"}}).Child(TemplateBuilder("title")).Build();
class TemplateBuilder final
{
public:
    explicit TemplateBuilder(std::string name);

    TemplateBuilder& Active(bool value);
    TemplateBuilder& Layer(int32_t value);
    TemplateBuilder& Tag(std::string value);
    TemplateBuilder& Position(Vector3 value);
    TemplateBuilder& Euler(Vector3 value);
    TemplateBuilder& Scale(Vector3 value);
    TemplateBuilder& Add(std::string type, std::initializer_list<std::pair<std::string, Variant>> properties = {});
    TemplateBuilder& Child(TemplateBuilder child);

    // Returns a copy, so changing it does not affect the builder.
    [[nodiscard]] TemplateNode node() const { return current; }
    [[nodiscard]] std::shared_ptr<const Template> Build() const;

private:
    // The root of the tree; children are stored inside it by value.
    TemplateNode current;
};
} // namespace zev
