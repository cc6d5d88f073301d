#include "ui/pictures/picture_frame.h"

#include "engine/tween/tweens.h"
#include "localization/localization_manager.h"

namespace {

// The room round the name in its box, and the largest box.
constexpr QSizeF LabelPadding{220, 125};
constexpr QSizeF LargestLabelBox{680, 250};

} // namespace

void PictureFrame::SetupPicture(const QImage& sprite, bool isDynamic, const QString& name, const QString& frameSprite) {
    // A puzzle's cells stay square; a drawing is scaled smoothly.
    _picture->setSmooth(sprite.width() > 64);
    _picture->SetTexture(sprite);
    _isDynamicSprite = isDynamic;
    SetupPictureLabel(name);
    if (_frame) _frame->SetSource(frameSprite);
}

void PictureFrame::SetupPictureLabel(const QString& name) {
    if (name.isEmpty()) return;
    _description->SetText(LocalizationManager::GetTranslationForContent(name.mid(name.indexOf('.') + 1).trimmed()));
    LocalizationManager::UpdateFontIfNeeded(_description);
    // The box fits the name, the width first: a narrower box may wrap the name onto more lines.
    QQuickItem* box = _description->parentItem();
    box->setWidth(std::min(_description->implicitWidth() + LabelPadding.width(), LargestLabelBox.width()));
    box->setHeight(std::min(_description->implicitHeight() + LabelPadding.height(), LargestLabelBox.height()));
}

void PictureFrame::AddAnimation(const QByteArray& gifAsset) {
    if (!_animation) return;
    _animation->OnStateChanged.Disconnect(this);
    _animation->OnStateChanged.Connect(this, [this](AnimatedGifImage::State state) {
        _picture->setVisible(state != AnimatedGifImage::State::Playing);
        _animation->setVisible(state == AnimatedGifImage::State::Playing);
    });
    _animation->SetGifAsset(gifAsset, true);
}

void PictureFrame::AnimateAppear() {
    Tweens::Kill(this, true);
    Tweens::Scale(this, 0.4 * scale(), 0.3).From().SetEase(Ease::OutBack);
    Tweens::Fade(this, 0, 0.15).From();
}

void PictureFrame::AnimateHide() {
    Tweens::Kill(this, true);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, 0.85, 0.3))
        .Join(Tweens::Fade(this, 0, 0.3))
        .SetEase(Ease::OutSine);
}

void PictureFrame::UnloadTexture() {
    if (_isDynamicSprite) _picture->SetTexture({});
}
