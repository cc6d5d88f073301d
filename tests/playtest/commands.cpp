/*
 * Turns one line of text into one call on the game and its outcome into JSON. Run splits the line,
 * matches the command with its number of arguments and calls the game; look answers with what is
 * seen, the others with an empty object. Bad input travels as std::invalid_argument up to
 * RunCommand.
 */
#include "playtest/commands.h"

#include <cmath>

namespace {

[[noreturn]] void Refuse(const QString& reason) {
    throw std::invalid_argument(reason.toStdString());
}

double Number(const QString& word) {
    bool isNumber = false;
    const double value = word.toDouble(&isNumber);
    // Written as a negated comparison so that NaN is refused too. The bound also keeps the cast to
    // a finger number within int.
    if (!isNumber || !(std::abs(value) < 1e8)) Refuse("not a number in range: " + word);
    return value;
}

Json Run(Playtest& game, const QString& line) {
    // Even an empty line splits into one empty word, so words[0] exists.
    const QStringList words = line.simplified().split(u' ');
    const auto is = [&](const char* command, int arguments) {
        return words[0] == command && words.size() == arguments + 1;
    };
    const auto finger = [&] { return static_cast<int>(Number(words[1])); };
    const auto point = [&](int index) { return QPointF(Number(words[index]), Number(words[index + 1])); };

    if (is("look", 0)) return game.Look().ToJson();
    if (is("wait", 1)) {
        if (Number(words[1]) < 0) Refuse("time only runs forwards");
        game.Wait(Number(words[1]));
    } else if (is("frame", 0)) {
        game.Frame();
    } else if (is("down", 3)) {
        game.Down(finger(), point(2));
    } else if (is("move", 3)) {
        game.Move(finger(), point(2));
    } else if (is("up", 1)) {
        game.Up(finger());
    } else if (is("tap", 2)) {
        game.Tap(point(1));
    } else if (is("back", 0)) {
        game.Back();
    } else if (is("focus", 1) && (words[1] == "on" || words[1] == "off")) {
        game.Focus(words[1] == "on");
    } else if (is("date", 1)) {
        const auto date = DateTime::FromIso(words[1]);
        if (!date) Refuse("not a date: " + words[1]);
        game.SetDate(*date);
    } else if (words[0] == "shot" && words.size() > 1) {
        // The name is cut from the raw line, because simplified() would shrink a double space
        // inside it.
        const QString file = line.trimmed().mid(words[0].size()).trimmed();
        if (!game.Screenshot().save(file, "PNG")) Refuse("cannot write " + file);
    } else {
        Refuse("unknown command or wrong arguments: " + line);
    }
    return Json::object();
}

} // namespace

Json RunCommand(Playtest& game, const QString& line) {
    try {
        return Run(game, line);
    } catch (const std::invalid_argument& error) {
        // Other exceptions pass through to the caller.
        return {{"error", error.what()}};
    }
}
