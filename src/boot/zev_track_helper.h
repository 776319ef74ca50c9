#pragma once

#include "core/singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zev
{
/// The switches and numbers of the tracking file "trackConfig": a JSON object whose members are booleans or
/// integers. Keys compare without regard to ASCII case; of two members whose keys differ only in case the
/// first in the file counts, and the later is logged. Read once, when first used. Main thread only.
class ZevTrackHelper final : public SingletonScriptable<ZevTrackHelper>
{
public:
    void AfterCreate() override;
    void OnDestroy() override {}

    /// The switch; false when absent.
    [[nodiscard]] bool isZevValidUrl(std::string_view key) const;
    /// The number; 0 when absent.
    [[nodiscard]] int32_t ZevIntValue(std::string_view key) const;

    /// Reads a file's text into the tables; a text that is not a JSON object leaves them empty.
    void Load(std::string_view jsonText);

    std::map<std::string, bool, std::less<>> config;       // by ASCII-lower key
    std::map<std::string, int32_t, std::less<>> intConfig; // by ASCII-lower key
};
} // namespace zev
