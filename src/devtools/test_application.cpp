/*
 * A button starts or cancels a per-frame job, and that job walks an index through the package's
 * levels and textures. The index outlives a stop, so the next start goes on where the last one
 * ended.
 */
#include "devtools/test_application.h"

#include "base/format.h"
#include "content/pm_data_loader.h"
#include "engine/frame/timers.h"

namespace {

constexpr auto Levels = "PMG/1/4/1";
constexpr auto Textures = "PMG/1/4/2";

} // namespace

void TestApplication::OnButtonClicked() {
    if (IsStarted())
        _cycle.Cancel();
    else
        _cycle = Timers::EveryFrame(this, [this] { ShowNext(); });
    emit startedChanged();
}

void TestApplication::ShowNext() {
    const PMDataLoader& content = PMDataLoader::Instance();
    const int count = content.Initialized() ? int(content.CategoryCount(Levels)) : 0;
    // Until the package is initialised, the job idles and leaves the index alone.
    if (count == 0) return;
    _img->SetTexture(content.ResourceTexture(Format("{0}/{1}", Textures, _index)));
    content.ResourceLevelData(Format("{0}/{1}", Levels, _index));
    _index = _index < count ? _index + 1 : 0;
}
