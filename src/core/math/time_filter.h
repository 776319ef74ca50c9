#pragma once

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

namespace zev::LocalUtils::AdditionalMath
{
class IFilter
{
public:
    virtual ~IFilter() = default;
    virtual void Clear() = 0;
};

class IVec3TimeFilter : public virtual IFilter
{
public:
    virtual Vector3 TimeLowPass(Vector3 target, float t) = 0;
};

class IQuaterionTimeFilter : public virtual IFilter
{
public:
    virtual Quaternion TimeLowPass(Quaternion target, float maxDeltaAngle, float t) = 0;
};

/// Exponential smoothing of a 3D value by this frame's scaled time; the first call after Clear takes the target.
class Vec3Filter final : public IVec3TimeFilter
{
public:
    /// cache moves toward target by deltaTime × speed (clamped to 0..1).
    Vector3 TimeLowPass(Vector3 target, float speed) override;
    void Clear() override { inited = false; }

    Vector3 cache;
    bool inited = false;
};

/// Exponential smoothing of a rotation; a turn wider than maxDeltaAngle degrees (when above 0) is taken at once.
class QuaternionFilter final : public IQuaterionTimeFilter
{
public:
    Quaternion TimeLowPass(Quaternion target, float maxDeltaAngle, float speed) override;
    void Clear() override { inited = false; }

    Quaternion cache;
    bool inited = false;
};
} // namespace zev::LocalUtils::AdditionalMath
