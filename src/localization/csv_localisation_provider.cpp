/*
 * Builds one map from key to text for a language code, out of the main CSV table and the extra
 * ones. LoadLocalization clears the map and merges the tables in the order they were added; Extend
 * merges one more into a loaded map. Merge chooses the column anew for each table, so tables may
 * order their locales differently.
 */
#include "localization/csv_localisation_provider.h"

#include "base/format.h"
#include "localization/csv_text_reader.h"
#include "log/d.h"

namespace {

bool IsBlank(QStringView text) {
    return text.trimmed().isEmpty();
}

} // namespace

CsvLocalisationProvider::CsvLocalisationProvider(QString mainTable, TableReader readTable)
    : _mainTable(std::move(mainTable)), _readTable(std::move(readTable)) {}

int CsvLocalisationProvider::FindSuitableLocale(const QString& code, const QStringList& header) {
    constexpr auto anyCase = Qt::CaseInsensitive;
    // For "pt-BR" this is "pt_BR". A heading "pt_br" fits the first rule, "pt" the second, as the
    // locale starts with it, and "pt_PT" the third by its two letters. English is the fallback,
    // with "en-CA" preferred.
    const QString locale = QString(code).replace(u'-', u'_');
    const struct {
        bool fromTheRight;
        std::function<bool(const QString& cell)> matches;
    } rules[] = {
        {false, [&](const QString& cell) { return cell.compare(locale, anyCase) == 0; }},
        {true, [&](const QString& cell) { return cell.contains(locale, anyCase) || locale.startsWith(cell, anyCase); }},
        {true, [&](const QString& cell) { return cell.trimmed().startsWith(code.left(2), anyCase); }},
        {false, [](const QString& cell) { return cell.contains(u"en-CA", anyCase); }},
        {false, [](const QString& cell) { return cell.trimmed().startsWith(u"en", anyCase); }},
    };
    const int count = static_cast<int>(header.size());
    // Each rule goes over the whole header before the next is tried, so an exact match in a late
    // column beats a loose one in an early column. Column 0 holds the keys and is left out.
    for (const auto& rule : rules) {
        for (int step = 1; step < count; ++step) {
            // From the right, 5 columns are visited as 4, 3, 2, 1.
            const int column = rule.fromTheRight ? count - step : step;
            // An empty heading has to be passed over, since each locale starts with the empty text
            // and the second rule would take it.
            if (!IsBlank(header[column]) && rule.matches(header[column])) return column;
        }
    }
    return -1;
}

void CsvLocalisationProvider::LoadLocalization(const QString& code) {
    _code = code;
    _isLoaded = true;
    _localizedStrings.clear();
    Merge(_mainTable);
    for (const QString& table : std::as_const(_extraTables)) Merge(table);
}

bool CsvLocalisationProvider::Extend(const QString& tableName) {
    if (!_isLoaded || _extraTables.contains(tableName)) return false;
    // Remembered even if the table adds nothing now, so that a reload reads it again.
    _extraTables.append(tableName);
    Merge(tableName);
    return true;
}

void CsvLocalisationProvider::Merge(const QString& tableName) {
    int column = -1;
    CsvTextReader::LoadFromString(_readTable(tableName), [&](int, const QStringList& cells) {
        if (column >= 0) {
            // Rows that are too short or blank in this column are skipped, which leaves an earlier
            // table's text in place. Otherwise insert replaces it and the later table wins.
            if (column < cells.size() && !IsBlank(cells[0]) && !IsBlank(cells[column]))
                _localizedStrings.insert(cells[0].trimmed(), cells[column]);
            return;
        }
        // The header is the first line that names a usable locale.
        column = FindSuitableLocale(_code, cells);
        if (column < 0) return;
        D::Log(D::Tag::Tools, Format("* Localization to load: '{0}' Device Loc: '{1}'", cells[column], _code));
        if (_localizationId.isEmpty()) _localizationId = cells[column];
    });
}

QString CsvLocalisationProvider::GetTranslation(const QString& key) const {
    if (const auto found = _localizedStrings.constFind(key); found != _localizedStrings.cend()) return *found;
    D::LogError(Format("[ResourcesLocalizationProvider] No key = {0} for lang = {1}", key, _code));
    return key;
}
