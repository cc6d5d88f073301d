// Walks the tour and writes what it sees as contact sheets.

#include <iostream>

#include <QCommandLineParser>
#include <QDir>

#include "base/format.h"
#include "playtest/headless.h"
#include "tour/contact_sheets.h"
#include "tour/tour.h"

namespace {

// Returns whether the tour was free of faults.
bool Photograph(const QString& locale, const QString& device, const QDir& folder, bool keepShots) {
    // A copy, so that setting the locale leaves the shared table alone. An unknown device would
    // throw here, which is why main checks the name first.
    TourSetting setting = Tour::Devices().at(device);
    setting.locale = locale;
    const QString prefix = folder.filePath(locale + "-" + device);
    // QImage::save does not create folders, so this one must exist before the first stop.
    if (keepShots) QDir().mkpath(prefix);

    ContactSheets sheets(prefix, setting.window);
    const Tour::Report report = Tour(setting).Walk([&](const QString& caption, Playtest& game) {
        const QImage shot = game.Screenshot();
        sheets.Add(caption, shot);
        // The caption is copied because remove and replace work in place. "Game: first move"
        // becomes "Game_first_move.png".
        if (keepShots) shot.save(Format("{0}/{1}.png", prefix, QString(caption).remove(u':').replace(u' ', u'_')));
    });
    sheets.Flush();

    for (const QString& fault : report.faults) std::cout << fault.toStdString() << '\n';
    std::cout << Format("{0} stops in {1}-*.png", report.stops, prefix).toStdString() << std::endl;
    return report.faults.isEmpty();
}

} // namespace

int main(int argc, char** argv) {
    // Set before the application exists, so that nothing reads the local time zone of the machine
    // first.
    qputenv("TZ", "UTC");
    const HeadlessApplication application;
    QStringList devices;
    for (const auto& [name, setting] : Tour::Devices()) devices << name;

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {"locale", "Some of " + Tour::Locales().join(", ") + ".", "a,b", "en_US"},
        {"device", "Some of " + devices.join(", ") + ".", "a,b", "phone"},
        {"out", "Where the sheets go.", "folder", "build/tour"},
        {"shots", "Also keep each screenshot at its full size."},
    });
    // Ends the program by itself after --help or an unknown option.
    parser.process(QStringList(argv, argv + argc));
    const QDir folder(parser.value("out"));
    folder.mkpath(".");

    // Combined with &=, which does not short-circuit, so the remaining trips are still walked
    // after one with faults.
    bool clean = true;
    for (const QString& device : parser.value("device").split(u',')) {
        // Prints the help and exits with 2, so an unknown name never reaches Photograph. Each name
        // is checked when its turn comes: "phone,none" walks the phone first.
        if (!devices.contains(device)) parser.showHelp(2);
        for (const QString& locale : parser.value("locale").split(u','))
            clean &= Photograph(locale, device, folder, parser.isSet("shots"));
    }
    return clean ? 0 : 1;
}
