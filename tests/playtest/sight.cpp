/*
 * Copies what the live items of the window show into a Sight and writes that as JSON. Take lists
 * the canvases from back to front and describes only the last: Collect walks its items, Describe
 * makes a SeenItem of a text or control, and SeenBoard::Under looks for a board. The searches work
 * on this copy, so they do not follow later changes on the screen.
 */
#include "playtest/sight.h"

#include "engine/game_window.h"
#include "engine/items/canvas.h"
#include "engine/items/rich_text.h"
#include "engine/items/tappable.h"
#include "ui/menu_controller.h"

namespace {

// The stack of screens and then what the device shows in front of the game, the frontmost last.
std::vector<Canvas*> Canvases() {
    std::vector<Canvas*> canvases;
    if (MenuController::HasInstance())
        std::ranges::copy(MenuController::Instance().Stack(), std::back_inserter(canvases));
    for (QQuickItem* child : GameWindow::Instance().Stage()->childItems()) {
        auto* canvas = qobject_cast<Canvas*>(child);
        // Menu screens are skipped here because they come from the stack. One added now would
        // stand after the whole stack and could pass for the frontmost.
        if (canvas && canvas->isVisible() && !qobject_cast<MenuScreen*>(canvas)) canvases.push_back(canvas);
    }
    return canvases;
}

std::optional<SeenItem> Describe(QQuickItem* item, const QRectF& rect) {
    if (const auto* label = qobject_cast<RichText*>(item)) {
        if (label->PlainText().isEmpty()) return std::nullopt;
        return SeenItem{.rect = rect,
                        .name = item->objectName(),
                        .text = label->PlainText(),
                        .key = item->property("key").toString(),
                        .isText = true,
                        .overflows = label->Overflows()};
    }
    const auto* control = qobject_cast<Tappable*>(item);
    // Plain items give nothing, but Collect still goes on to their children.
    if (!control) return std::nullopt;
    const QVariant colour = item->property("lookColour");
    // The colour's name is "#1a2b3c"; without its first character and in capitals it is "1A2B3C".
    // An item without the property gets an empty text, which ItemToJson leaves out.
    return SeenItem{.rect = rect,
                    .name = item->objectName(),
                    .tappable = control->IsInteractable() && control->isEnabled(),
                    .text = item->property("lookText").toString(),
                    .colour = colour.isValid() ? colour.value<QColor>().name().mid(1).toUpper() : QString()};
}

void Collect(QQuickItem* item, QRectF view, double opacity, std::vector<SeenItem>& items) {
    // Opacity multiplies down the tree: 0.2 inside 0.2 makes 0.04, which is under the limit, so
    // that item and all below it are left out.
    opacity *= item->opacity();
    if (!item->isVisible() || opacity < 0.05) return;
    const QRectF rect = item->mapRectToScene({{}, item->size()});
    // The centre decides, so an item cut by the edge of a list still counts while its middle
    // shows, and Press can tap it there.
    if (item->scale() != 0 && view.contains(rect.center())) {
        if (auto seen = Describe(item, rect)) items.push_back(std::move(*seen));
    }
    // Clipping narrows the view for the children only. `view` is a copy, so the item's siblings
    // keep the wider one.
    if (item->clip()) view &= rect;
    for (QQuickItem* child : item->childItems()) Collect(child, view, opacity, items);
}

Json RectToJson(const QRectF& rect) {
    // Four numbers in braces make a JSON array: x, y, width, height, in whole pixels.
    return {qRound(rect.x()), qRound(rect.y()), qRound(rect.width()), qRound(rect.height())};
}

Json ItemToJson(const SeenItem& item) {
    Json json = Json::object();
    if (!item.name.isEmpty()) json["name"] = item.name;
    if (!item.isText) json["tappable"] = item.tappable;
    if (!item.key.isEmpty()) json["key"] = item.key;
    if (!item.text.isEmpty()) json["text"] = item.text;
    if (!item.colour.isEmpty()) json["colour"] = item.colour;
    json["rect"] = RectToJson(item.rect);
    if (item.isText) json["overflows"] = item.overflows;
    return json;
}

Json CluesToJson(const std::vector<SeenBoard::Clue>& clues) {
    Json lines = Json::array();
    for (const SeenBoard::Clue& clue : clues) {
        Json& line = lines.emplace_back(Json::array());
        for (const auto& [number, colour] : clue) line.push_back(Json::array({number, colour}));
    }
    return lines;
}

Json BoardToJson(const SeenBoard& board) {
    return {{"rect", RectToJson(board.rect)},
            {"rows", CluesToJson(board.rows)},
            {"columns", CluesToJson(board.columns)},
            {"cells", board.cells}};
}

} // namespace

Sight Sight::Take() {
    Sight sight;
    const auto canvases = Canvases();
    for (const Canvas* canvas : canvases) {
        const auto* screen = qobject_cast<const MenuScreen*>(canvas);
        sight.screens.append(screen ? screen->Name : canvas->objectName());
    }
    // Without a canvas `input` stays false, so the waits in Playtest go on.
    if (canvases.empty()) return sight;
    Canvas* top = canvases.back();
    sight.input = top->IsInputEnabled();
    Collect(top, top->mapRectToScene({{}, top->size()}), 1, sight.items);
    sight.board = SeenBoard::Under(top);
    return sight;
}

Canvas* Sight::TopCanvas() {
    const auto canvases = Canvases();
    return canvases.empty() ? nullptr : canvases.back();
}

const SeenItem* Sight::Find(const QString& nameOrKey) const {
    const auto found = std::ranges::find_if(
        items, [&](const SeenItem& item) { return item.name == nameOrKey || item.key == nameOrKey; });
    // Points into `items`, so it is good only while this Sight lives and its items are unchanged.
    return found == items.end() ? nullptr : &*found;
}

std::vector<SeenItem> Sight::FindAll(const QString& nameOrKey) const {
    std::vector<SeenItem> found = items;
    std::erase_if(found, [&](const SeenItem& item) { return item.name != nameOrKey && item.key != nameOrKey; });
    return found;
}

bool Sight::Shows(const QString& text) const {
    return std::ranges::any_of(items, [&](const SeenItem& item) { return item.text.contains(text); });
}

Json Sight::ToJson() const {
    Json json{{"screens", screens}, {"input", input}, {"items", Json::array()}};
    for (const SeenItem& item : items) json["items"].push_back(ItemToJson(item));
    if (board) json["board"] = BoardToJson(*board);
    return json;
}
