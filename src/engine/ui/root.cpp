/*
 * Scales UI roots to the screen and maps points between screen pixels and the UI world. A root
 * joins the engine's UiSystem in Awake and leaves it in OnDestroy, while a camera joins and leaves
 * as it is enabled and disabled. The camera's mapping functions take their size and viewport from
 * orthographicSize and EffectiveRect, so an engine Camera on the same object takes precedence in
 * all of them. The registrations at the end expose both types to templates.
 */
#include "engine/ui/root.h"

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace zev::ui
{
float Root::FitScale(int32_t screenWidth, int32_t screenHeight)
{
    const float sx = static_cast<float>(screenWidth) / static_cast<float>(DesignWidth);
    const float sy = static_cast<float>(screenHeight) / static_cast<float>(DesignHeight);
    // The smaller ratio keeps the whole design area on the screen and leaves spare room on the
    // other axis: at 1024 x 768 the scale 0.8 uses 576 of the 768 rows.
    return sx < sy ? sx : sy;
}

void Root::SetScale(float s)
{
    scaleValue = s;
    transform().SetLocalScale({s, s, s});
}

void Root::Awake()
{
    // Adopts the scale already on the object, read from x alone, so that scale() agrees with the
    // transform before SetScale is first called.
    scaleValue = transform().localScale().x;
    UiSystem::For(gameObject().world().engine()).AddRoot(*this);
}

void Root::OnDestroy()
{
    // There may be no system at this point, in which case there is nothing to leave.
    if (UiSystem* s = UiSystem::Existing(gameObject().world().engine()))
        s->RemoveRoot(*this);
}

namespace
{
UiSystem& SystemOf(const Component& c)
{
    return UiSystem::For(c.gameObject().world().engine());
}
} // namespace

// A perspective engine camera falls through to the size set here, although its depth, mask and
// viewport still apply.
float UiCamera::orthographicSize() const
{
    if (const Camera* camera = gameObject().GetComponent<Camera>(); camera && camera->orthographic)
        return camera->orthographicSize;
    if (sizeValue > 0)
        return sizeValue;
    return static_cast<float>(SystemOf(*this).screenHeight()) / 2.0f;
}

float UiCamera::EffectiveDepth() const
{
    const Camera* camera = gameObject().GetComponent<Camera>();
    return camera ? camera->depth : depth;
}

ViewRect UiCamera::EffectiveRect() const
{
    if (const Camera* camera = gameObject().GetComponent<Camera>())
        return {camera->rect.x, camera->rect.y, camera->rect.width, camera->rect.height};
    return rect;
}

uint32_t UiCamera::EffectiveCullingMask() const
{
    const Camera* camera = gameObject().GetComponent<Camera>();
    return camera ? static_cast<uint32_t>(camera->cullingMask) : cullingMask;
}

// Width over height of the viewport in pixels: 1.78 for a full 1280 x 720 screen, 0.89 when the
// rect covers only its left half.
float UiCamera::aspect() const
{
    const UiSystem& s = SystemOf(*this);
    const ViewRect rect = EffectiveRect();
    return (rect.width * static_cast<float>(s.screenWidth())) / (rect.height * static_cast<float>(s.screenHeight()));
}

bool UiCamera::ContainsPixel(Vector2 pixel) const
{
    const UiSystem& s = SystemOf(*this);
    const float w = static_cast<float>(s.screenWidth());
    const float h = static_cast<float>(s.screenHeight());
    const ViewRect rect = EffectiveRect();
    return pixel.x >= rect.x * w && pixel.x <= (rect.x + rect.width) * w && pixel.y >= rect.y * h &&
           pixel.y <= (rect.y + rect.height) * h;
}

// Turns the pixel into a fraction of the viewport, centres it, scales it to world units and then
// applies the camera's rotation and position. On a 1280 x 720 screen with size 360 and an
// unrotated camera at the origin, pixel (640, 385) gives (0, 25, 0).
Vector3 UiCamera::ScreenToWorldPoint(Vector2 pixel) const
{
    const UiSystem& s = SystemOf(*this);
    const float size = orthographicSize();
    const ViewRect rect = EffectiveRect();
    const float vx = (pixel.x / static_cast<float>(s.screenWidth()) - rect.x) / rect.width;
    const float vy = (pixel.y / static_cast<float>(s.screenHeight()) - rect.y) / rect.height;
    const Vector3 local{(vx - 0.5f) * 2.0f * size * aspect(), (vy - 0.5f) * 2.0f * size, 0.0f};
    return transform().position() + transform().rotation() * local;
}

// The reverse of ScreenToWorldPoint. Distance along the camera's view axis is dropped, as the
// projection is orthographic.
Vector2 UiCamera::WorldToScreenPoint(Vector3 world) const
{
    const UiSystem& s = SystemOf(*this);
    const float size = orthographicSize();
    const ViewRect rect = EffectiveRect();
    const Vector3 c = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    const float vx = 0.5f + c.x / (2.0f * size * aspect());
    const float vy = 0.5f + c.y / (2.0f * size);
    return {(rect.x + vx * rect.width) * static_cast<float>(s.screenWidth()),
            (rect.y + vy * rect.height) * static_cast<float>(s.screenHeight())};
}

void UiCamera::OnEnable()
{
    SystemOf(*this).AddCamera(*this);
}

void UiCamera::OnDisable()
{
    // Uses the stored pointer instead of looking the system up, and does nothing when it is null.
    if (system)
        system->RemoveCamera(*this);
}
} // namespace zev::ui

// Must precede the registration below, which needs this codec for eventType.
ZEV_UI_ENUM_NAMES(zev::ui::EventType, "UI2D", "World3D")

namespace zev::ui
{
// Writing goes through SetScale so that the transform changes along with the stored value.
ZEV_REGISTER_TYPE_AS(Root, "ui.Root")
    .Property(
        "scale", [](const Root& r) { return Variant(r.scale()); },
        [](Root& r, const Variant& v) { r.SetScale(v.AsFloat(1)); });
// Reading orthographicSize gives the size in force, which may come from the engine camera or the
// screen, not just the stored one.
ZEV_REGISTER_TYPE_AS(UiCamera, "ui.UiCamera")
    .Property("depth", &UiCamera::depth)
    .Property("cullingMask", &UiCamera::cullingMask)
    .Property(
        "orthographicSize", [](const UiCamera& c) { return Variant(c.orthographicSize()); },
        [](UiCamera& c, const Variant& v) { c.SetOrthographicSize(v.AsFloat(0)); })
    .Property("eventMask", &UiCamera::eventMask)
    .Property("eventType", &UiCamera::eventType)
    .Property(
        "rect",
        [](const UiCamera& c) {
            return Variant(VariantList{c.rect.x, c.rect.y, c.rect.width, c.rect.height});
        },
        [](UiCamera& c, const Variant& v)
        {
            // A list of another length leaves the viewport as it was.
            const auto& l = v.AsList();
            if (l.size() == 4)
                c.rect = {l[0].AsFloat(), l[1].AsFloat(), l[2].AsFloat(), l[3].AsFloat()};
        });
} // namespace zev::ui
