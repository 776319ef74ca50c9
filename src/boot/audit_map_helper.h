#pragma once

#include "core/singleton.h"
#include "core/text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zev
{
/// The review-mode name map: in a build under app-store review (AuditHooks::showAuditWindow bound and
/// answering true) a window or template name is replaced by its review counterpart. Read on first use from the
/// cached configuration text "auditMap" (one JSON object of name → review name); keys compare without regard to
/// ASCII case. Missing or unreadable text leaves the map empty (logged). Main thread only.
class AuditMapHelper final : public SingletonScriptable<AuditMapHelper>
{
public:
    static constexpr std::string_view AssetName = "auditMap";

    void AfterCreate() override;
    void OnDestroy() override {}

    /// Replaces the map with the members of the JSON object text, in file order; a name already held (in any
    /// letter case) is logged and the first value kept.
    void Load(std::string_view jsonText);

    /// The review name when review mode is on and the map holds oriName; otherwise oriName.
    [[nodiscard]] Text LoadValue(const Text& oriName) const;
    /// AuditMapHelper::instance()->LoadValue(oriName): the form the window manager's hook takes.
    [[nodiscard]] static Text MapName(const Text& oriName);

    [[nodiscard]] std::size_t Count() const { return config.size(); }

private:
    std::unordered_map<std::string, std::string> config; // ASCII-lower name → review name
};
} // namespace zev
