/*
 * Turns the arguments into a CommandLine without printing or exiting itself. Parse first settles
 * the cases with nothing to run, each returning through Exit with a code and a message, and only
 * then copies the flags into a result whose exitCode stays unset.
 */
#include "host/program/command_line.h"

#include <QCommandLineParser>

#include "host/program/opengl_probe.h"
#include "host/program/scene_graph_fallback.h"

namespace {

constexpr int UsageError = 2;

CommandLine Exit(int code, const QString& message) {
    return {.exitCode = code, .message = message};
}

QString HelpText(const QList<QCommandLineOption>& options) {
    QString text = "Usage: pelmora [options]\nPicture-logic puzzles in colour.\n\nOptions:";
    // The long name stands last in names(), so "v", "version" is listed as --version.
    for (const QCommandLineOption& option : options)
        text += "\n  --" + option.names().last().leftJustified(10) + option.description();
    return text;
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments, const QString& version) {
    const QCommandLineOption tablet("tablet", "Play as on a tablet, in a window of any shape.");
    const QCommandLineOption verbose("verbose", "Write the whole log to standard error.");
    const QCommandLineOption showVersion(QStringList{"v", "version"}, "Show the version.");
    const QCommandLineOption help(QStringList{"h", "help"}, "Show this help.");
    const QList options{tablet, verbose, showVersion, help};

    QCommandLineOption probeOpenGL(OpenGLProbe::Option);
    QCommandLineOption drawInSoftware(SceneGraphFallback::Option);
    QCommandLineParser parser;
    parser.addOptions(options);
    // The program passes these two to itself. They are parsed like the rest but stay out of
    // `options`, and so out of the help text.
    for (QCommandLineOption* hidden : {&probeOpenGL, &drawInSoftware}) {
        hidden->setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(*hidden);
    }
    const QString advice = " Try 'pelmora --help'.";
    // parse() reports an error instead of ending the process as process() would. It comes first,
    // so an unknown option beside --help still gives code 2.
    if (!parser.parse(arguments)) return Exit(UsageError, "pelmora: " + parser.errorText() + advice);
    if (parser.isSet(help)) return Exit(0, HelpText(options));
    if (parser.isSet(showVersion)) return Exit(0, "Pelmora " + version);
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return Exit(UsageError, "pelmora: Unexpected argument '" + extra.first() + "'." + advice);

    CommandLine result;
    result.tablet = parser.isSet(tablet);
    result.verbose = parser.isSet(verbose);
    result.probeOpenGL = parser.isSet(probeOpenGL);
    result.drawInSoftware = parser.isSet(drawInSoftware);
    return result;
}
