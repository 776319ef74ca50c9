#pragma once

// Small helpers the challenge windows share: template entries by index, guarded shows and texts.

#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "modes/ensure_component.h"
#include "modes/mode_reads.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev::challenge
{
using kit::Facade;
using modekit::Ensure;
using modekit::PlayerLevel;

inline void Play(const Handle<UI3DFX>& fx)
{
    if (UI3DFX* f = fx.Get())
        f->Play();
}

/// The effect under a marker object, when it carries one.
inline void PlayChildFx(const Handle<GameObject>& marker)
{
    if (GameObject* o = marker.Get())
        if (auto* fx = o->GetComponentInChildren<UI3DFX>(true))
            fx->Play();
}

/// The general ids of a payload element (a list of texts).
inline List<Text> TextsOf(const Variant& value)
{
    auto out = List<Text>::New();
    if (value.kind() == Variant::Kind::List)
        for (const Variant& v : value.AsList())
            out.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
    return out;
}

inline VariantList VariantsOf(const List<Text>& texts)
{
    VariantList out;
    if (texts)
        for (const Text& t : *texts)
            out.emplace_back(t.str());
    return out;
}

/// The boss of the player's battle formation, which every boss fight takes along.
inline Text BattleBossId()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevFormation> formation = facade ? BattleFormation(*facade) : nullptr;
    return formation ? formation->bossID : Text("");
}
} // namespace zev::challenge
