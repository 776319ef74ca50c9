#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/carnival/second_activity_list.h"

namespace zev
{
struct SecondActivity;
struct SecondSingleActivity;
namespace ui
{
class Label;
}

/// The ranking panels: the server's ranking rows, the player's figure and rank, other players' details.
/// Objects 0 the list, 1 the not-ranked mark; labels 0 the figure, 1 the rank.
template <class D> class JiaNianHuaRanking : public JiaNianHuaUIBase
{
public:
    Handle<secondActivityList> itemList;
    Handle<ui::Label> figure, myRank;
    Handle<GameObject> unRank;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<SecondActivity>& data);
    void Awake() override;
    void LoadValue() override;
    void BindRank();
    void OnDetailZevClick(const Ref<SecondSingleActivity>& val);

private:
    void OpenDetail(const Ref<SecondSingleActivity>& val);
};
} // namespace zev
