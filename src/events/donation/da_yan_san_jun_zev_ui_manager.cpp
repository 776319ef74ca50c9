/*
 * Fits the shared donation window to this event by forwarding its requests through the traits and
 * by replacing the stage picture. ShowStage uses one stage number to pick both the texture and the
 * effect's position.
 */
#include "events/donation/da_yan_san_jun_zev_ui_manager.h"

#include "api/events/carnival_windows_api.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "events/donation/donation_window_impl.h"
#include "ui/items/texture_loader.h"

#include <utility>

namespace zev
{
void DaYanSanJunTraits::Donate(ZevHttpWrapper& facade, std::function<void(const Ref<BuildResp>&)> onReply)
{
    ZevAllOfTheArmedForcesDonate(facade, std::move(onReply));
}

void DaYanSanJunTraits::Claim(ZevHttpWrapper& facade, Ref<ClaimReq> request,
                              std::function<void(const Ref<ClaimResp>&)> onReply)
{
    ZevAllOfTheArmedForcesActivityReward(facade, std::move(request), std::move(onReply));
}

void DaYanSanJunTraits::SetHint(ZevHttpWrapper& facade, Ref<Info> hint)
{
    facade.SetDaYanSanJunHint(std::move(hint));
}

// Emits the shared window's members here, where the impl header is included.
template class DonationWindow<DaYanSanJunTraits>;

void DaYanSanJunZevUIManager::ZevInitOther()
{
    DonationWindow::ZevInitOther();
    // With no container or an empty list the handle stays unset, and ShowStage then skips the
    // picture.
    if (const auto* textures = gameObject().GetComponent<UITextureContainer>(); textures && !textures->textures.empty())
        shipTexture = textures->textures[0];
}

std::vector<std::string> DaYanSanJunZevUIManager::StageAssets() const
{
    return {};
}

// Gives an empty string when the current stage has no name in the list.
std::string DaYanSanJunZevUIManager::TextureName() const
{
    const size_t stage = Stage();
    return stage < foodTextureNames.size() ? foodTextureNames[stage] : std::string();
}

void DaYanSanJunZevUIManager::ShowStage(size_t stage)
{
    // A stage without a picture changes nothing, so the old picture and the effect's position both
    // stay.
    if (stage >= foodTextureNames.size())
        return;
    if (ui::TextureWidget* picture = shipTexture.Get())
    {
        GameObject& object = picture->gameObject();
        auto* loader = object.GetComponent<TextureLoader>();
        // Reuses the loader from an earlier stage instead of adding another to the same object.
        if (!loader)
            loader = &object.AddComponent<TextureLoader>();
        // The resize waits for the loader's callback, since the size to match is that of the new
        // picture.
        loader->reload(Text(foodTextureNames[stage]),
                       [](ui::TextureWidget* shown)
                       {
                           if (shown)
                               shown->MakePixelPerfect();
                       });
    }
    // Checked against its own list, as the names can change in length while the positions are
    // fixed at four. Stage 2 moves the effect to (23, 0, 0).
    if (UI3DFX* effect = snowFx.Get(); effect && stage < FxPositions.size())
        effect->gameObject().transform().SetLocalPosition(FxPositions[stage]);
}

// Handlers are registered under string names, so renaming a method does not rename its entry.
ZEV_REGISTER_TYPE(DaYanSanJunZevUIManager)
    .Base<UIManager>()
    .Handler("OnBulidSonwmanZevClick", &DaYanSanJunZevUIManager::OnBulidSonwmanZevClick)
    .Handler("OnShowRewardZevClick", &DaYanSanJunZevUIManager::OnShowRewardZevClick)
    .Handler("OnCloseDetailBtnZevClick", &DaYanSanJunZevUIManager::OnCloseDetailBtnZevClick)
    .Handler("OnRankBtnZevClick", &DaYanSanJunZevUIManager::OnRankBtnZevClick)
    .Handler("OnRuleBtnZevClick", &DaYanSanJunZevUIManager::OnRuleBtnZevClick)
    .Handler("OnCloseBtnZevClick", &DaYanSanJunZevUIManager::OnCloseBtnZevClick);
} // namespace zev
