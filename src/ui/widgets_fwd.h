#pragma once

namespace zev::ui
{
// The engine's widgets, for headers that hold them only by handle or pointer.
class BoxCollider;
class Button;
class Grid;
class Input;
class Label;
class Panel;
class ProgressBar;
class ScrollView;
class Slider;
class Sprite;
class TextureWidget;
class Toggle;
class TweenPosition;
class UiCamera;
class Widget;
} // namespace zev::ui
