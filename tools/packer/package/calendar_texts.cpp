/*
 * Writes one JSON file per language, a list of key and value pairs, with the keys taken from the
 * English file and the texts from the table.
 */
#include "package/calendar_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "source/source_file.h"

namespace packer {

void WriteCalendarTexts(const TranslationTable& texts, const std::filesystem::path& englishFile,
                        const std::filesystem::path& folder) {
    // Without daily texts there is nothing to write.
    if (!exists(englishFile)) return;
    Definitions english;
    ReadDefinitions(englishFile, english);
    create_directories(folder);
    for (size_t column = 0; column < Languages.size(); ++column) {
        QJsonArray items;
        for (const auto& [key, line] : english) {
            // The key must be in the table, or at() throws.
            items.append(QJsonObject{{"key", key.c_str()}, {"value", texts.at(key)[column].c_str()}});
        }
        WriteFile(folder / (std::string(Languages[column].tag) + ".json"),
                  QJsonDocument(QJsonObject{{"localizationList", items}}).toJson().toStdString());
    }
}

} // namespace packer
