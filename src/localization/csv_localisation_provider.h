#pragma once

#include <functional>

#include <QHash>
#include <QString>
#include <QStringList>

// The translations of one language, out of CSV tables that have a row for each key and a column for each locale. There
// is a main table; further ones are merged over it and stay merged through a reload.
class CsvLocalisationProvider {
public:
    // Gives the text of a table, or an empty text when there is no such table.
    using TableReader = std::function<QString(const QString& tableName)>;

    CsvLocalisationProvider(QString mainTable, TableReader readTable);

    // The column of `header` that suits the language code best, else an English one, else -1.
    static int FindSuitableLocale(const QString& code, const QStringList& header);

    void LoadLocalization(const QString& code);
    // False before the first load, and for a table that is already merged.
    bool Extend(const QString& tableName);

    bool IsLoaded() const { return _isLoaded; }
    // The language code last loaded.
    const QString& CurrentLocalization() const { return _code; }
    // The heading of the first column ever chosen; reloads keep it.
    const QString& LocalizationId() const { return _localizationId; }
    // A missing key is logged and answered with itself.
    QString GetTranslation(const QString& key) const;
    bool HasKey(const QString& key) const { return _localizedStrings.contains(key); }

private:
    void Merge(const QString& tableName);

    QString _mainTable;
    TableReader _readTable;
    QStringList _extraTables;
    QHash<QString, QString> _localizedStrings; // never holds a blank text
    QString _code;
    QString _localizationId;
    bool _isLoaded = false;
};
