#pragma once

#include <QQuickItem>

// A maker's tool: turns every PNG of a folder, one pixel a cell, into a text file of its clues. It remembers the two
// folders from one run to the next.
class ImageConverter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sourceDirectory READ SourceDirectory NOTIFY directoriesChanged)
    Q_PROPERTY(QString destDirectory READ DestDirectory NOTIFY directoriesChanged)
    // On for clue format 2 (JSON), off for format 1 (plain lines).
    Q_PROPERTY(bool format MEMBER _format NOTIFY formatChanged)
    // What the last Generate came to.
    Q_PROPERTY(QString status MEMBER _status NOTIFY statusChanged)

public:
    using QQuickItem::QQuickItem;

    QString SourceDirectory() const;
    QString DestDirectory() const;

    // Each asks the template's folder chooser, which answers through Choose.
    Q_INVOKABLE void ChangeSrc();
    Q_INVOKABLE void ChangeDst();
    // An empty answer keeps the current folder.
    Q_INVOKABLE void Choose(const QString& folder);
    // Writes "<picture>.txt" for each picture, and all of them once more into "_all_data.txt".
    Q_INVOKABLE void Generate();

signals:
    void directoriesChanged();
    void formatChanged();
    void statusChanged();
    void folderWanted(const QString& title, const QString& current);

private:
    bool _format = false;
    QString _status;
    const char* _keyBeingChosen = nullptr;
};
