#pragma once

#include <array>

#include <QColor>
#include <QRectF>
#include <QString>

// How an event dresses its banner, its screen and the win screen. Both gradients are dark enough for white text.
struct EventWinScreenCustomizer {
    using Gradient = std::array<QColor, 2>; // top, bottom

    Gradient MainGradient; // of the banner and the card strips
    Gradient BackGradient; // of the event screen and the win screen
    QColor RaysColor = Qt::white;
    QString EventIcon;
    // A landscape with an open sky, to lay over a gradient.
    QString Scenery;
    // By SeasonalEventCards::CardType: the icon's anchored position and size. A null one keeps the template's.
    std::vector<QRectF> IconPlaceAndSizes;
};
