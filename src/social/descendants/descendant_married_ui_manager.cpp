/*
 * Shows a married child beside the spouse. The first Show call sets up the widgets and panel
 * depth; each call then passes the descendant to KeepShown, draws the spouse in BindValue and
 * finishes with ShowChildTexture.
 */
#include "social/descendants/descendant_married_ui_manager.h"

#include "engine/type_registry.h"
#include "gamedata/tables/descendant_tables.h"
#include "protocol/messages/social_records.h"

#include <utility>

namespace zev
{
void DescendantMarriedUIManager::InitUI()
{
    DescendantStageManager::InitUI();
    // Indices 2 and 3 are the spouse's head and body; with a shorter list the handle keeps its
    // earlier value.
    if (textures.size() > 2)
        partnerHead = textures[2];
    if (textures.size() > 3)
        partnerBody = textures[3];
}

void DescendantMarriedUIManager::SetPanelDepth()
{
    DescendantStageManager::SetPanelDepth();
}

void DescendantMarriedUIManager::Show(const Ref<Descendant>& d, ChangeStage change, CloseAction, bool needShow,
                                      UpdateDescendant)
{
    if (!isInitUI)
    {
        InitUI();
        SetPanelDepth();
        isInitUI = true;
    }
    KeepShown(d, std::move(change), nullptr, needShow);
    BindValue();
    ShowChildTexture();
}

void DescendantMarriedUIManager::BindValue()
{
    if (!descendant)
        return;
    const Text key = descendant->GetImagePartnerKey();
    if (!descendant->partner || !DescendantFigureAt(key))
    {
        // Drawn with empty texture names, so a spouse shown before does not stay visible.
        DrawFigure(key, Text(""), Text(""), partnerHead, partnerBody);
        return;
    }
    DrawFigure(key, GetHeadTexture(*descendant, true), GetBodyTexture(*descendant, true), partnerHead, partnerBody);
}

ZEV_REGISTER_TYPE(DescendantMarriedUIManager).Base<DescendantStageManager>();
} // namespace zev
