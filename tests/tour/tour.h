#pragma once

#include <map>
#include <set>

#include "tour/tourist.h"

// A walk by taps through every screen and popup that a player can reach, which inspects each one on the way.
//
//     const Tour::Report report = Tour({.locale = "de_DE"}).Walk();
class Tour {
public:
    struct Report {
        // What the inspection found, the routes that could not be followed, and the screens that were missed.
        QStringList faults;
        int stops = 0;
    };

    // A locale for each of the game's languages.
    static const QStringList& Locales();
    // The windows on which the layouts are judged, by name. The locale is English.
    static const std::map<QString, TourSetting>& Devices();

    explicit Tour(TourSetting setting = {}) : _setting(std::move(setting)) {}

    // Draws nothing itself: `onStop` may take a screenshot or measure a frame. No game may be running.
    Report Walk(const Tourist::StopHandler& onStop = {}) const;

private:
    TourSetting _setting;
};
