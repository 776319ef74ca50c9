#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>

namespace zev
{
class UI3DFX;
struct ZevHorseTalentInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A talent cell of the custom horse panel: the talent drawn as on the horse screens, or what an open slot
/// will bring (its opening text for id -1, else the level it rolls at).
class HorseTalentCustomItem final : public Behaviour
{
public:
    Handle<ui::Sprite> icon, frame, lockSprite;
    Handle<ui::Label> nameLabel, attributeLabel, talentLevel, notGetDes, desName, desAttribute, desTalentLevel;
    Handle<GameObject> openObj, notGetObj, recommendObj;
    Handle<UI3DFX> refreshFx;

    void Awake() override;
    /// The talent of slot pos (null: an empty slot); playFx plays the arrival effect of a filled one.
    void ZevBindValue(int32_t pos, const Ref<ZevHorseTalentInfo>& talent, bool playFx);
};
} // namespace zev
