#pragma once

#include <vector>

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "base/color32.h"

class GameController;

// The palette of a multicolour game, and the colour that new marks get. It is empty in a one-colour game.
class ColorsPanel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList offered READ Offered NOTIFY offeredChanged)
    Q_PROPERTY(int selectedIndex MEMBER _selected NOTIFY selectionChanged)
    // The colour that a mark is shown in.
    Q_PROPERTY(QColor markColor READ MarkColor NOTIFY selectionChanged)

public:
    explicit ColorsPanel(GameController& game) : _game(game) {}

    // The same colours again, in any order, keep the selection; others select their first.
    void SetColors(const std::vector<Color32>& colors);
    // White while the palette is empty.
    Color32 SelectedColor() const { return _colors.empty() ? Color32::White : _colors[_selected]; }

    // The player tapped a colour.
    Q_INVOKABLE void Choose(int index);

signals:
    void offeredChanged();
    void selectionChanged();

private:
    QVariantList Offered() const;
    QColor MarkColor() const;
    void SendEvents();

    GameController& _game;
    std::vector<Color32> _colors;
    int _selected = 0;
};
