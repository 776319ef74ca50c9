#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
/// One answer button of a conquest question: reports its answer number when clicked.
class ZevLookForAnswerItem final : public Behaviour
{
public:
    Handle<ui::Label> answer;
    Handle<OnClickWrapper> onClickWrapper;
    int32_t Id = 0;
    std::function<void(int32_t)> answerBack;

    void Awake() override;
    void ZevBindValue(int32_t answerID, const Text& val, std::function<void(int32_t)> back);
    void OnClickBack(Handle<GameObject> sender);

private:
    void BindWidgets();
    bool widgetsBound = false;
};
} // namespace zev
