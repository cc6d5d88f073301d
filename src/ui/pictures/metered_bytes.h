#pragma once

#include <QIODevice>

// Bytes that a reader gets only as far as they have been allowed, so that a decoder which stops where they end does its
// work a piece at a time. Until the last byte is allowed, the reader is told that more will come.
class MeteredBytes : public QIODevice {
public:
    explicit MeteredBytes(QByteArray bytes);

    void Allow(qint64 more);
    bool AllAllowed() const { return _allowed == _bytes.size(); }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return _read == _bytes.size(); }
    qint64 bytesAvailable() const override { return _allowed - _read; }

protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _bytes;
    qint64 _allowed = 0;
    qint64 _read = 0;
};
