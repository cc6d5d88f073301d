#pragma once
// Items that animate their children by themselves. The endless ones keep the screen drawing, so use them sparingly.

#include <QQuickItem>

// Breathes between two sizes, starting after a random wait so that neighbours do not move in step.
class ObjectPulsation : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minScale MEMBER _minScale)
    Q_PROPERTY(double maxScale MEMBER _maxScale)
    Q_PROPERTY(double time MEMBER _time)
    Q_PROPERTY(double delayMax MEMBER _delayMax)

protected:
    void componentComplete() override;

private:
    void ScaleTo(double scale, double next, double delay);

    double _minScale = 0.9;
    double _maxScale = 1.1;
    double _time = 1;
    double _delayMax = 1;
};

// Fades away as soon as it is made, and is then destroyed.
class FlashAnimation : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double length MEMBER _length)

protected:
    void componentComplete() override;

private:
    double _length = 0.5;
};

// Turns steadily, by `rotationSpeed` degrees a second clockwise.
class AutoMovement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double rotationSpeed MEMBER _rotationSpeed)

public:
    // Turns the children so that they are spread evenly round the circle, like rays.
    Q_INVOKABLE void PlaceAround();

protected:
    void componentComplete() override;

private:
    double _rotationSpeed = 0;
};

struct Touch;

// A hand that follows the first finger, for recordings. Its corner is the finger's tip.
class HandCursor : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HandCursor(QQuickItem* parent = nullptr);

private:
    void Follow(const Touch& touch);
    void FadeTo(double opacity, double delay);

    // The finger that is first among those down, or -1.
    int _firstFinger = -1;
};
