#include "city/kit/window_kit.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"

namespace zev::kit
{
ZevHttpWrapper* Facade()
{
    return ZevHttpWrapper::instance();
}

std::string Loc(std::string_view key)
{
    return CityLoc(std::string(key).c_str()).str();
}

std::string LocFormat(std::string_view key, const FormatArg& arg)
{
    return CityLocFormat(std::string(key).c_str(), arg).str();
}

void Toast(std::string_view key)
{
    CityToast(CityLoc(std::string(key).c_str()));
}

void ToastText(const Text& text)
{
    CityToast(text);
}

std::string StatusKey(std::string_view name, int32_t status)
{
    return std::string(name) + "_" + std::to_string(status);
}

void ToastStatus(std::string_view name, int32_t status)
{
    Toast(StatusKey(name, status));
}
} // namespace zev::kit
