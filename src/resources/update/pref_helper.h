#pragma once

#include "core/singleton.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
/// The hot update's thin layer over the preferences store (no tamper check). Every write is saved
/// to disk at once, so an interrupted update resumes from what it recorded.
class PrefHelper final : public SingletonScriptable<PrefHelper>
{
public:
    void saveString(std::string_view key, std::string_view value);
    void saveInt(std::string_view key, int32_t value);
    /// Stores "True" or "False".
    void saveBool(std::string_view key, bool value);
    /// Empty text when the key is missing.
    [[nodiscard]] std::string checkString(std::string_view key) const;
    [[nodiscard]] int32_t checkInt(std::string_view key) const;
    /// False when missing; "true"/"false" in any case; other text is false, with a log.
    [[nodiscard]] bool checkBool(std::string_view key) const;

    void OnDestroy() override {}
};
} // namespace zev
