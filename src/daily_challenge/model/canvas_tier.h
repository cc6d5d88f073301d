#pragma once

#include <span>

#include <QSizeF>
#include <QString>

namespace Corvane::DailyChallenge {

// The kind of screen that the calendar is laid out for.
struct ScreenShape {
    // `isTablet` is what the device says of itself; a squarish screen is a tablet's in any case.
    static ScreenShape Of(QSizeF screen, bool isTablet);

    bool isTablet = false;
    bool isLandscape = false;
    bool safeArea = false;      // a tall phone
    bool isAndroidLong = false; // a tablet as long as a phone
};

// One of the shapes that the calendar is authored for.
struct CanvasTier {
    bool Check(const ScreenShape& screen) const;
    // Some tiers are too short for the row of weekday names.
    bool ShowsWeekdays(QSizeF screen) const;
    double DayScale() const;
    // The tier leaves room for a notch and a home bar.
    bool ExpectsNotch() const { return id == "tallPhone"; }

    QString id;
    ScreenShape shape;
    QSizeF referenceResolution;
    int tutorTitleSize = 0;
};

// The last tier that matches, else the first of all.
const CanvasTier& DetectTier(std::span<const CanvasTier> tiers, const ScreenShape& screen);

} // namespace Corvane::DailyChallenge
