#pragma once

#include <optional>

#include <QQuickItem>
#include <QQuickWindow>

#include "base/signal.h"
#include "base/singleton.h"

// The window. It holds the stage, on which every Canvas stands, and turns the mouse, touches and Escape into Input.
class GameWindow : public QQuickWindow, public Singleton<GameWindow> {
public:
    explicit GameWindow(QSize size);
    ~GameWindow() override;

    // The device's screen as the game sees it: all of the window, or a portrait part of it between two bars.
    QQuickItem* Stage() const { return _stage.get(); }
    QSizeF ScreenSize() const { return _stage->size(); }
    void SetPortraitOnly(bool portraitOnly);
    // Deletes everything on the stage, the topmost first.
    void ClearStage();

    Signal<> ScreenSizeChanged;

protected:
    bool event(QEvent* event) override;

private:
    void FitStage();
    void RouteMouse(const QMouseEvent& event);
    void RouteTouches(const QTouchEvent& event);
    void Press(int id, QPointF position, quint64 timestamp);
    void Move(int id, QPointF position, quint64 timestamp);
    void Release(int id, QPointF position, quint64 timestamp);
    void Cancel(int id, quint64 timestamp);
    void DeliverToItems(QEvent::Type type, QPointF position, quint64 timestamp);

    std::unique_ptr<QQuickItem> _stage;
    std::optional<int> _firstFinger;
    bool _portraitOnly = false;
};
