#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct InitSwornResp;
struct Preference;
struct ZevWuJiang;
class SwornHeadItem final : public Behaviour
{
public:
    Handle<ui::Label> zi, country, level, nameLab, politicsVal, forceVal, brainsVal, commanderVal, likeItemLab,
        likeTypeLab, hateTypeLab, biography;
    Handle<ui::Sprite> head, frame;
    Handle<GameObject> starRoot;

    void Awake() override;
    void BindValue(const Ref<InitSwornResp>& resp);
    void UpdatePerfer(const Ref<ZevWuJiang>& detail);
    /// The country's name in its colour ("0" to "3"); another code keeps the markup with an empty colour.
    [[nodiscard]] static Text GetCountry(const Text& str);
    /// Each preference's text followed by one blank: a revealed gift's name, a revealed type's name, or the
    /// unknown text.
    [[nodiscard]] static Text PreferText(const List<Ref<Preference>>& items);
    static void GetPreferInfo(const List<Ref<Preference>>& items, const Handle<ui::Label>& lab);
};
} // namespace zev
