/*
 * Turns the touches of a pointer area into drawing on the board. Listen wires press, drag and
 * release: while zoom is enabled they go to the zoom controller, which holds this object as its
 * board pointer, and otherwise they reach Down, BeginDrag, Drag and Up directly. Down picks one
 * gesture, and the later calls follow that choice until Up or Cancel clears it.
 */
#include "puzzle/board_input.h"

#include "experiments/feature.h"
#include "puzzle/game_controller.h"
#include "puzzle/game_start.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

void BoardInput::Listen(PointerArea& area) {
    ZoomController& zoom = _game.Zoom();
    zoom.SetBoardPointer(this);
    zoom.OnZoomSwitch.Connect(this, [this](bool) { SetupControlsMode(); });

    area.Pressed.Connect(this, [this, &zoom](const Touch& touch) {
        if (zoom.IsEnabled()) return zoom.HandleBegin(touch);
        // A second finger cancels the gesture. Drags that follow do nothing, because Drag finds
        // Gesture::None.
        Input::Instance().Touches().size() > 1 ? Cancel() : Down(touch);
    });
    area.Dragged.Connect(this, [this, &zoom](const Touch& touch) {
        if (zoom.IsEnabled()) return zoom.HandleDrag(touch);
        if (!_dragging && HasMoved(touch)) BeginDrag(0);
        // Drag is called even before the finger counts as moved: a direct stroke follows at once,
        // while the cursor waits for _dragging.
        Drag(touch);
    });
    area.Released.Connect(this,
                          [this, &zoom](const Touch& touch) { zoom.IsEnabled() ? zoom.HandleEnd(touch) : Up(touch); });

    const auto refreshSign = [this] { _cursor.RefreshPenModeIndicator(); };
    connect(&_game, &GameController::modeChanged, this, refreshSign);
    connect(&_game.Hints(), &HintController::activeChanged, this, refreshSign);
    connect(&_game.Classic(), &ClassicMode::changed, this, refreshSign);
    _game.Grid().onCellUpdated.Connect(this, [refreshSign](QPoint) { refreshSign(); });
}

bool BoardInput::IsPenControl() const {
    return (GameData::Instance().IsCursorActivated() || _game.IsZoomed()) && !_game.IsTutorial() &&
           _game.Model().IsWide();
}

void BoardInput::SetupControlsMode() {
    // End the running gesture first, while the cursor still has the settings that it began with.
    Cancel();
    // Without the cursor setting, pen control comes only with zoom, and then draws as the finger goes.
    _cursor.Setup(IsPenControl() && !_game.IsResult, _game.ZoomEnabled(), !GameData::Instance().IsCursorActivated());
    _cursorOffered = GameData::Instance().IsCursorOn() && _game.Model().IsWide();
    _cursorActivated = GameData::Instance().IsCursorActivated();
    emit controlsChanged();
}

void BoardInput::ToggleCursor() {
    if (_game.IsDisabledDrawing) return;
    MenuController::PlayButtonSound();
    GameData::Instance().SetIsCursorActivated(!_cursorActivated);
    SetupControlsMode();
    OpenCursorTutor(_game);
}

void BoardInput::CancelStroke() {
    _game.Zoom().CancelWaitingTouch();
    _stroke.Cancel();
    CancelCursorStroke();
    ShowPenCounter(0);
}

void BoardInput::CancelCursorStroke() {
    if (_gesture == Gesture::Cursor) Cancel();
}

void BoardInput::Down(const Touch& touch) {
    _dragging = false;
    // The choice is made once for the gesture, so a change of settings halfway cannot split it
    // between the two ways of drawing.
    _gesture = IsPenControl() ? Gesture::Cursor : Gesture::Direct;
    if (_gesture == Gesture::Cursor) return _cursor.Down(touch);
    _stroke.Begin(StrokeInput::CellAt(_game.Grid().ToCells(touch.pressPosition)));
}

void BoardInput::BeginDrag(double secondsHeld) {
    _dragging = true;
    if (_gesture == Gesture::Cursor) _cursor.BeginDrag(secondsHeld);
}

void BoardInput::Drag(const Touch& touch) {
    if (_gesture == Gesture::Cursor && _dragging) {
        _cursor.Drag(touch);
        ShowPenCounter(_cursor.DrawsDirectly() ? StrokeLength() : _cursor.PreviewLength(), touch.position);
    } else if (_gesture == Gesture::Direct) {
        _stroke.MoveTo(StrokeInput::CellAt(_game.Grid().ToCells(touch.position)));
        ShowPenCounter(StrokeLength(), touch.position);
    }
}

int BoardInput::StrokeLength() const {
    const bool counts = FeatureExtensions::Enabled(Feature::Cursor) || FeatureExtensions::Enabled(Feature::Zoom);
    // One changed cell gives 0 and hides the counter; two give 2.
    return counts && _stroke.IsRunning() && _stroke.MarkedCount() > 1 ? _stroke.MarkedCount() : 0;
}

void BoardInput::Up(const Touch& touch) {
    // The gesture is cleared before the cursor acts. If its line finishes the picture, the
    // CancelStroke that follows finds no cursor gesture to cancel a second time.
    if (std::exchange(_gesture, Gesture::None) == Gesture::Cursor) _cursor.Up(touch);
    // This comes after the cursor's Up, which may itself begin a stroke for a tap or a line.
    _stroke.End();
    ShowPenCounter(0);
}

void BoardInput::Cancel() {
    if (std::exchange(_gesture, Gesture::None) == Gesture::Cursor) _cursor.Cancel();
    _stroke.End();
    ShowPenCounter(0);
}

void BoardInput::ShowPenCounter(int count, QPointF scenePosition) {
    // A counter that is already hidden sends no signal.
    if (count == 0 && _penCount == 0) return;
    _penCount = count;
    if (count > 0) _penPosition = _game.Grid().mapFromScene(scenePosition);
    emit penCounterChanged();
}
