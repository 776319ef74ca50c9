#pragma once

#include "core/static_reset.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zev
{
/// On the UI roots: scales its object to the screen at start and lets a message reach every root.
class MyUIRoot : public Behaviour
{
public:
    /// The enabled roots, in the order they were enabled.
    [[nodiscard]] static const std::vector<Handle<MyUIRoot>>& list() { return roots; }
    /// Sends funcName with param to every enabled root and its subtree, no receiver required. A null
    /// param sends nothing and logs an error.
    static void Broadcast(std::string_view funcName, const Variant& param);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static void ResetStatics() { roots.clear(); }
    inline static std::vector<Handle<MyUIRoot>> roots;
    inline static StaticReset rootsReset{&MyUIRoot::ResetStatics};
};
} // namespace zev
