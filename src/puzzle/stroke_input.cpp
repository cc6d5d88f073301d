/*
 * Passes the cells of a touch to the game one by one; a stroke is running as long as `_path` holds
 * a value.
 */
#include "puzzle/stroke_input.h"

#include "puzzle/game_controller.h"

bool StrokeInput::IsBoardLocked() const {
    return _game.IsDisabledDrawing || _game.IsResult;
}

StrokeRule StrokeInput::RuleFrom(QPoint cell) const {
    return {_game.IsHeartlessMode(), _game.Mode(), _game.Colors().SelectedColor(), _game.Model().GetCell(cell)};
}

void StrokeInput::Begin(QPoint cell) {
    _path.reset();
    _markedCount = 0;
    if (!_game.Model().HasCell(cell) || IsBoardLocked()) return;

    _game.Classic().BeginStroke();
    if (_game.Hints().IsHintMode()) return _game.Hints().UseOn(cell);
    // The rule is taken before Enter, which may change this very cell.
    _rule = RuleFrom(cell);
    _path.emplace(_game.Model().Size(), cell);
    Enter(cell);
}

void StrokeInput::MoveTo(QPoint cell) {
    if (!_path) return;
    // The loop runs over its own list, so it can go on when a cell resets `_path`; Enter then
    // ignores the rest.
    for (const QPoint entered : _path->MoveTo(cell)) Enter(entered);
}

void StrokeInput::Enter(QPoint cell) {
    // Any cell may end the stroke, or even change the board under it.
    if (_path && !IsBoardLocked() && _game.Model().HasCell(cell) && _game.TryToChangeCell(cell)) ++_markedCount;
}

void StrokeInput::End() {
    _path.reset();
    if (std::exchange(_markedCount, 0) > 0) _game.AutoSaveGameIfNeeded();
}
