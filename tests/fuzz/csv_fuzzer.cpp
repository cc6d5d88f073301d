// Loads arbitrary text as a translation table, and checks that its cells survive being quoted and read again.

#include "localization/csv_localisation_provider.h"
#include "localization/csv_text_reader.h"

namespace {

QList<QStringList> Split(const QString& text) {
    QList<QStringList> lines;
    CsvTextReader::LoadFromString(text, [&](int, const QStringList& cells) { lines.append(cells); });
    return lines;
}

// Takes the lines by value because replaceInStrings edits the cells in place. A quote inside a
// cell is doubled, so a"b becomes "a""b".
QString Quote(QList<QStringList> lines) {
    QString text;
    for (QStringList& cells : lines) text += '"' + cells.replaceInStrings("\"", "\"\"").join("\",\"") + "\"\n";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const QString text = QString::fromUtf8(data, static_cast<qsizetype>(size));
    const QList<QStringList> lines = Split(text);
    // Compares parsed cells rather than texts, as the input may be quoted differently from what
    // Quote writes.
    if (Split(Quote(lines)) != lines) abort();

    CsvLocalisationProvider provider("table", [&](const QString&) { return text; });
    provider.LoadLocalization("pt-BR");
    // Whatever the table holds, even nothing, a lookup must give visible text.
    if (provider.GetTranslation("play").trimmed().isEmpty()) abort();
    return 0;
}
