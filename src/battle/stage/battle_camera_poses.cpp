/*
 * Turns table rows into camera poses and feeds the chosen pose into the battle camera. The table
 * is parsed once into a shared map of prototypes, and users get clones, so each has its own
 * filters and tracked box. On an update a follow pose asks the level for the box of the living
 * generals, moves its focus and derives the position from it; the result is then copied, or
 * blended with a second pose, into the battle camera. A separate group of functions measures how
 * much ground the camera sees along z by casting rays through screen points.
 */
#include "battle/stage/battle_camera_poses.h"

#include "battle/stage/battle_camera_level.h"
#include "core/math/math_util.h"
#include "core/math/range_box_2d.h"
#include "core/parse.h"
#include "core/static_reset.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/base/ray.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_container.h"

#include <array>
#include <cmath>

namespace zev
{
namespace
{
using Cam = BattleCamera::Cam;

// Function-local, so the map is built on the first call and does not depend on the order in which
// namespace-scope statics are initialised.
std::map<std::string, Ref<Cam>>& Prototypes()
{
    static std::map<std::string, Ref<Cam>> cams;
    return cams;
}
bool loaded = false;
// The flag has to fall together with the map: with loaded still true, cams() would go on returning
// an empty map and not read the table again.
void ResetPrototypes()
{
    Prototypes().clear();
    loaded = false;
}
StaticReset prototypesReset{&ResetPrototypes};

// A row shorter than expected gives def for the missing cells, so trailing columns may be left
// out.
float Cell(const List<Text>& row, size_t i, float def)
{
    return i < row.Count() ? ParseFloatOr(row[i], def) : def;
}

// hit is written only when the result is true; after a miss the caller's value stands.
bool HitPlane(const Ray& ray, const Plane& plane, Vector3& hit)
{
    float enter = 0;
    if (!plane.Raycast(ray, enter))
        return false;
    hit = ray.GetPoint(enter);
    return true;
}

const Plane GroundPlane(Vector3::up(), Vector3::zero());

// The ground z under two screen points; the largest float when either ray misses the ground.
float GroundSpan(const CameraProjection& camera, Vector3 a, Vector3 b, bool viewport)
{
    Vector3 ha;
    Vector3 hb;
    const Ray ra = viewport ? camera.ViewportPointToRay(a) : camera.ScreenPointToRay(a);
    const Ray rb = viewport ? camera.ViewportPointToRay(b) : camera.ScreenPointToRay(b);
    if (!HitPlane(ra, GroundPlane, ha) || !HitPlane(rb, GroundPlane, hb))
        return FLT_MAX;
    return Mathf::Abs(ha.z - hb.z);
}

Vector2 Flat(Vector3 v)
{
    return {v.x, v.y};
}
} // namespace

// Without a level the box is inverted (min above max) and the result is false, so callers must
// test the result before they use the corners.
bool Cam::GetActivePlayerMaxMin(Vector2& min, Vector2& max)
{
    BattleCameraLevel* level = BattleCameraLevel::Current();
    if (!level)
    {
        min = {FLT_MAX, FLT_MAX};
        max = {-FLT_MAX, -FLT_MAX};
        return false;
    }
    return level->GetMaxMinOfLiveWujiangPlayers(min, max);
}

void Cam::Init(Vector3 initPos, Quaternion initRotation, float initFov, float minFovValue, float maxFovValue,
               Vector3 offsetValue)
{
    pos = initPos;
    rot = initRotation;
    fov = initFov;
    // The table reader passes -1 for an absent bound. With initFov 40 and both bounds -1, minFov
    // and maxFov become 40, and a blend between them stays at 40.
    maxFov = maxFovValue > 0 ? maxFovValue : initFov;
    minFov = minFovValue > 0 ? minFovValue : initFov;
    offset = offsetValue;
}

void Cam::UpdateCamera(BattleCamera& bc)
{
    // Returning before Update also means that a follow pose's filters take no sample from this
    // call.
    if (!bc.lookAt.IsDone())
        return;
    Update();
    bc.focusPos = focusPos;
    bc.focusToPos = focusToPos;
    // The position goes only into bc.pos here, whereas rotation and fov go straight to the engine
    // objects.
    bc.pos = pos;
    bc.transform().SetRotation(rot);
    if (Camera* camera = bc.engineCamera())
        camera->fieldOfView = fov;
}

void Cam::TransUpdateCamera(Cam& from, Cam& to, float t, BattleCamera& bc)
{
    from.Update();
    to.Update();
    bc.focusPos = Vector3::Lerp(from.focusPos, to.focusPos, t);
    bc.pos = Vector3::Lerp(from.pos, to.pos, t);
    // Derived from the two blended points rather than blended itself, because Init fills no focus
    // fields and a static pose therefore has no offset of its own to blend.
    bc.focusToPos = bc.pos - bc.focusPos;
    bc.transform().SetRotation(Quaternion::Slerp(from.rot, to.rot, t));
    if (Camera* camera = bc.engineCamera())
        camera->fieldOfView = Mathf::Lerp(from.fov, to.fov, t);
}

float Cam::GetCamLenZISO(const Camera& cam)
{
    using LocalUtils::AdditionalMath::AABB2D;
    using LocalUtils::AdditionalMath::MathUtil;
    const BattleCameraLevel* level = BattleCameraLevel::Current();
    if (!level)
        return FLT_MAX;
    const float r = level->RoadMaxX();
    // Read once: the level asks this every frame.
    const CameraProjection camera = cam.Projection();
    const Vector3 c = camera.position;
    // Two ground points on the left road edge, 20 before and 20 behind the camera's z, give that
    // edge's direction on screen. The right edge needs one point because it is taken as parallel,
    // as in an orthographic view.
    const Vector2 l1 = Flat(camera.WorldToScreenPoint({-r, 0, c.z - 20}));
    const Vector2 l2 = Flat(camera.WorldToScreenPoint({-r, 0, c.z + 20}));
    const Vector2 r1 = Flat(camera.WorldToScreenPoint({r, 0, c.z - 20}));
    const Vector2 d = (l2 - l1).normalized();
    // A point on the same side of both edge lines gives two cross products of equal sign, hence a
    // positive product. With d (0, 1) and edges at x 100 and 300, x 0 gives 100 * 300, outside; x
    // 200 gives -100 * 100, inside. A point on an edge gives 0 and counts as inside.
    const auto outside = [&](Vector2 q) { return MathUtil::Cross(d, q - l1) * MathUtil::Cross(d, q - r1) > 0; };

    const Vector2 screen = camera.screen;
    Vector2 a{0, 0};
    Vector2 b{screen.x, screen.y};
    // One screen diagonal is tried, then the other. When each has a corner off the road, the
    // longer of the two road edges as cut by the screen is measured instead.
    if (outside(a) || outside(b))
    {
        a = {0, screen.y};
        b = {screen.x, 0};
        if (outside(a) || outside(b))
        {
            std::array<Vector2, 2> left{};
            std::array<Vector2, 2> right{};
            (void)AABB2D::GetInterectP(0, 0, screen.x, screen.y, l1, d, left);
            (void)AABB2D::GetInterectP(0, 0, screen.x, screen.y, r1, d, right);
            const bool leftLonger = (left[0] - left[1]).sqrMagnitude() >= (right[0] - right[1]).sqrMagnitude();
            a = leftLonger ? left[0] : right[0];
            b = leftLonger ? left[1] : right[1];
        }
    }
    return GroundSpan(camera, {a.x, a.y, 0}, {b.x, b.y, 0}, false);
}

float Cam::GetCamLenZISO1(const Camera& camera)
{
    return GroundSpan(camera.Projection(), {0, 0, 0}, {1, 1, 0}, true);
}

// Both corners lie on the bottom edge of the view, so a camera that is only pitched gives 0; the
// value grows as the view is turned sideways.
float Cam::GetCamLenZHorizon(const Camera& camera)
{
    return GroundSpan(camera.Projection(), {0, 0, 0}, {1, 0, 0}, true);
}

Ref<Cam> Cam::Create(const std::string& camType, Vector3 initPos, Quaternion initRotation, float initFov,
                     float minFovValue, float maxFovValue, Vector3 offsetValue)
{
    if (camType == "static")
    {
        auto cam = MakeRef<CamStatic>();
        cam->Init(initPos, initRotation, initFov, minFovValue, maxFovValue, offsetValue);
        return cam;
    }
    if (camType == "player_maxmin")
        return MakeRef<CamPlayerMaxMin>(initPos, initRotation, initFov, minFovValue, maxFovValue, offsetValue);
    if (camType == "player_z")
        return MakeRef<CamPlayerZ>(initPos, initRotation, initFov, minFovValue, maxFovValue, offsetValue);
    LogError("not such camType " + camType);
    return nullptr;
}

Ref<Cam> BattleCamera::CamStatic::Clone() const
{
    auto cam = MakeRef<CamStatic>();
    cam->Init(pos, rot, fov, minFov, maxFov, offset);
    cam->name = name;
    return cam;
}

BattleCamera::CamPlayerMaxMin::CamPlayerMaxMin(Vector3 initPos, Quaternion initRotation, float initFov,
                                               float minFovValue, float maxFovValue, Vector3 offsetValue)
{
    Init(initPos, initRotation, initFov, minFovValue, maxFovValue, offsetValue);
    // The focus lies where the view meets the road's centre line (x = 0).
    Vector3 hit;
    // focusPos drops to y 0 even when the hit is higher, and focusToPos carries the height. From
    // (5, 10, -10) along (-0.5, -0.707, 0.5) the hit is (0, 2.93, -5), so the focus is (0, 0, -5)
    // and the offset (5, 10, -5).
    if (HitPlane(Ray(pos, rot * Vector3::forward()), Plane(Vector3::right(), Vector3::zero()), hit))
    {
        focusPos = {hit.x, 0, hit.z};
        focusToPos = pos - focusPos;
    }
}

void BattleCamera::CamPlayerMaxMin::Update()
{
    // The base version is named explicitly: the override returns the values stored by this very
    // call, so a virtual call would read back the previous ones.
    hasPlayer = Cam::GetActivePlayerMaxMin(min, max);
    if (!hasPlayer)
        return;
    const Vector2 centre = (min + max) * 0.5f;
    // The box holds world z in its y, hence centre.y in the third place. Only the focus is
    // filtered; pos follows it at a fixed offset.
    focusPos = vec3Filter.Filter(Vector3{centre.x, 0, centre.y} + offset);
    pos = focusPos + focusToPos;
    const float spread = (max - min).magnitude();
    // A spread of 7.5 is halfway: bounds 30 and 50 give 40 before filtering. From 15 upwards the
    // value stays at maxFov.
    fov = floatFilter.Filter(Mathf::Lerp(minFov, maxFov, Mathf::Clamp01(spread / 15.0f)));
}

Ref<Cam> BattleCamera::CamPlayerMaxMin::Clone() const
{
    // The constructor gets the current pos and fov and works out the focus anew, so the clone of a
    // pose that has moved starts from where that pose stands now.
    auto cam = MakeRef<CamPlayerMaxMin>(pos, rot, fov, minFov, maxFov, offset);
    cam->name = name;
    return cam;
}

bool BattleCamera::CamPlayerMaxMin::GetActivePlayerMaxMin(Vector2& minOut, Vector2& maxOut)
{
    minOut = min;
    maxOut = max;
    return hasPlayer;
}

BattleCamera::CamPlayerZ::CamPlayerZ(Vector3 initPos, Quaternion initRotation, float initFov, float minFovValue,
                                     float maxFovValue, Vector3 offsetValue)
{
    Init(initPos, initRotation, initFov, minFovValue, maxFovValue, offsetValue);
    Vector3 hit;
    if (HitPlane(Ray(pos, rot * Vector3::forward()), GroundPlane, hit))
    {
        focusPos = hit;
        focusToPos = pos - hit;
    }
}

void BattleCamera::CamPlayerZ::Update()
{
    hasPlayer = Cam::GetActivePlayerMaxMin(min, max);
    if (!hasPlayer)
        return;
    // Only z moves: x and y of the focus stay as the constructor left them, and offset.x and
    // offset.y take no part. A box from 4 to 10 with offset.z 2 gives 9 before filtering.
    focusPos.z = zFilter.Filter(offset.z + (max.y * 0.5f + min.y * 0.5f));
    pos = focusPos + focusToPos;
}

Ref<Cam> BattleCamera::CamPlayerZ::Clone() const
{
    auto cam = MakeRef<CamPlayerZ>(pos, rot, fov, minFov, maxFov, offset);
    cam->name = name;
    return cam;
}

bool BattleCamera::CamPlayerZ::GetActivePlayerMaxMin(Vector2& minOut, Vector2& maxOut)
{
    minOut = min;
    maxOut = max;
    return hasPlayer;
}

const std::map<std::string, Ref<Cam>>& BattleCamera::CamDict::cams()
{
    auto& cams = Prototypes();
    if (loaded)
        return cams;
    // Set before the table is fetched, so a missing table leaves the map empty without being
    // looked up again on each request.
    loaded = true;
    prototypesReset.Arm();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("cam_def"));
    if (!table)
        return cams;
    for (const Text& key : table->GetCol(Text("camName")))
    {
        const List<Text> row = table->GetRowAll(key);
        // An absent or null kind becomes an empty string, which Create logs and refuses; that row
        // is then skipped and the rest still load.
        const std::string kind = row.Count() > 0 && !row[0].IsNull() ? row[0].str() : std::string();
        const Vector3 at{Cell(row, 1, 0), Cell(row, 2, 0), Cell(row, 3, 0)};
        const Vector3 euler{Cell(row, 4, 0), Cell(row, 5, 0), Cell(row, 6, 0)};
        const Vector3 offset{Cell(row, 10, 0), Cell(row, 11, 0), Cell(row, 12, 0)};
        Ref<Cam> cam = Cam::Create(kind, at, Quaternion::Euler(euler), Cell(row, 7, 40), Cell(row, 8, -1),
                                   Cell(row, 9, -1), offset);
        if (!cam)
            continue;
        cam->name = key.str();
        cams[key.str()] = cam;
    }
    return cams;
}

bool BattleCamera::CamDict::Has(const std::string& camName)
{
    return cams().contains(camName);
}

Ref<Cam> BattleCamera::CamDict::NewInstance(const std::string& camName)
{
    const auto& all = cams();
    const auto found = all.find(camName);
    if (found == all.end())
    {
        LogError("cam_def: no camera pose named " + camName);
        return nullptr;
    }
    // Handing out the prototype itself would let one user's filters and position leak into the
    // next.
    Ref<Cam> cam = found->second->Clone();
    cam->name = camName;
    return cam;
}
} // namespace zev
