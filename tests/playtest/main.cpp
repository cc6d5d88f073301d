/*
 * Runs a game as a program driven over standard input, with one JSON line in answer to each
 * command. main sets up Qt, reads the options, then loops until quit or the end of the input.
 * Errors outside a command end it with code 2.
 */
#include <iostream>
#include <span>

#include <QCommandLineParser>

#include "playtest/commands.h"
#include "playtest/headless.h"

namespace {

PlaytestOptions ReadOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays Pelmora without a display. Reads one command a line and answers each with one line of JSON:\n"
        "wait SECONDS, frame, down ID X Y, move ID X Y, up ID, tap X Y, back, focus on|off, date ISO, shot FILE, look, "
        "quit");
    parser.addHelpOption();
    parser.addOptions({{"date", "The wall clock at the start.", "ISO", "2026-12-26T12:00:00"},
                       {"window", "The window's size.", "WxH", "540x1080"},
                       {"tablet", "Report a tablet."},
                       {"seed", "The seed of all chance.", "N", "1"}});
    // Ends the process itself on --help or an unknown option.
    parser.process(arguments);

    const auto date = DateTime::FromIso(parser.value("date"));
    const QSize window(parser.value("window").section(u'x', 0, 0).toInt(),
                       parser.value("window").section(u'x', 1).toInt());
    bool isSeed = false;
    const uint32_t seed = parser.value("seed").toUInt(&isSeed);
    if (!date) throw std::invalid_argument("--date needs a date such as 2026-12-26T12:00:00");
    if (window.isEmpty()) throw std::invalid_argument("--window needs a size such as 540x1080");
    if (!isSeed) throw std::invalid_argument("--seed needs a whole number");
    return {*date, window, parser.isSet("tablet"), seed};
}

} // namespace

int main(int argc, char** argv) try {
    const HeadlessApplication application;
    QStringList arguments;
    for (const char* argument : std::span(argv, argc)) arguments.append(argument);
    {
        // The inner block destroys the game before the answer to quit is printed, and while the Qt
        // application still exists.
        Playtest game(ReadOptions(arguments));
        for (std::string text;;) {
            if (!std::getline(std::cin, text)) return 0;
            const QString line = QString::fromStdString(text);
            if (line.trimmed() == "quit") break;
            // endl flushes, so a caller waiting on a pipe gets the answer before it sends more.
            std::cout << ToJsonText(RunCommand(game, line)).toStdString() << std::endl;
        }
    }
    std::cout << "{}" << std::endl;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 2;
}
