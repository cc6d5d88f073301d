/*
 * Lays the picture grid out for its width: new data, a resize or a change of hiding leads to
 * FitColumns, which acts only when the width differs from the one last fitted.
 */
#include "screens/collection/levels_list.h"

#include "ui/menu_controller.h"

void LevelsList::SetScreenHiding(bool hiding) {
    _isScreenHiding = hiding;
    FitColumns();
}

void LevelsList::SetData(std::unique_ptr<PassedPicturesData> pictures) {
    _pictures = std::move(pictures);
    FitColumns();
    ShowItems(_pictures->Count());
}

void LevelsList::geometryChange(const QRectF& geometry, const QRectF& old) {
    DataListAdapter::geometryChange(geometry, old);
    FitColumns();
}

void LevelsList::FitColumns() {
    if (_isScreenHiding || !_pictures || width() <= 0 || width() == _fittedWidth) return;
    _fittedWidth = width();
    constexpr double ShareOfGaps = 0.14;
    const int columns = MenuController::IsIPad() ? 6 : 3;
    // At a width of 400 with three columns, each of the four gaps gets 400 * 0.14 / 4 = 14.
    SetupGridSize(columns, width() * ShareOfGaps / (columns + 1));
}
