#pragma once

#include <vector>

#include <QHash>
#include <QString>

namespace Corvane::DailyChallenge {

struct LanguageFile {
    QString LanguageCode; // lower-case letters only
    QString File;
};

struct LocalizationControllerSettings {
    QString defaultLanguageCode;
    bool logIfValueIsNull = false;
    bool textInverseFromArabicUi = false;
};

// Finds and reads the calendar's language files: {"localizationList": [{"key": ..., "value": ...}]}.
class LocalizationFileDataProvider {
public:
    using LocalizationData = QHash<QString, QString>;

    explicit LocalizationFileDataProvider(std::vector<LanguageFile> files) : _files(std::move(files)) {}

    // The code of the file that suits best, or an empty text. An equal code wins over one that only overlaps.
    QString ParseLanguageCode(const QString& code) const;
    // Empty when no file suits or it cannot be read.
    LocalizationData GetLocalization(const QString& code) const;
    const std::vector<LanguageFile>& GetLanguagesList() const { return _files; }

private:
    const LanguageFile* Match(const QString& code) const;

    std::vector<LanguageFile> _files;
};

// The calendar's own texts, in the language that it was made for.
class LocalizationController {
public:
    LocalizationController(const LocalizationFileDataProvider& provider, LocalizationControllerSettings settings,
                           const QString& languageCode);

    // Falls back to the default language, and then to an empty text.
    QString GetValueByKey(const QString& key) const;
    // Labels are to be mirrored.
    bool IsArabic() const { return _settings.textInverseFromArabicUi && _actualLanguage.contains("ar"); }

private:
    LocalizationControllerSettings _settings;
    QString _actualLanguage;
    LocalizationFileDataProvider::LocalizationData _actualLocalization;
    LocalizationFileDataProvider::LocalizationData _defaultLocalization;
};

} // namespace Corvane::DailyChallenge
