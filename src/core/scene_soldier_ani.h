#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/component.h"

#include <string>

namespace zev
{
/// One decorative model of a scene and the clips it idles and cheers with; set on the scene's template.
class SceneSoldierAniRec final
{
public:
    std::string modName; ///< the model object's name under "xiaobing" or "jiangling"
    std::string idleAniName;
    std::string winAniName;
    float minIdleSec = 0; ///< bounds of the idle time between two victory clips, in seconds
    float maxIdleSec = 0;
};

/// On a scene: hands the scene and its records to CoreDelegate::playSceneSoldierAni each time it is enabled.
/// Template property "ssList": a list of [modName, idleAniName, winAniName, minIdleSec, maxIdleSec].
class SceneSoldierAni final : public Behaviour
{
public:
    List<Ref<SceneSoldierAniRec>> ssList = List<Ref<SceneSoldierAniRec>>::New();

    void OnEnable() override;
};
} // namespace zev
