#pragma once

#include <QString>

// The receiver in the game that a service answers to.
class AnswerTarget {
public:
    AnswerTarget() = default;
    // The receiver that a plugin's init text names.
    explicit AnswerTarget(const QString& initText);

    void Send(const QString& method, const QString& text = {}) const;
    void SendState(const QString& method, const char* state) const;

private:
    QString _object;
};
