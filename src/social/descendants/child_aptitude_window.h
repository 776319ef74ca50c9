#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
struct Descendant;
/// The aptitude popup on the asset "ChildAptitudeWindow".
class ChildAptitudeWindow final : public Behaviour
{
public:
    Handle<ui::Label> title, quality, childName, leaderValue, forceVale, IQValue, politicalVale, playerName, motherName;
    Handle<ui::Panel> detailPanel;
    Handle<ui::Sprite> childIcon, childFrame;

    void Awake() override;
    /// Shows the popup under `parent`, reusing `viewObj`, else making it; `onFinished` gets a new popup.
    static void ShowChildItemView(const Handle<GameObject>& parent, const Handle<GameObject>& viewObj,
                                  const Ref<Descendant>& child, bool isPartner, bool isPress,
                                  std::function<void(Handle<GameObject>)> onFinished);
    void Show(const Ref<Descendant>& child, bool isPartner, bool isPress);
};
} // namespace zev
