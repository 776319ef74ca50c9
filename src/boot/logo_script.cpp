/*
 * Fits the logo screen to the device in Awake, then lets Update count frames until it requests the
 * game scene.
 */
#include "boot/logo_script.h"

#include "engine/base/vector.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/screen.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/type_registry.h"

#include <algorithm>

namespace zev
{
void LogoScript::Awake()
{
    if (GameObject* object = slider.Get())
        object->SetActive(false);
    if (GameObject* object = alert.Get())
        object->SetActive(false);
    xscale = static_cast<float>(Screen::width()) / DesignWidth;
    yscale = static_cast<float>(Screen::height()) / DesignHeight;
    // At 1280 x 720 the factors are 1.333 and 1.125. The smaller one keeps the whole design
    // visible.
    scale = std::min(xscale, yscale);
    transform().SetLocalScale(Vector3(scale, scale, scale));
    if (GameObject* picture = background.Get())
    {
        // The picture already inherits scale, so only the rest is applied: 1.333 / 1.125 = 1.185.
        const float cover = std::max(xscale, yscale) / scale;
        picture->transform().SetLocalScale(Vector3(cover, cover, 1));
    }
}

void LogoScript::Update()
{
    ++count;
    if (count < 2 || isLoadScene)
        return;
    // Set before the request, so later frames return early if this object outlives the load.
    isLoadScene = true;
    if (Engine* engine = Engine::Current())
        engine->scenes().LoadScene(GameScene);
}

ZEV_REGISTER_TYPE(LogoScript)
    .Property("DesignWidth", &LogoScript::DesignWidth)
    .Property("DesignHeight", &LogoScript::DesignHeight)
    .Property("background", &LogoScript::background)
    .Property("slider", &LogoScript::slider)
    .Property("alert", &LogoScript::alert);
} // namespace zev
