// The window classes of the tests, registered as the window manager finds them by name.

#include "engine/type_registry.h"
#include "ui/ui_testing.h"

namespace zev::testing
{
namespace
{
template <int N> class NamedWindow final : public RecordingWindow
{
};

/// Registered under a window class name but not a window: the look-up must not use it.
class NotAWindow final : public Behaviour
{
};
} // namespace

ZEV_REGISTER_TYPE(RecordingWindow)
    .Base<UIManager>()
    .Handler("onsurebtnzevclick", &RecordingWindow::OnSureBtnZevClick)
    .Handler("OnFastBtnZevClick", &RecordingWindow::OnFastBtnZevClick);
ZEV_REGISTER_TYPE_AS(NamedWindow<0>, "homeZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(NamedWindow<1>, "aZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(NamedWindow<2>, "bZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(NamedWindow<3>, "cZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(NamedWindow<4>, "slowZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(NamedWindow<5>, "startZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(NotAWindow, "notwinZevUIManager");
} // namespace zev::testing
