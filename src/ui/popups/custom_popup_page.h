#pragma once

#include "localization/localized_rich_text.h"

// One page of a MenuCustomPopup: its content and under it a description.
class CustomPopupPage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* objectPlacement MEMBER _objectPlacement)
    Q_PROPERTY(LocalizedRichText* description MEMBER _description)
    Q_PROPERTY(QQuickItem* mainObject MEMBER _mainObject NOTIFY mainObjectChanged)

public:
    void Set(const QString& mainObject, const QString& description);
    LocalizedRichText* Description() const { return _description; }
    template <class T>
    T* GetMainObject() const {
        return qobject_cast<T*>(_mainObject);
    }

signals:
    void mainObjectChanged();

private:
    QQuickItem* _objectPlacement = nullptr;
    LocalizedRichText* _description = nullptr;
    QQuickItem* _mainObject = nullptr;
};

// Placed in a page's content and filling it, it makes the popup as tall as `targetObject` needs. When the screen is too
// short for that, it lets the Flickable `scrollForNotEnoughSpace` scroll.
class CustomPopupResizer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetObject MEMBER _targetObject)
    Q_PROPERTY(double offset MEMBER _offset)
    Q_PROPERTY(QQuickItem* scrollForNotEnoughSpace MEMBER _scrollForNotEnoughSpace)

protected:
    void componentComplete() override;

private:
    void Resize();

    QQuickItem* _targetObject = nullptr;
    double _offset = 0;
    QQuickItem* _scrollForNotEnoughSpace = nullptr;
};
