#pragma once

#include <QColor>

#include "engine/items/tappable.h"

// A button that tints everything drawn inside it while it is pressed or cannot be used. The graphics must have fixed
// colours; a tint multiplies them.
class ButtonMultiGraphic : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor pressedColor MEMBER _pressedColor)
    Q_PROPERTY(QColor disabledColor MEMBER _disabledColor)
    Q_PROPERTY(double fadeDuration MEMBER _fadeDuration)

public:
    void ColorTween(const QColor& tint, bool instant);

protected:
    void componentComplete() override;

private:
    QColor StateColor() const { return !IsInteractable() ? _disabledColor : IsPressed() ? _pressedColor : Qt::white; }

    QColor _pressedColor{220, 220, 220};
    QColor _disabledColor{255, 255, 255, 128};
    double _fadeDuration = 0.1;
    std::vector<std::pair<QPointer<QQuickItem>, QColor>> _graphics;
};
