#pragma once

#include <functional>

#include "engine/items/pointer_area.h"

// A slider bound to a number through a getter and a setter, which also words its value. The kit's Slider is its look.
class SliderExt : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minValue MEMBER _minValue NOTIFY valueChanged)
    Q_PROPERTY(double maxValue MEMBER _maxValue NOTIFY valueChanged)
    Q_PROPERTY(double value READ Value NOTIFY valueChanged)
    Q_PROPERTY(QString text READ Text NOTIFY valueChanged)

public:
    explicit SliderExt(QQuickItem* parent = nullptr);

    // A mask such as "{0:F1}" replaces the format of the text.
    void Configure(std::function<double()> getter, std::function<void(double)> setter, const QString& mask = {});
    void Set(double value);
    double Value() const { return _value; }
    QString Text() const;

    Signal<const QString&> onValueChangedTxt;

signals:
    void valueChanged();

private:
    double _minValue = 0;
    double _maxValue = 1;
    double _value = 0;
    QString _txtFormat = "{0:F2}";
    std::function<void(double)> _valueSetter;
};
