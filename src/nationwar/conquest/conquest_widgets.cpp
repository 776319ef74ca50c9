/*
 * Small lookups and text helpers behind the conquest rows and markers. Table cells are fetched by
 * text key and joined through localized formats, while click wrappers are handed out as handles. A
 * missing component, record or facade becomes an empty handle, an empty text or 0, so callers need
 * no checks of their own.
 */
#include "nationwar/conquest/conquest_widgets.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/base/ascii.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <charconv>
#include <string>
#include <system_error>

namespace zev::conquest_widgets
{
// Parsing ignores the locale and skips no leading space: "-0.5" gives -0.5, while " 1.5" and "+1"
// give none, as does a value out of float range.
std::optional<float> Decimal(const Text& cell)
{
    const std::string& s = cell.str();
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc())
        return std::nullopt;
    return value;
}

// Clears the caller's own handles. A second call finds no object to destroy but still recycles the
// views.
void RecycleMapCamera(Handle<GameObject>& cameraObject, Handle<Camera>& camera)
{
    if (GameObject* object = cameraObject.Get())
        object->world().Destroy(*object);
    cameraObject = nullptr;
    camera = nullptr;
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

// A null id begins with nothing, not even an empty prefix.
bool Begins(const Text& id, std::string_view prefix)
{
    return !id.IsNull() && id.str().starts_with(prefix);
}

// The number becomes its decimal text, so row 12 is looked up as "12".
Text Cell(const char* table, int32_t row, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(table), Text(std::to_string(row)), Text(column));
}

Text Cell(const char* table, const std::string& row, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text(table), Text(row), Text(column));
}

std::string Fill(const Text& format, const FormatArg& arg)
{
    return Format(format, {arg});
}

// Both parts come from the same row: titleName fills {0} and des fills {1}, so the localized
// format decides their order.
std::string TitleWithTier(int32_t titleLevel)
{
    return Format(kit::Loc("conquer_titleWithTier"),
                  {FormatArg(Cell("ConquerPve_wuJiang", titleLevel, "titleName")),
                   FormatArg(Cell("ConquerPve_wuJiang", titleLevel, "des"))});
}

std::string Trimmed(const std::string& s)
{
    return std::string(AsciiTrimmed(s));
}

int32_t MaxTitle()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->zlzyWuJiangMaxTitle : 0;
}

Handle<OnClickWrapper> OwnClick(GameObject& o)
{
    OnClickWrapper* w = o.GetComponent<OnClickWrapper>();
    return w ? Handle<OnClickWrapper>(*w) : Handle<OnClickWrapper>();
}

// An empty click list gives an empty handle instead of an out-of-range read.
Handle<OnClickWrapper> FirstClick(GameObject& o)
{
    const auto* clicks = o.GetComponent<OnClickContainer>();
    return clicks && !clicks->onClickWrappers.empty() ? clicks->onClickWrappers[0] : Handle<OnClickWrapper>();
}

// Drops only the callback; the handle stays valid, so Bind can attach a new one later.
void Unbind(Handle<OnClickWrapper>& wrapper)
{
    if (OnClickWrapper* w = wrapper.Get())
        w->onClick = nullptr;
}

// The fallback is an empty text, not a null one.
Text NameOf(const Ref<ZevWujiangTeamInfo>& record)
{
    return record && record->wuJiangTeamAttribute ? record->wuJiangTeamAttribute->name : Text("");
}

// A result of 0 can also be a stored titleSid of 0, so it does not prove that the record has no
// general.
int32_t TitleOf(const Ref<ZevWujiangTeamInfo>& record)
{
    return record && record->wuJiangTeamAttribute ? record->wuJiangTeamAttribute->titleSid : 0;
}
} // namespace zev::conquest_widgets
