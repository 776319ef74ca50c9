#pragma once

#include "core/singleton.h"
#include "resources/version.h"

#include <cstdint>

namespace zev
{
/// The last install version this device has seen, kept in the tamper-checked preferences (a key
/// that is missing or fails its check reads as 0). Created on first access (the transport's first
/// request headers): a newer install than the stored one is reported once and stored, together
/// with a back copy that only ever rises. A downgrade writes nothing. Main thread only.
class LocalVerison final : public SingletonScriptable<LocalVerison>
{
public:
    void AfterCreate() override;
    void OnDestroy() override {}

    [[nodiscard]] static int32_t LocalMainVersion();
    static void SetLocalMainVersion(int32_t value);
    [[nodiscard]] static int32_t LocalSubVersion();
    static void SetLocalSubVersion(int32_t value);
    [[nodiscard]] static int32_t LocalMacroVersion();
    static void SetLocalMacroVersion(int32_t value);
    [[nodiscard]] static int32_t BackMainVersion();
    static void SetBackMainVersion(int32_t value);
    [[nodiscard]] static int32_t BackSubVersion();
    static void SetBackSubVersion(int32_t value);
    [[nodiscard]] static int32_t BackMacroVersion();
    static void SetBackMacroVersion(int32_t value);

    /// Deletes the six keys with their check entries.
    static void DelLocalVersion();

    /// The install version read at creation.
    Version current;
};
} // namespace zev
