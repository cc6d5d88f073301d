/*
 * Keeps the palette and the selected index for a multicolour game, tells the view when either
 * changes, and reports each switch of colour to marketing.
 */
#include "puzzle/colors_panel.h"

#include <algorithm>

#include "marketing/marketing.h"
#include "puzzle/game_controller.h"
#include "ui/menu_controller.h"

void ColorsPanel::SetColors(const std::vector<Color32>& colors) {
    // The old order stays in this case, so the selected index still means the same colour.
    if (std::ranges::is_permutation(colors, _colors)) return;
    _colors = colors;
    _selected = 0;
    emit selectionChanged();
    emit offeredChanged();
}

void ColorsPanel::Choose(int index) {
    // Even a tap on the colour already selected returns the game to marking, so this precedes the
    // early return.
    _game.SetMode(true);
    if (index == _selected || index < 0 || index >= int(_colors.size())) return;
    _selected = index;
    emit selectionChanged();
    MenuController::Instance().PlaySound(SoundCode::ButtonClick);
    SendEvents();
}

void ColorsPanel::SendEvents() {
    const Color32 color = SelectedColor();
    const QString text = Format("RGBA({0}, {1}, {2}, {3})", int(color.r), int(color.g), int(color.b), int(color.a));
    Marketing::Instance().FireAutoEvent("g_color_switch", {.game = &_game, .text = text});
    // A switch soon after a mistake gets an event of its own.
    if (_game.FollowsMistakeClosely()) _game.Fire("g_gamescreen_miscolor_2sec");
}

QVariantList ColorsPanel::Offered() const {
    QVariantList offered;
    for (const Color32 color : _colors) offered << color.ToQColor();
    return offered;
}

QColor ColorsPanel::MarkColor() const {
    return CellLook::Of(CellState::Marked, SelectedColor(), !_colors.empty()).fill;
}
