#include "generals/recruit/limit_wujiang_showcase.h"

#include "core/anim/time_source.h"
#include "core/layer_manager.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/root.h"
#include "engine/world.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wujiang_detail_ani.h"

namespace zev::LimitShowcase
{
GameObject& CreateCamera(World& world)
{
    GameObject& object = world.CreateObject("cfwLimitWuJiangCam");
    Camera& camera = object.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 2;
    const int32_t layers[] = {LayerManager::NameToLayer("Body"), LayerManager::NameToLayer("Default"),
                              LayerManager::NameToLayer("Weapon")};
    camera.cullingMask = LayerManager::GetAllLayerMask(layers);
    camera.fieldOfView = 30;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 300;
    camera.orthographic = false;
    object.transform().SetLocalPosition(Vector3{0.7f, 0.7f, 8});
    object.transform().SetLocalRotation(Quaternion::Euler(Vector3{-2, -180, 0}));
    ui::UiCamera& input = object.AddComponent<ui::UiCamera>();
    input.eventType = ui::EventType::World3D;
    input.eventMask = static_cast<uint32_t>(LayerManager::GetLayerMask(LayerManager::NameToLayer("Default")));
    return object;
}

List<Text> Actions(const Text& wuJiangName)
{
    List<Text> actions = List<Text>::New();
    if (const Ref<IResTable> startAni = ResTableContainer::GetTable(Text("startAni")))
    {
        // Cells 4 to 6 counting the name as cell 0, which the table's row leaves out.
        const List<Text> row = startAni->GetRowAll(wuJiangName);
        for (const size_t i : {size_t{3}, size_t{4}, size_t{5}})
            if (row && i < row.Count() && !row[i].IsNullOrEmpty())
                actions.Add(row[i]);
    }
    return actions;
}

Routine DoAni(std::shared_ptr<DetailAnimator> model, List<Text> actions)
{
    if (!model || !actions || actions.Count() == 0)
        co_return;
    const auto count = static_cast<int32_t>(actions.Count());
    for (int32_t i = 0; i < count; ++i)
        model->Bind(i, ResTableFullNameWrapper::AjustActionFullName(actions[static_cast<size_t>(i)]));
    // 0 idle, 1 the second action playing once, 2 the third action; shared with the play-once callback.
    auto step = std::make_shared<int32_t>(0);
    model->Play(0, true, false);
    std::weak_ptr<DetailAnimator> weak = model;
    auto onSecondDone = [weak, step, count]
    {
        const auto m = weak.lock();
        if (!m || !m->Shown())
            return;
        if (count == 2)
        {
            *step = 0;
            m->Play(0, false, true);
        }
        else
            *step = 2;
    };
    auto firstPass = [model] { return model->Shown() && model->FirstPass(); };
    while (model->Shown())
    {
        if (*step == 0 && count > 1)
        {
            co_await WaitSeconds(3);
            co_await WaitWhile(firstPass);
            if (model->Shown() && CurrentGeneralRandom().Range(0, 2) == 0)
            {
                *step = 1;
                model->PlayOnce(1, onSecondDone);
            }
        }
        else if (*step == 2)
        {
            model->Play(2, false, true);
            co_await NextFrame();
            co_await WaitWhile(firstPass);
            *step = 0;
            model->Play(0, false, true);
        }
        else
            co_await NextFrame();
    }
}
} // namespace zev::LimitShowcase
