/*
 * Fetches a file from the built-in folder or over HTTP and saves it in the data folder. Both ways
 * end in Deliver, which writes the bytes or logs that there were none, and its result goes to the
 * completion. The owner is handed on with each request.
 */
#include "content/downloadable_asset_provider.h"

#include "base/format.h"
#include "engine/frame/main_thread_dispatcher.h"
#include "engine/io/files.h"
#include "log/d.h"

namespace {

// False means either that there were no bytes or that writing them failed; only the first is
// logged here.
bool Deliver(const std::optional<QByteArray>& bytes, const QString& source, const QString& fileName) {
    if (bytes) return Files::WriteAtomically(Paths::Data(fileName), *bytes);
    D::Log("[DownloadableAssetProvider] Couldn't find file at " + source);
    return false;
}

} // namespace

void DownloadableAssetProvider::CopyFromBuiltIn(const QString& fileName, QObject* owner, Completion completion) {
    const QString source = BuiltInPath(fileName);
    // The file is read when the queued call runs, not now, so the lambda keeps its own copies of
    // the names.
    MainThreadDispatcher::Instance().Enqueue(
        owner, [source, fileName, completion] { completion(Deliver(Files::Read(source), source, fileName)); });
}

void DownloadableAssetProvider::DownloadPackFromServer(const QString& fileName, const QString& version,
                                                       const QString& savePrefix, QObject* owner,
                                                       Completion completion) {
    const QString base = _settings.serverAddress;
    // One closing slash of the base is dropped, so that addresses with and without it give the
    // same URL.
    const QUrl url(Format("{0}/{1}/{2}", base.endsWith(u'/') ? base.chopped(1) : base, version, fileName));
    const QString address = url.toDisplayString(); // without a password, should the address hold one
    D::Log("[DownloadableAssetProvider] Download file from url: " + address);
    // The prefix belongs to the saved name only; the server is asked for the bare file name.
    const auto onAnswer = [address, savedName = savePrefix + fileName, completion](const HttpResult& answer) {
        const bool success =
            Deliver(answer.Succeeded() ? std::optional(answer.body) : std::nullopt, address, savedName);
        D::Log(Format("[DownloadableAssetProvider] Downloaded file from url: {0} success : {1}", address, success));
        completion(success);
    };
    Http::Instance().Get(owner, url, onAnswer, _settings.limits);
}
