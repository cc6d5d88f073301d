#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QImage>

// Decodes picture files beside the game, on threads of its own, at most one a core, so that a decode never keeps Qt's
// drawing threads waiting. Each decode answers once: with the picture, or with a null one where the file is broken or
// huge, or the memory runs out. A decode that no thread has taken up by the time its answer is needed, as where no
// thread can be started, is done by the thread that asks.
class PictureDecoder {
public:
    class Decoding;

    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    // Waits for the decodes under way; those not yet begun are left to their askers.
    ~PictureDecoder();

    Decoding Start(QByteArray bytes);
    // The same in the thread that asks.
    static QImage DecodeHere(QByteArray bytes);

private:
    struct Job;

    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Job>> _waiting;
    std::vector<std::thread> _threads;
    size_t _idle = 0;
    bool _stopping = false;
};

class PictureDecoder::Decoding {
public:
    bool IsDone() const;
    // Waits for a decode under way, and does one that has not begun.
    QImage Take();

private:
    friend PictureDecoder;
    explicit Decoding(std::shared_ptr<Job> job) : _job(std::move(job)) {}

    std::shared_ptr<Job> _job;
};
