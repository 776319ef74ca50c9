#pragma once

#include "engine/assets/asset.h"

#include <memory>

namespace zev
{
class Template;

/// The object cache's form of a template asset: its JSON parsed once into a Template, so that
/// every instance is built from the same tree. Immutable and shared like every asset.
class TemplateObject final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Template;
    [[nodiscard]] AssetKind kind() const override { return Kind; }

    std::shared_ptr<const Template> tpl;
};
} // namespace zev
