#pragma once

#include "engine/items/svg_image.h"
#include "localization/localized_rich_text.h"
#include "ui/pictures/animated_gif_image.h"

// A framed picture with its name under it, which pops in and out. FramedPicture.qml is its template.
class PictureFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* picture MEMBER _picture)
    Q_PROPERTY(SvgImage* frame MEMBER _frame)
    Q_PROPERTY(LocalizedRichText* description MEMBER _description)
    Q_PROPERTY(AnimatedGifImage* animation MEMBER _animation)

public:
    static constexpr auto Template = "ui/pictures/FramedPicture.qml";

    // `frameSprite` names a drawing to lay over the picture, or is empty.
    void SetupPicture(const QImage& sprite, bool isDynamic, const QString& name, const QString& frameSprite = {});
    // Shows the translation of a picture's name, less any "12." before it, and fits the label's box (its parent) to it.
    void SetupPictureLabel(const QString& name);
    // The GIF takes the picture's place while it plays.
    void AddAnimation(const QByteArray& gifAsset);
    void AnimateAppear();
    void AnimateHide();
    // Lets go of a picture that was made at run time.
    void UnloadTexture();

private:
    RawImage* _picture = nullptr;
    SvgImage* _frame = nullptr;
    LocalizedRichText* _description = nullptr;
    AnimatedGifImage* _animation = nullptr;
    bool _isDynamicSprite = false;
};
