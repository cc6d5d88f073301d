/*
 * Fills a tutorial page with its colour, text and picture; the picture is set by a callback.
 */
#include "daily_challenge/view/tutorial/tutor_page.h"

#include "base/format.h"

namespace Corvane::DailyChallenge {

void TutorPage::InitPage(const TutorContentPage& content, int pageNumber, TextureProvider& textures) {
    _ground->SetColor(content.mainColor);
    // The text keys count from 1, so page 0 takes "dc_tutorial_1".
    _mainText->SetKey(Format("dc_tutorial_{0}", pageNumber + 1));
    textures.GetTutuorSprite(content.spriteSAPath, [this](const QImage& picture) { _mainImage->SetTexture(picture); });
}

} // namespace Corvane::DailyChallenge
