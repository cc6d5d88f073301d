#pragma once

#include <optional>
#include <vector>

#include <QRectF>
#include <QStringList>

#include "base/json.h"
#include "playtest/seen_board.h"

class Canvas;

// A text or a control that can be seen. Rectangles are in window pixels.
struct SeenItem {
    QRectF rect;
    QString name; // Of a control: its objectName.
    bool tappable = false;
    QString text;   // Of a text; or of a control, its `lookText` property.
    QString key;    // The translation key, where the text has one.
    QString colour; // Of a control: its `lookColour` property, as RRGGBB.
    bool isText = false;
    bool overflows = false;
};

// What a player sees at one moment.
struct Sight {
    static Sight Take();
    // The frontmost screen, or null.
    static Canvas* TopCanvas();

    // The first item with this control name or translation key, or null.
    const SeenItem* Find(const QString& nameOrKey) const;
    std::vector<SeenItem> FindAll(const QString& nameOrKey) const;
    // Some text on the screen contains this.
    bool Shows(const QString& text) const;
    QString Top() const { return screens.value(screens.size() - 1); }
    Json ToJson() const;

    QStringList screens;
    bool input = false;
    std::vector<SeenItem> items;
    std::optional<SeenBoard> board;
};
