#pragma once

#include "core/singleton.h"
#include "core/text.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace zev
{
/// The name map: renames window classes, event names and handler names, the same way everywhere.
/// Read on first use from the cached configuration text "nameMap" (one JSON object of plain name →
/// mapped name); keys compare without regard to ASCII case. Missing or unreadable text gives empty
/// maps (logged), so every name passes unchanged. Main thread only.
class NameMapHelper final : public SingletonScriptable<NameMapHelper>
{
public:
    static constexpr std::string_view AssetName = "nameMap";

    void AfterCreate() override;
    void OnDestroy() override {}

    /// Replaces both maps with the members of the JSON object text, in order; a key already taken
    /// (in any letter case) is logged and skipped, as is a mapped name already taken.
    void Load(std::string_view jsonText);

    /// The mapped name, or oriName when the map has none.
    [[nodiscard]] Text loadValue(const Text& oriName) const;
    /// The plain name, or newName when the map has none.
    [[nodiscard]] Text checkOriName(const Text& newName) const;

    [[nodiscard]] size_t Count() const { return config.size(); }

private:
    // ASCII-lower key → value.
    std::unordered_map<std::string, std::string> config;
    std::unordered_map<std::string, std::string> revertConfig;
};
} // namespace zev
