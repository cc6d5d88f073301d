// Plays one seeded monkey and says what it found; `./dev monkey` runs many side by side.

#include <iostream>

#include <QCommandLineParser>

#include "base/format.h"
#include "monkey/monkey.h"
#include "playtest/headless.h"

// Ends with 0 if no fault was found, with 1 and the last actions if there was one, and with 2 for
// unusable values.
int main(int argc, char** argv) {
    // Set before anything asks for the local time, so that a run does not depend on the machine's
    // time zone.
    qputenv("TZ", "UTC");
    const HeadlessApplication application;
    QStringList devices;
    for (const auto& [name, device] : Monkey::Devices()) devices << name;

    QCommandLineParser parser;
    parser.setApplicationDescription("Plays Pelmora at random, as a seeded monkey, and fails on the first fault.");
    parser.addHelpOption();
    parser.addOptions({
        {"seed", "The seed of the run.", "N", "1"},
        {"events", "How many actions.", "N", "1000"},
        {"device", "One of " + devices.join(", ") + "; by default the seed chooses.", "name"},
    });
    // For --help and unknown options this call ends the program itself. Values are left to the
    // check below.
    parser.process(QStringList(argv, argv + argc));
    bool isSeed = false;
    bool isCount = false;
    const uint32_t seed = parser.value("seed").toUInt(&isSeed);
    const int events = parser.value("events").toInt(&isCount);
    // The names come sorted from a map: landscape, phone, portrait. Seed 1 therefore plays on the
    // phone, seed 2 on portrait and seed 3 on landscape.
    const QString device = parser.isSet("device") ? parser.value("device") : devices.at(seed % devices.size());
    // showHelp does not return. A negative seed is caught here too, because toUInt refuses it.
    if (!isSeed || !isCount || events < 0 || !devices.contains(device)) parser.showHelp(2);

    const Monkey::Report report = Monkey({.seed = seed, .events = events, .device = device}).Run();
    std::cout << Format("seed {0} on {1}: {2} events, {3} restarts, {4} screens, input off {5} s at most - {6}", seed,
                        device, report.events, report.restarts, report.screens.size(),
                        qRound(report.longestWithoutInput), report.fault.isEmpty() ? "clean" : report.fault)
                     .toStdString()
              << std::endl;
    std::cout << "Screens: " << report.screens.join(", ").toStdString() << std::endl;
    std::cout << "Input was off longest on " << report.screensWithoutInput.toStdString() << std::endl;
    if (report.fault.isEmpty()) return 0;
    std::cout << "The last actions:\n  " << report.lastActions.join("\n  ").toStdString() << std::endl;
    return 1;
}
