/*
 * Connect plays a world effect and equips its object with the two unit handles and the height;
 * from then on Update re-poses the object from the units' current ground points. Ground positions
 * are 2D, so their y becomes the world z.
 */
#include "battle/stage/fx_connector.h"

#include "battle/stage/stage_unit.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"

#include <cmath>
#include <string>
#include <utility>

namespace zev
{
namespace
{
// Compared per axis, not as a distance: offsets of 0.09 on both axes still count as the same
// place.
constexpr float SamePlace = 0.1f;
}

FXConnector* FXConnector::Connect(std::string_view fxName, StageUnit* from, StageUnit* to, float height,
                                  FXManager::HaltTest haltCondition)
{
    FXManager* player = FXManager::instance();
    if (!player)
    {
        LogError("FXConnector: no FXManager, " + std::string(fxName) + " does not play");
        return nullptr;
    }
    // Without a from unit the effect starts at the world origin.
    const Vector2 ground = from ? from->Pos() : Vector2::zero();
    GameObject* fx = player->PlayWorld(fxName, {ground.x, 0, ground.y}, std::move(haltCondition), nullptr);
    if (!fx)
        return nullptr;
    FXConnector* connector = fx->GetComponent<FXConnector>();
    // An instance that already carries a connector keeps it, since a second one would move the
    // same transform; the fields below are overwritten either way.
    if (!connector)
        connector = &fx->AddComponent<FXConnector>();
    connector->height = height;
    connector->from = Handle<Component>(StageUnit::ComponentOf(from));
    connector->to = Handle<Component>(StageUnit::ComponentOf(to));
    return connector;
}

void FXConnector::Update()
{
    if (!edt.IsReady() || !StageUnit::Alive(from) || !StageUnit::Alive(to))
        return;
    const Vector2 a = StageUnit::Of(from)->Pos();
    const Vector2 b = StageUnit::Of(to)->Pos();
    // Keeps d clearly longer than zero, as a zero vector gives no direction to look in.
    if (std::fabs(a.x - b.x) < SamePlace && std::fabs(a.y - b.y) < SamePlace)
        return;
    const Vector3 d{b.x - a.x, 0, b.y - a.y};
    Transform& t = transform();
    t.SetPosition({a.x, height, a.y});
    t.SetRotation(Quaternion::LookRotation(d, Vector3::up()));
    // From (1, 2) to (4, 6), d is (3, 0, 4) and its length 5, so the scale is (3, 1, 5).
    t.SetLocalScale({3, 1, d.magnitude()});
}

ZEV_REGISTER_TYPE(FXConnector).Property("height", &FXConnector::height);
} // namespace zev
