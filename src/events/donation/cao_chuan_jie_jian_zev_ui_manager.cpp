/*
 * Fits the shared donation window to this event: the traits forward hint, donation and claim to
 * the facade and its request functions, and the window class replaces the stage picture. Opening
 * the window takes the record, then LoadValue refreshes the widgets and ShowStage loads the
 * picture.
 */
#include "events/donation/cao_chuan_jie_jian_zev_ui_manager.h"

#include "api/events/carnival_windows_api.h"
#include "engine/type_registry.h"
#include "events/donation/donation_window_impl.h"
#include "ui/items/texture_loader.h"

#include <utility>

namespace zev
{
void CaoChuanJieJianTraits::SetHint(ZevHttpWrapper& facade, Ref<Info> hint)
{
    facade.SetCaoChuanJieJianHint(std::move(hint));
}

void CaoChuanJieJianTraits::Donate(ZevHttpWrapper& facade, std::function<void(const Ref<BuildResp>&)> onReply)
{
    ZevArrowByGrasShipDonate(facade, std::move(onReply));
}

void CaoChuanJieJianTraits::Claim(ZevHttpWrapper& facade, Ref<ClaimReq> request,
                                  std::function<void(const Ref<ClaimResp>&)> onReply)
{
    ZevArrowByGrasShipActivityReward(facade, std::move(request), std::move(onReply));
}

// Emits the template's members in this unit, where the impl header is included, so that other
// units can link to them.
template class DonationWindow<CaoChuanJieJianTraits>;

void CaoChuanJieJianZevUIManager::ZevInitOther()
{
    // The base binds its own widgets; the boat texture is this window's addition.
    DonationWindow::ZevInitOther();
    if (const auto* textures = gameObject().GetComponent<UITextureContainer>())
        shipTexture = At(textures->textures, 0);
}

void CaoChuanJieJianZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Must be filled before LoadValue, because ShipTextureName returns an empty name while the
    // list is empty.
    shipTextureNames = {"ui_ccjj_caochuan01", "ui_ccjj_caochuan02", "ui_ccjj_caochuan03", "ui_ccjj_caochuan04"};
    if (pars.Count() > 0)
        info = pars[0].AsShared<CaoChuanJieJianInitResp>();
    // An empty record stands in when none was passed or held, so LoadValue has one to read.
    if (!info)
        info = MakeRef<CaoChuanJieJianInitResp>();
    LoadValue();
    if (onFinished)
        onFinished();
    if (UI3DFX* effect = snowFx.Get())
        effect->Play();
}

// Derives the name from the record on each call. With boxes at 1000, 3000, 6000 and 10000, a total
// of 4500 gives the third name.
std::string CaoChuanJieJianZevUIManager::ShipTextureName() const
{
    if (!info || shipTextureNames.empty())
        return {};
    const std::vector<donation::Threshold> boxes = donation::detail::Thresholds(*info);
    const int32_t idx = donation::StageIndex(boxes, info->curCount);
    return shipTextureNames[donation::PictureIndex(idx, shipTextureNames.size())];
}

std::vector<std::string> CaoChuanJieJianZevUIManager::StageAssets() const
{
    return {};
}

// Ignores the stage argument and lets ShipTextureName work the picture out from the record.
void CaoChuanJieJianZevUIManager::ShowStage(size_t)
{
    if (ui::TextureWidget* picture = shipTexture.Get())
    {
        GameObject& object = picture->gameObject();
        auto* loader = object.GetComponent<TextureLoader>();
        // The loader is added on first use and reused afterwards, so repeated refreshes do not
        // pile up components.
        if (!loader)
            loader = &object.AddComponent<TextureLoader>();
        loader->reload(Text(ShipTextureName()), nullptr);
    }
}

ZEV_REGISTER_TYPE(CaoChuanJieJianZevUIManager)
    .Base<UIManager>()
    .Handler("OnBulidSonwmanZevClick", &CaoChuanJieJianZevUIManager::OnBulidSonwmanZevClick)
    .Handler("OnShowRewardZevClick", &CaoChuanJieJianZevUIManager::OnShowRewardZevClick)
    .Handler("OnCloseDetailBtnZevClick", &CaoChuanJieJianZevUIManager::OnCloseDetailBtnZevClick)
    .Handler("OnRankBtnZevClick", &CaoChuanJieJianZevUIManager::OnRankBtnZevClick)
    .Handler("OnRuleBtnZevClick", &CaoChuanJieJianZevUIManager::OnRuleBtnZevClick)
    .Handler("OnCloseBtnZevClick", &CaoChuanJieJianZevUIManager::OnCloseBtnZevClick);
} // namespace zev
