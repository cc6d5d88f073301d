/*
 * Turns a pointer's position into a number, and passes it through Set to the bindings, the setter
 * and the text listeners.
 */
#include "ui/widgets/slider_ext.h"

#include "base/format.h"

SliderExt::SliderExt(QQuickItem* parent) : PointerArea(parent) {
    const auto follow = [this](const Touch& touch) {
        // From 0 to 10 on a width of 200, x = 150 gives 7.5. At x = 250 it gives 12.5, which Set
        // clamps to 10.
        if (width() > 0) Set(std::lerp(_minValue, _maxValue, mapFromScene(touch.position).x() / width()));
    };
    Pressed.Connect(this, follow);
    Dragged.Connect(this, follow);
}

void SliderExt::Configure(std::function<double()> getter, std::function<void(double)> setter, const QString& mask) {
    _valueSetter = std::move(setter);
    if (!mask.isEmpty()) _txtFormat = mask;
    // The setter is already in place, so the value read is clamped and written straight back; set
    // the range before this.
    if (getter) Set(getter());
}

void SliderExt::Set(double value) {
    _value = std::max(_minValue, std::min(value, _maxValue));
    emit valueChanged();
    if (_valueSetter) _valueSetter(_value);
    onValueChangedTxt.Emit(Text());
}

QString SliderExt::Text() const {
    return Format(_txtFormat, _value);
}
