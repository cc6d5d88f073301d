#pragma once

#include <QQuickItem>

#include "engine/frame/job.h"

namespace Corvane::DailyChallenge {

// Turns and pulses its content for as long as it can be seen.
class TransformRotataor : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // 1 is fifty degrees a second.
    Q_PROPERTY(double angularSpeed MEMBER _angularSpeed)
    // The pulse: radians a second, and by how much the scale swings.
    Q_PROPERTY(double speed MEMBER _speed)
    Q_PROPERTY(double briefRange MEMBER _briefRange)

public:
    explicit TransformRotataor(QQuickItem* parent = nullptr);

private:
    void Update();

    double _angularSpeed = 0;
    double _speed = 0;
    double _briefRange = 0;
    double _phase = 0;
};

} // namespace Corvane::DailyChallenge
