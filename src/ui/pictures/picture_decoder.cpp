#include "ui/pictures/picture_decoder.h"

#include <atomic>

#include <QBuffer>

#include "ui/pictures/image_limits.h"

struct PictureDecoder::Job {
    enum Stage : int { Waiting, Decoding, Done };

    // Whichever thread comes first, the decoder's or the asker's, decodes.
    bool TakeUp() {
        int waiting = Waiting;
        return stage.compare_exchange_strong(waiting, Decoding);
    }
    void Decode() {
        try {
            QBuffer buffer(&bytes);
            if (!QImageReader(&buffer).read(&image)) image = QImage();
        } catch (...) {
            image = QImage();
        }
        stage.store(Done, std::memory_order_release);
        stage.notify_all();
    }

    std::atomic<int> stage = Waiting;
    QByteArray bytes;
    QImage image;
};

PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        _waiting.clear();
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

PictureDecoder::Decoding PictureDecoder::Start(QByteArray bytes) {
    try {
        auto job = std::make_shared<Job>();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        if (DecodedFrameBytes(reader) == 0) {
            job->stage = Job::Done;
            return Decoding(job);
        }
        // The picture is made here and the decoder fills it in there: memory taken in another thread stays in that
        // thread's heap once it is freed, and pictures of the screen's size would soon add up. A reader that cannot
        // tell its format beforehand makes the picture itself.
        job->image = QImage(reader.size(), reader.imageFormat());
        job->bytes = std::move(bytes);
        const std::lock_guard lock(_mutex);
        _waiting.push_back(job);
        if (_waiting.size() > _idle && _threads.size() < std::max(1U, std::thread::hardware_concurrency())) {
            try {
                _threads.emplace_back([this] { Work(); });
            } catch (const std::exception&) {
                // No thread can be started now: the job waits for one that runs, or for its asker.
            }
        }
        _wake.notify_one();
        return Decoding(std::move(job));
    } catch (const std::bad_alloc&) {
        return Decoding(nullptr);
    }
}

QImage PictureDecoder::DecodeHere(QByteArray bytes) {
    try {
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        return DecodedFrameBytes(reader) > 0 ? reader.read() : QImage();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void PictureDecoder::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        ++_idle;
        _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        --_idle;
        if (_stopping) return;
        const std::shared_ptr<Job> job = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        if (job->TakeUp()) job->Decode();
        lock.lock();
    }
}

bool PictureDecoder::Decoding::IsDone() const {
    return !_job || _job->stage.load(std::memory_order_acquire) == Job::Done;
}

QImage PictureDecoder::Decoding::Take() {
    if (!_job) return {};
    if (_job->TakeUp()) _job->Decode();
    for (int stage = _job->stage.load(std::memory_order_acquire); stage != Job::Done;
         stage = _job->stage.load(std::memory_order_acquire))
        _job->stage.wait(stage, std::memory_order_acquire);
    return std::exchange(_job->image, QImage());
}
