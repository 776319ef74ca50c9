/*
 * Lets the player edit the melee declaration and passes the accepted text back to the window's
 * opener. Showing the window makes a private copy of the melee state and fills the input from it.
 * Confirming checks the length, filters the text and sends it; the reply's declaration goes into
 * the copy, the window closes, and the opener's action then receives the copy. Closing by the
 * button or the shade skips that action.
 */
#include "modes/pvp/melee/meleedec_zev_ui_manager.h"

#include "api/modes/melee_pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/utf16.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "gamedata/tables/zev_word_filter.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/melee_pvp.h"
#include "ui/zev_loading.h"

namespace zev
{
namespace
{
} // namespace

void MeleedecZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    const GameObject& root = gameObject();
    decInput = zev::At(root, &UIInputContainer::inputs, 0);
    countLabel = pvp::LabelAt(root, 0);
    if (ui::Input* input = decInput.Get())
        input->onChange.Add(Delegate<void(ui::Input*)>(*this, &MeleedecZevUIManager::OnInputChange));
}

void MeleedecZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &MeleedecZevUIManager::OnCloseZevClick);
}

// Counts UTF-16 units, the same measure the confirmation uses, so 12 plain letters give "12/30"
// and a character outside the basic plane counts as two.
std::string MeleedecZevUIManager::CountText(const std::string& declaration)
{
    return std::to_string(Utf16Length(declaration)) + "/" + std::to_string(CountShown);
}

void MeleedecZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    SetText(countLabel, "0/" + std::to_string(CountShown));
    const size_t count = pars.IsNull() ? 0 : pars.Count();
    // A new object is filled from the given state, so setting the declaration later does not touch
    // the opener's own. Without a given state the window works on an empty one.
    meleePvpInfo = MakeRef<ZevMeleePvpInfo>();
    if (count > 0)
        if (auto given = pars[0].AsShared<ZevMeleePvpInfo>())
            meleePvpInfo->CopyFrom(given);
    // Cleared first, so that showing the window again without an action does not call the earlier
    // one.
    doUpdate = nullptr;
    if (count > 1)
        if (auto action = pars[1].AsShared<UpdateAction>())
            doUpdate = *action;
    if (ui::Input* input = decInput.Get())
    {
        const std::string& declaration = meleePvpInfo->declaration.str();
        // The fallback text is set as the input's real value, so confirming it unchanged sends it
        // like typed text.
        input->SetValue(declaration.empty() ? kit::Loc("declaration_meleeCondition") : declaration);
    }
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
}

void MeleedecZevUIManager::OnInputChange(ui::Input* input)
{
    if (input)
        SetText(countLabel, CountText(input->value()));
}

void MeleedecZevUIManager::OnSureBtnZevClick(const Variant&)
{
    const ui::Input* input = decInput.Get();
    const std::string text = input ? input->value() : std::string();
    const size_t length = Utf16Length(text);
    // Both bounds are inclusive: 8 and 60 units pass, 7 and 61 bring the warning and leave the
    // window open. The length is measured before the filter runs.
    if (length < MinLength || length > MaxLength)
    {
        ZevShowWarning(kit::Loc("tip"), kit::Loc(length < MinLength ? "MeleePvp_decMin" : "MeleePvp_decMax"),
                       kit::Loc("sure"), nullptr, false);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevMeleePVPDeclaration(*facade, ZevWordFilter::FilterInvalid(Text(text)),
                           WhileAlive(*this,
                                      [this](const Ref<ZevMeleePVPDeclarationResp>& reply)
                                      {
                                          if (!reply)
                                              return;
                                          // Takes the text from the reply, not from the input,
                                          // since the filter may have altered what was typed.
                                          meleePvpInfo->declaration = reply->declaration;
                                          // Local copies go into the closing callback, so it does
                                          // not depend on this window's members once the window
                                          // has closed.
                                          Ref<ZevMeleePvpInfo> edited = meleePvpInfo;
                                          UpdateAction update = doUpdate;
                                          ZevReturnBack(Handle<GameObject>(gameObject()),
                                                        [edited, update]
                                                        {
                                                            if (update)
                                                                update(edited);
                                                        });
                                      }),
                           nullptr);
}

void MeleedecZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The two button handlers are registered by name; `OnInputChange` is absent because `ZevInitOther`
// attaches it directly.
ZEV_REGISTER_TYPE(MeleedecZevUIManager)
    .Base<UIManager>()
    .Handler("OnSureBtnZevClick", &MeleedecZevUIManager::OnSureBtnZevClick)
    .Handler("OnCloseZevClick", &MeleedecZevUIManager::OnCloseZevClick);
} // namespace zev
