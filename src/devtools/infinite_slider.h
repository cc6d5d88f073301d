#pragma once

#include "engine/items/pointer_area.h"

// A number wheel. Dragging up raises the number and dragging down lowers it; a tap on the upper or lower half changes
// it by one.
class InfiniteSlider : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(int minimum MEMBER _minimum)
    Q_PROPERTY(int maximum MEMBER _maximum)
    // The length of a drag that changes the number by one.
    Q_PROPERTY(double threshold MEMBER _threshold)
    Q_PROPERTY(double sensitivity MEMBER _sensitivity)

public:
    explicit InfiniteSlider(QQuickItem* parent = nullptr);

    int Value() const { return _value; }
    // Keeps it between the minimum and the maximum.
    void SetValue(int value);
    void AddValue(int steps) { SetValue(_value + steps); }

signals:
    void valueChanged();

protected:
    void componentComplete() override;

private:
    void OnDrag(const Touch& touch);
    void OnRelease(const Touch& touch);

    int _value = 0;
    int _minimum = 0;
    int _maximum = 10;
    double _threshold = 100;
    double _sensitivity = 1;
    double _moveDelta = 0;
    bool _dragging = false;
};
