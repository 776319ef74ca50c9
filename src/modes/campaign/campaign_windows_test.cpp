// The stand-in windows of the campaign tests, registered as the window manager finds them by name: the
// launcher and the formation window are recording windows here.

#include "engine/type_registry.h"
#include "ui/ui_testing.h"

namespace zev::testing
{
namespace
{
template <int N> class StandInWindow final : public RecordingWindow
{
};
} // namespace

ZEV_REGISTER_TYPE(RecordingWindow).Base<UIManager>();
ZEV_REGISTER_TYPE_AS(StandInWindow<0>, "homeZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(StandInWindow<1>, "aZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(StandInWindow<2>, "bZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(StandInWindow<3>, "cZevUIManager").Base<RecordingWindow>();
} // namespace zev::testing
