#pragma once

#include <QQuickItem>

// One how-to-play slide. Its template runs its animation, from the beginning, while `playing` is set.
class SlideData : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The key of the action button's caption on this slide.
    Q_PROPERTY(QString buttonCaption MEMBER ButtonCaption)
    Q_PROPERTY(bool playing MEMBER _playing NOTIFY playingChanged)

public:
    QString ButtonCaption;

    void SetPlaying(bool playing) {
        if (std::exchange(_playing, playing) != playing) emit playingChanged();
    }

signals:
    void playingChanged();

private:
    bool _playing = false;
};
