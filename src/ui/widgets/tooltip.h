#pragma once

#include "engine/items/tappable.h"
#include "localization/localized_rich_text.h"

// A short note that fades in and out; the kit's Bubble is its look. It takes taps only while it shows.
class Tooltip : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocalizedRichText* label MEMBER _text NOTIFY setupChanged)
    Q_PROPERTY(double activeTime MEMBER ActiveTime NOTIFY setupChanged)
    Q_PROPERTY(double appearDelay MEMBER _appearDelay NOTIFY setupChanged)

public:
    explicit Tooltip(QQuickItem* parent = nullptr);

    // Seconds for which ShowTooltip keeps it up.
    double ActiveTime = 1;

    LocalizedRichText* Text() const { return _text; }
    Q_INVOKABLE void ShowTooltip();
    // It stays until Hide.
    void ShowTooltipImmediately();
    Q_INVOKABLE void Hide();

signals:
    void setupChanged();

private:
    void Raise(double opacity);

    LocalizedRichText* _text = nullptr;
    double _appearDelay = 0;
};
