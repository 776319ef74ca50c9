#include "engine/base/quaternion.h"
#include "engine/base/ray.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
void ExpectProjectedNear(Vector3 a, Vector3 b, float eps)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(CameraProjectionTest, APerspectiveCameraMapsTheViewCornersToTheScreenCorners)
{
    Engine engine;
    auto& camera = engine.CreateObject("cam").AddComponent<Camera>();
    camera.fieldOfView = 90; // tan(45°) = 1
    EXPECT_FLOAT_EQ(camera.aspect(), 1280.0f / 720.0f);
    const float a = 1280.0f / 720.0f;
    ExpectProjectedNear(camera.WorldToScreenPoint({0, 0, 10}), {640, 360, 10}, 1e-3f);
    ExpectProjectedNear(camera.WorldToScreenPoint({10 * a, 10, 10}), {1280, 720, 10}, 1e-2f);
    ExpectProjectedNear(camera.WorldToViewportPoint({-10 * a, -10, 10}), {0, 0, 10}, 1e-5f);
    ExpectProjectedNear(camera.ViewportToWorldPoint({1, 1, 10}), {10 * a, 10, 10}, 1e-4f);
    camera.fieldOfView = 60; // a new view is taken at once
    ExpectProjectedNear(camera.WorldToViewportPoint({0, 10 * 0.57735027f, 10}), {0.5f, 1, 10}, 1e-5f);
    camera.fieldOfView = 90;

    // The viewport's share of the screen sets the aspect, and a fixed aspect wins over it.
    camera.rect = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(camera.aspect(), 640.0f / 720.0f);
    ExpectProjectedNear(camera.WorldToScreenPoint({0, 0, 10}), {960, 360, 10}, 1e-3f);
    camera.SetAspect(2);
    EXPECT_FLOAT_EQ(camera.aspect(), 2);
    camera.ResetAspect();
    ui::UiSystem::For(engine).SetScreenSize(1000, 500);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
}

TEST(CameraProjectionTest, ScreenPointsGoBackToTheirWorldPointsInBothProjections)
{
    Engine engine;
    GameObject& object = engine.CreateObject("cam");
    object.transform().SetPosition({3, 7, -12});
    object.transform().SetRotation(Quaternion::Euler(35, 315, 0));
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 38;
    const Vector3 points[] = {{0, 0, 0}, {4, 0, 9}, {-6, 2, 3}, {1.5f, -1, 20}};
    for (const bool ortho : {false, true})
    {
        camera.orthographic = ortho;
        for (const Vector3& p : points)
        {
            SCOPED_TRACE(::testing::Message() << "ortho " << ortho << " point " << p.x << "," << p.y << "," << p.z);
            const Vector3 s = camera.WorldToScreenPoint(p);
            ExpectProjectedNear(camera.ScreenToWorldPoint(s), p, 2e-3f);
            const Ray ray = camera.ScreenPointToRay(s);
            // The ray starts on the near plane and passes through the point.
            const Vector3 local =
                Quaternion::Inverse(object.transform().rotation()) * (ray.origin - Vector3{3, 7, -12});
            EXPECT_NEAR(local.z, camera.nearClipPlane, 1e-4f);
            const Vector3 toPoint = p - ray.origin;
            const Vector3 off = toPoint - ray.direction * Vector3::Dot(toPoint, ray.direction);
            EXPECT_LT(off.magnitude(), 2e-3f);
        }
    }
}

TEST(PlaneTest, ARayMeetsThePlaneAheadOnlyAndNeverWhenParallel)
{
    const Plane ground(Vector3::up(), Vector3::zero());
    float enter = -1;
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -1, 1}), enter));
    EXPECT_NEAR(enter, 10 * 1.41421356f, 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 1}), enter));
    EXPECT_LT(enter, 0);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0);
    const Plane side(Vector3::right(), {2, 0, 0});
    EXPECT_TRUE(side.Raycast(Ray({0, 0, 0}, {1, 0, 0}), enter));
    EXPECT_NEAR(enter, 2, 1e-6f);
}
} // namespace zev
