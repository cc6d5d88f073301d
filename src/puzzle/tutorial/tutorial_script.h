#pragma once

#include <QObject>
#include <QQmlListProperty>
#include <QRect>
#include <QtQml/qqmlregistration.h>

// The pieces that a template writes the tutorial's script with. Areas are in cells, counted from the top left.

// A change to the board that a step makes as it loads.
class GridModificator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRect area MEMBER area)
    Q_PROPERTY(CvActionToCell action MEMBER action)

public:
    enum CvActionToCell { No, SetMarked, SetCrossed, SetCrossButUnmark, SetRed };
    Q_ENUM(CvActionToCell)

    QRect area;
    CvActionToCell action = No;
};

// One thing to read or to do. Its children are its modifications.
class TutorialStep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "customModificationsOnLoad")
    Q_PROPERTY(QString name MEMBER Name)
    // The message. `text` is a translation key; `title` and the button's label `hideButton` are shown as they are.
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString hideButton MEMBER hideButton)
    Q_PROPERTY(bool showHearts MEMBER showHearts)
    Q_PROPERTY(bool showHints MEMBER showHints)
    Q_PROPERTY(bool blockModeSwitchers MEMBER blockModeSwitchers)
    // A negative width hides the board, and none leaves it as it is.
    Q_PROPERTY(QSize gridSize MEMBER gridSize)
    // A tutorial picture to play instead, counted from 0.
    Q_PROPERTY(int pictureToLoadNum MEMBER pictureToLoadNum)
    // A board string.
    Q_PROPERTY(QString gridState MEMBER gridState)
    // The rectangles in which the player works. Adding 100 to x leaves one undrawn.
    Q_PROPERTY(QVariantList highlights MEMBER highlights)
    Q_PROPERTY(CvToFinishStep mode MEMBER mode)
    Q_PROPERTY(QQmlListProperty<GridModificator> customModificationsOnLoad READ Modifications)

public:
    // What ends a step. `Nothing` and `UseAllHints` wait for the player to leave.
    enum CvToFinishStep {
        Nothing,
        ClickNext,
        FillHighlights,
        ClickCross,
        FinishPicture,
        ClickHints,
        UseAllHints,
        Wait2Sec,
        SelectDotMode,
        SelectCrossMode,
    };
    Q_ENUM(CvToFinishStep)

    QString Name;
    QString icon;
    QString title;
    QString text;
    QString hideButton;
    bool showHearts = false;
    bool showHints = false;
    bool blockModeSwitchers = false;
    QSize gridSize{0, 0};
    int pictureToLoadNum = -1;
    QString gridState;
    QVariantList highlights;
    CvToFinishStep mode = Nothing;
    QList<GridModificator*> customModificationsOnLoad;

signals:
    // The step's board is set up.
    void customActionOnLoad();

private:
    QQmlListProperty<GridModificator> Modifications() { return {this, &customModificationsOnLoad}; }
};

// Its children are its steps; it needs at least one.
class TutorialLevel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "steps")
    Q_PROPERTY(QQmlListProperty<TutorialStep> steps READ Steps)

public:
    QList<TutorialStep*> steps;

private:
    QQmlListProperty<TutorialStep> Steps() { return {this, &steps}; }
};
