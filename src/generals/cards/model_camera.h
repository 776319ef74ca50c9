#pragma once

namespace zev
{
class Camera;
class GameObject;
class World;

/// The perspective camera that shows a window's general model over the window: a new object `name` drawing the
/// body, weapon and default layers above the main camera (depth 2, depth-only clear, near plane 0.01). The caller
/// sets its view (field of view, far plane, place).
Camera& CreateModelCamera(World& world, const char* name);

/// Lets taps on the default layer through `camera` reach the models it shows.
void TakeModelTaps(Camera& camera);
} // namespace zev
