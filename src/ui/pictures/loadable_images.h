#pragma once
// Images that find their drawing among the game's assets, and keep what they show when it is not there.

#include "engine/items/svg_image.h"

// Shows the app's icon or logo, whichever drawing that is.
class SpriteReplacer : public SvgImage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SpriteId spriteId MEMBER _spriteId)
    // It takes the drawing's own size.
    Q_PROPERTY(bool rescale MEMBER _rescale)

public:
    enum SpriteId { AppIcon, AppLogo };
    Q_ENUM(SpriteId)

protected:
    void componentComplete() override;

private:
    SpriteId _spriteId = AppIcon;
    bool _rescale = false;
};

// Shows the drawing at `pathToTex`, such as "art/mascot".
class LoadableImage : public SvgImage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pathToTex MEMBER _pathToTex)

public:
    void TryLoad();

protected:
    virtual QString Path() const { return _pathToTex; }
    void componentComplete() override;

private:
    QString _pathToTex;
};

// Shows the drawing `spriteName` of the folder `pathToAtlas`.
class LoadableAtlas : public LoadableImage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pathToAtlas MEMBER _pathToAtlas)
    Q_PROPERTY(QString spriteName MEMBER _spriteName)

protected:
    QString Path() const override { return _pathToAtlas + '/' + _spriteName; }

private:
    QString _pathToAtlas;
    QString _spriteName;
};
