// Turns the text under content/ into the game's two packages. Tracing is a step of its own, so that the build repeats
// it only when a level list changes.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <fmt/format.h>

#include "contact_sheet.h"
#include "package/calendar_texts.h"
#include "package/interface_texts.h"
#include "package/main_package.h"
#include "package/one_line_package.h"
#include "trace/tracer.h"

using namespace packer;

namespace {

// Does up to three jobs in a fixed order: tracing, contact sheets, packages. The later two need
// the file of traced pictures, which is either written in this same run or left by an earlier one.
void Run(const QCommandLineParser& arguments) {
    const auto path = [&](const char* option) { return std::filesystem::path(arguments.value(option).toStdString()); };
    const std::filesystem::path content = path("content");
    const LevelLists lists = ReadLevelLists(content / "levels");

    if (arguments.isSet("font")) {
        std::string text;
        for (const auto& [handle, drawing] : TraceListedPictures(lists, path("font"))) text += drawing.ToText() + '\n';
        WriteFile(path("traced"), text);
    }
    // With a font alone the work ends here, before the drawings, names and texts are read, so
    // tracing doesn't depend on them.
    if (!arguments.isSet("packages") && !arguments.isSet("sheets")) return;

    Drawings drawings;
    ReadDrawings(path("traced"), drawings);
    // The drawings kept as text join the traced ones in the same table, where MakeLevels looks up
    // both kinds.
    for (const auto& file : TextFilesIn(content / "drawings")) ReadDrawings(file, drawings);
    const LevelSets sets = MakeLevels(lists, drawings);
    const PictureNames names(path("annotations"), content / "names");

    // Written before the interface's texts are read, so a mistake in a translation doesn't hold
    // back the sheets.
    if (arguments.isSet("sheets")) WriteContactSheets(sets, names, path("sheets"));
    if (arguments.isSet("packages")) {
        const TranslationTable texts = ReadInterfaceTexts(content / "texts");
        // The English file lies in the folder that was just read into the table, so the table has
        // a text for each of its keys.
        WriteCalendarTexts(texts, content / "texts/en/daily.txt", path("packages") / "daily");
        WriteFile(path("packages") / "PMData_Multicolor.cvr", MainPackage(sets, texts, names.TableFor(sets)));
        WriteFile(path("packages") / "OneLineData.cvr", OneLinePackage(content / "one_line_maps.txt", lists));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform when the application object is constructed, so this has to come
    // first. Offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false"); // A build has no desktop session for Qt to find.
    // Painting text, as the contact sheets do, needs a QGuiApplication and not just a core one.
    QGuiApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Checks and packs Pelmora's pictures and texts.");
    arguments.addHelpOption();
    arguments.addOptions({
        {"content", "The content folder.", "folder"},
        {"traced", "The file of traced pictures.", "file"},
        {"font", "Trace the listed pictures from this emoji font into that file.", "file"},
        {"annotations", "The CLDR's annotations folder, for the pictures' names.", "folder"},
        {"packages", "Write the packages into this folder.", "folder"},
        {"sheets", "Write contact sheets into this folder.", "folder"},
    });
    arguments.process(application);
    // Prints the help and exits with 2, so Run can rely on both paths being given.
    if (!arguments.isSet("content") || !arguments.isSet("traced")) arguments.showHelp(2);
    try {
        Run(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
