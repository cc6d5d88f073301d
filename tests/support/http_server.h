#pragma once

#include <stdexcept>

#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A real HTTP server on a free loopback port, for tests of what the game downloads. It runs on the
// test's own thread and answers while Qt's events are being served. An unknown path is a 404.
class HttpServer {
public:
    HttpServer() {
        if (!_listener.listen(QHostAddress::LocalHost))
            throw std::runtime_error("cannot listen on the loopback interface");
        QObject::connect(&_listener, &QTcpServer::newConnection, &_listener, [this] {
            while (QTcpSocket* socket = _listener.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
        });
    }

    // "http://127.0.0.1:<port>", without a closing slash.
    QString Address() const { return QString("http://127.0.0.1:%1").arg(_listener.serverPort()); }
    // The paths asked for so far, in order.
    const QStringList& Requests() const { return _requests; }

    void Serve(const QString& path, const QByteArray& body) { _answers[path] = Head("200 OK", body.size()) + body; }
    // Announces the whole body, sends half of it and hangs up.
    void ServeCutShort(const QString& path, const QByteArray& body) {
        _answers[path] = Head("200 OK", body.size()) + body.left(body.size() / 2);
    }
    // Takes the request and never answers it.
    void ServeSilence(const QString& path) { _answers[path] = {}; }

private:
    static QByteArray Head(const QByteArray& status, qsizetype length) {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(length) +
               "\r\nConnection: close\r\n\r\n";
    }

    void Answer(QTcpSocket& socket) {
        if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n")) return;
        const QString path = QString::fromUtf8(socket.readAll().split(' ').value(1));
        _requests.append(path);
        const QByteArray answer = _answers.value(path, Head("404 Not Found", 0));
        if (answer.isEmpty()) return;
        socket.write(answer);
        socket.disconnectFromHost();
    }

    QHash<QString, QByteArray> _answers;
    QStringList _requests;
    QTcpServer _listener;
};
