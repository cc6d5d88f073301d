#pragma once

#include <QQuickItem>

#include "puzzle/model/undo_history.h"

class GameController;

// The game without lives. Every move is accepted and can be undone, and nothing is judged until the board holds as
// many marks as the picture has solid cells: if some are wrong then, "No Solution" offers a fresh start with lives.
class ClassicMode : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool active MEMBER _active NOTIFY changed)
    // Marks over solid cells, as "12/40".
    Q_PROPERTY(QString dotsCounter MEMBER _dotsCounter NOTIFY changed)
    // All marks are used, and some are wrong.
    Q_PROPERTY(bool overflow MEMBER _overflow NOTIFY changed)
    Q_PROPERTY(bool canUndo READ CanUndo NOTIFY changed)
    // Pulses when the marks have run out.
    Q_PROPERTY(QQuickItem* overflowIndicator MEMBER _overflowIndicator)

public:
    explicit ClassicMode(GameController& game) : _game(game) {}

    // Also forgets what could be undone.
    void SetActive(bool active);
    // Whether the marks have run out for this cell; if so, the player is told.
    bool RefusesMark(QPoint at);
    void RefreshClassicModeData(bool isNotUser);

    void BeginStroke() { _history.BeginStroke(); }
    // Call it before the cell changes.
    void AddCancellableAction(QPoint at);
    // Not for a multicolour picture on a tablet.
    bool IsUndoAllowed() const;
    bool CanUndo() const { return !_history.IsEmpty() && IsUndoAllowed(); }
    Q_INVOKABLE void OnClickUndo();

signals:
    void changed();

private:
    void ShowBetter();
    void ShowNoSolutionScreen(int mistakes);

    GameController& _game;
    UndoHistory _history;
    QQuickItem* _overflowIndicator = nullptr;
    QString _dotsCounter;
    bool _active = false;
    bool _overflow = false;
};
