#pragma once

#include <deque>
#include <vector>

#include <QQuickItem>

// A row of a RecycledListView.
class ListItem : public QQuickItem {
public:
    using QQuickItem::QQuickItem;

    // The index of the row that it shows now.
    int Position = 0;

    // Lets go of what it showed.
    virtual void Clear() {}
};

// What a RecycledListView shows: rows of one height.
class IListViewAdapter {
public:
    virtual ~IListViewAdapter() = default;

    virtual int Count() const = 0;
    virtual double ItemHeight() const = 0;
    virtual double BottomMargin() const = 0;
    virtual ListItem* CreateItem(QQuickItem* parent) = 0;
    virtual void SetItemContent(ListItem& item) = 0;
};

// A vertical list of any length in which only the rows in view exist. A row that scrolls out waits in a pool to be the
// next that scrolls in. RecycledList.qml is its template.
class RecycledListView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The parent of the rows, inside whatever scrolls.
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(double scrollY READ ScrollY WRITE SetScrollY)

public:
    using QQuickItem::QQuickItem;

    // The adapter must last as long as the view is used.
    void SetAdapter(IListViewAdapter* adapter) { _adapter = adapter; }
    // The data or the row height has changed.
    void UpdateList();

    double ScrollY() const { return _scrollY; }
    void SetScrollY(double y);

signals:
    // For the template's scroller.
    void stopRequested();
    void topRequested();
    void contentResized();

protected:
    void geometryChange(const QRectF& geometry, const QRectF& old) override;

private:
    void UpdateItemsInTheList();
    ListItem* Place(int position);
    void Recycle(ListItem* row);

    QQuickItem* _content = nullptr;
    IListViewAdapter* _adapter = nullptr;
    double _scrollY = 0;
    std::deque<ListItem*> _items; // the rows in view, from the top down
    std::vector<ListItem*> _pooledItems;
};
