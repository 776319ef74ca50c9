#pragma once

#include "core/singleton.h"

#include <cstdint>

namespace zev
{
/// Decides whether a guide may start.
class INewGuideHelper
{
public:
    virtual ~INewGuideHelper() = default;
    [[nodiscard]] virtual bool checkUnlock(int32_t index, int32_t unlockLevel, int32_t unLockLevelId) const = 0;
};

/// The game's unlock rules, read from the facade's caches: guide 1 is always open, the others need the
/// player's level and cleared stage, and a few need what their guide teaches to be possible.
class ZevNewGuideHelpler final : public SingletonScriptable<ZevNewGuideHelpler>, public INewGuideHelper
{
public:
    [[nodiscard]] bool checkUnlock(int32_t index, int32_t unlockLevel, int32_t unLockLevelId) const override;
    void OnDestroy() override {}
};
} // namespace zev
