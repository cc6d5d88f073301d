#pragma once

#include <functional>
#include <memory>

class PictureData;
class QQuickItem;

// What a set of how-to-play slides explains.
enum class HowToPlay { Cursor = 0, Zoom = 1, Multicolor = 2 };

// What a game asks of the screen that it is played on. The screens that it leads to are built on top of the puzzle.
class IGameScreen {
public:
    virtual ~IGameScreen() = default;

    virtual bool IsTopScreen() const = 0;
    // At once when the screen has appeared, else as soon as it has.
    virtual void RunWhenAppear(std::function<void()> action) = 0;
    virtual void OpenHowToPlay(HowToPlay topic) = 0;
    // `board` is where the revealed picture stands.
    virtual void OpenWinScreen(const std::shared_ptr<PictureData>& picture, QQuickItem* board) = 0;
};
