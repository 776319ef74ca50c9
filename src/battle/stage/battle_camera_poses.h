#pragma once

#include "battle/stage/battle_camera.h"

#include <map>
#include <string>

namespace zev
{
/// A camera pose: world-space values that UpdateCamera copies into the camera. Each sequence step
/// owns its own instance (CamDict::NewInstance), since follow poses keep filters.
class BattleCamera::Cam
{
public:
    virtual ~Cam() = default;

    std::string name; ///< its row in "cam_def"
    Vector3 pos;
    Vector3 focusPos;
    Vector3 focusToPos; ///< pos − focusPos
    Quaternion rot;
    float fov = 40;
    float minFov = 0;
    float maxFov = 0;
    Vector3 offset; ///< added to the followed point

    /// Recomputes the pose.
    virtual void Update() = 0;
    /// A fresh pose of the same kind from the same settings (new filters, focus computed again).
    [[nodiscard]] virtual Ref<Cam> Clone() const = 0;
    /// The box (x, z) of the living player generals; the base asks the level.
    virtual bool GetActivePlayerMaxMin(Vector2& min, Vector2& max);

    /// Stores the settings; a bound of 0 or below becomes initFov.
    void Init(Vector3 initPos, Quaternion initRotation, float initFov, float minFovValue, float maxFovValue,
              Vector3 offsetValue);
    /// Nothing while a look-at runs; otherwise Update, then focus, offset, position, rotation and fov
    /// into the camera.
    void UpdateCamera(BattleCamera& bc);
    void UpdateState() { Update(); }
    /// The blend of two poses at t (0..1); it ignores a running look-at.
    static void TransUpdateCamera(Cam& from, Cam& to, float t, BattleCamera& bc);
    [[nodiscard]] Vector3 Offset() const { return offset; }

    /// Length along z of the road seen through the camera, by the screen band of the road's edges;
    /// the largest float when a corner ray misses the ground (or no level gives the road).
    [[nodiscard]] static float GetCamLenZISO(const Camera& camera);
    /// Ground hits of the viewport corners (0, 0) and (1, 1).
    [[nodiscard]] static float GetCamLenZISO1(const Camera& camera);
    /// Ground hits of the viewport corners (0, 0) and (1, 0).
    [[nodiscard]] static float GetCamLenZHorizon(const Camera& camera);
    [[nodiscard]] static float GetCamHalfLenZ(const Camera& camera) { return GetCamLenZISO(camera) * 0.5f; }

    /// The pose of the kind "static", "player_maxmin" or "player_z"; null, with "not such camType "
    /// + kind logged, for any other.
    [[nodiscard]] static Ref<Cam> Create(const std::string& camType, Vector3 initPos, Quaternion initRotation,
                                         float initFov, float minFovValue, float maxFovValue, Vector3 offsetValue);
};

/// A fixed pose.
class BattleCamera::CamStatic final : public Cam
{
public:
    void Update() override {}
    [[nodiscard]] Ref<Cam> Clone() const override;
};

/// Follows the centre of the player generals and widens the field of view with their spread.
class BattleCamera::CamPlayerMaxMin final : public Cam
{
public:
    CamPlayerMaxMin(Vector3 initPos, Quaternion initRotation, float initFov, float minFovValue, float maxFovValue,
                    Vector3 offsetValue);

    bool hasPlayer = false;
    Vector2 max;
    Vector2 min;
    LocalUtils::AdditionalMath::FloatMeanFilter floatFilter{5};
    LocalUtils::AdditionalMath::Vec3MeanFilter vec3Filter{5};

    void Update() override;
    [[nodiscard]] Ref<Cam> Clone() const override;
    bool GetActivePlayerMaxMin(Vector2& minOut, Vector2& maxOut) override;
};

/// Slides along the road (z only) with the player generals.
class BattleCamera::CamPlayerZ final : public Cam
{
public:
    CamPlayerZ(Vector3 initPos, Quaternion initRotation, float initFov, float minFovValue, float maxFovValue,
               Vector3 offsetValue);

    bool hasPlayer = false;
    Vector2 max;
    Vector2 min;
    LocalUtils::AdditionalMath::FloatMeanFilter zFilter{5};

    void Update() override;
    [[nodiscard]] Ref<Cam> Clone() const override;
    bool GetActivePlayerMaxMin(Vector2& minOut, Vector2& maxOut) override;
};

/// The prototype poses of "cam_def" by name, read on the first request and kept until the Engine ends.
class BattleCamera::CamDict final
{
public:
    /// A new instance of the named pose with its name set; null (logged) when there is none.
    [[nodiscard]] static Ref<Cam> NewInstance(const std::string& camName);
    [[nodiscard]] static bool Has(const std::string& camName);
    [[nodiscard]] static const std::map<std::string, Ref<Cam>>& cams();
};
} // namespace zev
