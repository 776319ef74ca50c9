#include "city/inventory/horse_talent_custom_window.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/horses.h"
#include "ui/template_containers.h"

#include <array>

namespace zev
{
void HorseTalentCustomWindow::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>(); labels && !labels->labels.empty())
        nameLabel = labels->labels[0];
    if (auto* objects = object.GetComponent<ObjectListContainer>(); objects && !objects->pars.empty())
        receivedMark = objects->pars[0];
}

void HorseTalentCustomWindow::ZevBindValue(const Ref<ZevHorseTalentCustom>& value, bool received)
{
    horse = value;
    isReceived = received;
    if (GameObject* mark = receivedMark.Get())
        mark->SetActive(received);
    ui::Label* label = nameLabel.Get();
    if (!label)
        return;
    if (!value || value->horseName.IsNullOrEmpty())
    {
        label->SetText("");
        return;
    }
    const std::array<Text, 1> columns{Text("horseChName")};
    List<Text> row;
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        row = table->GetRow(value->horseName, columns);
    const bool named = row.Count() > 0 && !row[0].IsNullOrEmpty();
    label->SetText(named ? row[0].str() : value->horseName.str());
}

ZEV_REGISTER_TYPE(HorseTalentCustomWindow);
} // namespace zev
