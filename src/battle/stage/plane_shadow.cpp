/*
 * Keeps a flat quad on the ground beneath a model's spine node. Decorate adds the component once
 * and Bind makes the quad and picks the node to follow; from then on Update moves the quad, and
 * UpdateIdle works out whether that move would change anything. Both read the same two handles,
 * shadow and pivot, and do nothing for the quad while either is empty.
 */
#include "battle/stage/plane_shadow.h"

#include "battle/stage/stage_assets.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/base/same_bits.h"
#include "engine/game_object.h"
#include "engine/template.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <memory>
#include <string>

namespace zev
{
using LocalUtils::Utils;

namespace
{
// The blob: a unit quad lying on the ground, drawn after the ground.
constexpr const char* ShadowTemplate = R"({"name":"ShadowPlane","euler":[90,0,0],"scale":[1.2,1.2,1],
    "components":[{"type":"Renderer"}]})";

// Parsed on the first call and kept in a static. A failed parse is kept too, as null, so the error
// is logged once and later calls get null without another try.
std::shared_ptr<const Template> ShadowPlane()
{
    static const std::shared_ptr<const Template> parsed = []
    {
        auto read = Template::FromJson(ShadowTemplate, PlaneShadow::ShadowResource);
        if (!read)
        {
            LogError(read.error().message);
            return std::shared_ptr<const Template>();
        }
        return read.value();
    }();
    return parsed;
}

bool EndsWithSpine1(const std::string& name)
{
    // The size test has to come first: the sizes are unsigned, so for a shorter name the
    // subtraction would wrap round. "Bip Spine1" has 10 characters and the suffix 6, so the
    // comparison starts at 4 and matches.
    constexpr std::string_view suffix = "Spine1";
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

PlaneShadow& PlaneShadow::Decorate(GameObject& model, float height)
{
    if (auto* existing = model.GetComponent<PlaneShadow>())
        return *existing;
    PlaneShadow& shadow = DecorateBehaviour::Decorate<PlaneShadow>(model);
    shadow.Bind(model);
    // Bind does not read the height; the first Update does, so setting it afterwards is early
    // enough.
    shadow.height = height;
    return shadow;
}

void PlaneShadow::Bind(GameObject& model)
{
    const auto tpl = ShadowPlane();
    // Without a template the handles stay empty, and Update and UpdateIdle then find nothing to
    // move.
    if (!tpl)
        return;
    GameObject& made = model.world().Instantiate(*tpl);
    shadow = Handle<GameObject>(made);
    owner = Handle<GameObject>(model);
    // The model loses whatever rotation it had before the quad is put under it: one turned 30
    // degrees comes out unturned.
    model.transform().SetRotation(Quaternion::identity());
    Utils::MakeParent(shadow, owner, true);
    Transform* spine = Utils::Find(Handle<Transform>(model.transform()), &EndsWithSpine1);
    if (!spine)
    {
        LogWarning("PlaneShadow: " + model.name + " has no node ending in Spine1; the shadow follows its root");
        spine = &model.transform();
    }
    pivot = Handle<Transform>(*spine);
}

void PlaneShadow::Hide()
{
    if (hide)
        return;
    hide = true;
    Utils::SetActive(shadow, false);
}

void PlaneShadow::Show()
{
    if (!hide)
        return;
    hide = false;
    Utils::SetActive(shadow, true);
}

void PlaneShadow::Update()
{
    if (!StageAssets::ActorShadow())
    {
        Hide();
        return;
    }
    GameObject* plane = shadow.Get();
    const Transform* follow = pivot.Get();
    if (!plane || !follow)
        return;
    // The spine's stamp holds while neither it nor any node above it (the shadow's parent among them) moved: the
    // place worked out last time would come out the same to the bit.
    Transform& own = plane->transform();
    const Transform* parent = own.parent();
    const uint32_t followStamp = follow->WorldStamp();
    // A stamp means something only for the node it was read from, so the pivot's identity and the
    // parent are compared along with the stamps. The quad's own local position is compared as
    // well, because moving the quad directly changes neither stamp.
    if (placed && followStamp == placedFollowStamp && pivot.Identity() == placedFollow && parent == placedParent &&
        (parent ? parent->WorldStamp() : 0) == placedParentStamp && height == placedHeight &&
        SameBits(own.localPosition(), placedLocal))
        return;
    const Vector3 at = follow->position();
    // Only x and z come from the spine: at (3, 1, 4) with height 0.03 the quad goes to (3, 0.03,
    // 4).
    own.SetPosition({at.x, height, at.z});
    placed = true;
    placedFollow = pivot.Identity();
    placedFollowStamp = followStamp;
    placedParent = parent;
    placedParentStamp = parent ? parent->WorldStamp() : 0;
    placedHeight = height;
    placedLocal = own.localPosition();
}

bool PlaneShadow::UpdateIdle() const
{
    // With shadows off the one thing left for Update to do is hide, so it is idle once hidden.
    if (!StageAssets::ActorShadow())
        return hide;
    const GameObject* plane = shadow.Get();
    const Transform* follow = pivot.Get();
    if (!plane || !follow)
        return true;
    const Vector3 at = follow->position();
    const Vector3 target{at.x, height, at.z};
    const Transform& own = plane->transform();
    // The target is brought into the parent's space because the position it is compared with is a
    // local one.
    const Vector3 local = own.parent() ? own.parent()->InverseTransformPoint(target) : target;
    const Vector3 now = own.localPosition();
    return SameBits(local, now);
}

void PlaneShadow::OnDestroy()
{
    // The quad is an object of its own under the model, so removing only this component would
    // leave it standing there.
    Utils::Free(ObjectHandle(shadow));
    DecorateBehaviour::OnDestroy();
}

ZEV_REGISTER_TYPE(PlaneShadow).Property("height", &PlaneShadow::height).Property("hide", &PlaneShadow::hide);
} // namespace zev
