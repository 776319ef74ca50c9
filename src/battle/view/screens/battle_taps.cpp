/*
 * Turns a pointer held over the battle into a command for the level. Each run of the input hook
 * empties the current field's command list, then casts a ray from the battle camera and adds one
 * TapGeneral with the soldier's id if a living unit is hit. The hook ranks after the UI's events
 * because both read the same devices.
 */
#include "battle/view/screens/battle_taps.h"

#include "battle/stage/battle_camera.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "core/layer_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/key_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace zev
{
namespace
{
// After the UI's own dispatch, which reads the same devices.
constexpr int32_t TapRank = HookRank::UiEvents + 100;

// Null when no button is held, no battle camera exists, the ray meets nothing on the body layer,
// or the unit it meets is not alive.
Soldier* UnitUnderFinger()
{
    if (!Input::GetMouseButton(0))
        return nullptr;
    BattleCamera* cam = BattleCamera::instance();
    Camera* view = cam ? cam->engineCamera() : nullptr;
    if (!view)
        return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(view->ScreenPointToRay(Input::mousePosition()), hit, Physics::Infinity,
                          1 << LayerManager::Body()))
        return nullptr;
    Soldier* s = hit.collider->gameObject().GetComponent<Soldier>();
    return Soldier::Alive(s) ? s : nullptr;
}
} // namespace

void ReadBattleTaps(Engine& engine)
{
    engine.AddFrameHook(Phase::Input, TapRank,
                        []
                        {
                            BattleField* field = BattleField::Current();
                            if (!field)
                                return;
                            field->commands.clear(); // a frame's taps are that frame's
                            if (Soldier* tapped = UnitUnderFinger())
                                field->commands.emplace_back(TapGeneral{tapped->soldierId});
                        },
                        []
                        {
                            // Without a held finger nothing is tapped, and there are no taps to clear.
                            const BattleField* field = BattleField::Current();
                            // Commands from the last frame keep this false after the finger lifts,
                            // so they still get cleared.
                            return !field || (field->commands.empty() && !Input::GetMouseButton(0));
                        });
}
} // namespace zev
