#pragma once

#include <vector>

#include <QImage>
#include <QString>

// Lays captioned screenshots of one size side by side, and writes them as <prefix>-01.png, <prefix>-02.png and so on.
// Throws std::runtime_error when a file cannot be written.
class ContactSheets {
public:
    ContactSheets(QString prefix, QSize window);

    void Add(const QString& caption, const QImage& screenshot);
    // Writes the sheet that is being filled.
    void Flush();

private:
    QString _prefix;
    QSize _picture;
    int _columns;
    int _written = 0;
    std::vector<std::pair<QString, QImage>> _shots;
};
