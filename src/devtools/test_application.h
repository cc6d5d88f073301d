#pragma once

#include "engine/frame/job.h"
#include "ui/pictures/raw_image.h"

// Exercises the content package: while it runs, it loads one level and shows one picture in every frame.
class TestApplication : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* img MEMBER _img REQUIRED)
    Q_PROPERTY(bool started READ IsStarted NOTIFY startedChanged)

public:
    using QQuickItem::QQuickItem;

    bool IsStarted() const { return _cycle.IsActive(); }
    // Starts or stops.
    Q_INVOKABLE void OnButtonClicked();

signals:
    void startedChanged();

private:
    void ShowNext();

    RawImage* _img = nullptr;
    JobHandle _cycle;
    int _index = 1;
};
