#pragma once

#include "core/decorate_behaviour.h"

#include <memory>
#include <string_view>

namespace zev
{
class GameObject;
class Material;

/// Puts a cached material on the renderer of one part of a model. Shared bindings make the cached
/// material the renderer's shared one; instanced bindings (Bind, BindWithTex) give the renderer a
/// private copy, so the cached material never changes and destroying the binder frees only the copy.
class MatBinder final : public DecorateBehaviour
{
public:
    /// The binder already on owner, unchanged; else a new one bound shared or instanced.
    static MatBinder& Decorate(GameObject& owner, std::string_view matFullName, bool isShared);
    /// The binder already on owner (with a warning); else a new one bound with BindWithTex.
    static MatBinder& Decorate(GameObject& owner, std::string_view matFullname, std::string_view texFullName);
    /// A texture name written as a literal would otherwise convert to bool and bind shared.
    static MatBinder& Decorate(GameObject& owner, std::string_view matFullname, const char* texFullName)
    {
        return Decorate(owner, matFullname, std::string_view(texFullName));
    }

    /// The cached material as the renderer's shared material; a missing one changes nothing.
    void BindShared(std::string_view matFullName);
    /// A private copy of the cached material as the renderer's own material; refused (logged)
    /// when a material was bound already.
    void Bind(std::string_view matFullName);
    /// As Bind, with the copy's main texture set to the cached texture of that name.
    void BindWithTex(std::string_view matFullName, std::string_view texFullName);

    /// The material of an instanced binding; null after a shared one.
    [[nodiscard]] const std::shared_ptr<Material>& cloned() const { return clone; }

protected:
    void OnDestroy() override;

private:
    void BindCopy(std::string_view matFullName, bool withTexture, std::string_view texFullName);

    std::shared_ptr<Material> clone;
};
} // namespace zev
