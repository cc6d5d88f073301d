/*
 * Converts the pictures of one folder into clue texts in another. Both folders live in the
 * preferences, and choosing one takes two steps: ChangeSrc or ChangeDst notes which is meant and
 * asks for it, then Choose stores the answer. Generate reads both folders afresh, goes on past
 * pictures that fail, and sums up the run in the status.
 */
#include "devtools/image_converter.h"

#include <QDir>

#include "base/format.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "log/d.h"
#include "picture/picture_data.h"
#include "store/prefs.h"

namespace {

constexpr const char* SourceKey = "ImageConverter_src";
constexpr const char* DestKey = "ImageConverter_dst";
constexpr const char* CollectedFile = "_all_data.txt";

} // namespace

QString ImageConverter::SourceDirectory() const {
    // Until a folder has been chosen, the data folder stands in.
    return Prefs::Instance().GetString(SourceKey, Paths::Data());
}

QString ImageConverter::DestDirectory() const {
    return Prefs::Instance().GetString(DestKey, Paths::Data());
}

void ImageConverter::ChangeSrc() {
    _keyBeingChosen = SourceKey;
    emit folderWanted("Select source directory", SourceDirectory());
}

void ImageConverter::ChangeDst() {
    _keyBeingChosen = DestKey;
    emit folderWanted("Select destination directory", DestDirectory());
}

void ImageConverter::Choose(const QString& folder) {
    // The key is taken out as it is read, so one request accepts one answer, and a cancelled
    // choice leaves nothing pending.
    const char* key = std::exchange(_keyBeingChosen, nullptr);
    if (!key || folder.isEmpty()) return;
    Prefs::Instance().SetString(key, folder);
    Prefs::Instance().Save();
    emit directoriesChanged();
}

void ImageConverter::Generate() {
    const QDir destination(DestDirectory());
    const auto write = [&](const QString& name, const QString& text) {
        return Files::WriteAtomically(destination.filePath(name), text.toUtf8());
    };
    QString collected;
    QStringList failures;
    int converted = 0;
    for (const QFileInfo& file : QDir(SourceDirectory()).entryInfoList({"*.png"}, QDir::Files)) {
        const PictureData picture(QImage(file.filePath()), file.completeBaseName());
        const QString clues = picture.SerializeData(_format ? 2 : 1);
        // An empty picture counts as failed and no file is written for it, because the check comes
        // before the write.
        if (picture.IsEmpty() || !write(file.completeBaseName() + ".txt", clues)) {
            failures.append(file.fileName());
            continue;
        }
        collected += "\n\n" + file.fileName() + "\n\n" + clues + '\n';
        ++converted;
    }
    // The collected file is written even when no picture was converted. Its failure is listed with
    // the others but does not change the count.
    if (!write(CollectedFile, collected)) failures.append(CollectedFile);
    D::Log(D::Tag::Screens, collected);

    _status = Format("Converted: {0}", converted);
    if (!failures.isEmpty()) _status += "\nFailed: " + failures.join(", ");
    emit statusChanged();
}
