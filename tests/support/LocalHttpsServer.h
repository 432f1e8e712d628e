#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>

#include <functional>

namespace VeliraTest {

// An HTTPS server on 127.0.0.1 for the web requests' tests, with the self-signed certificate of
// tests/fixtures/tls (see make-certificate.sh there). It collects each complete request (headers and
// the body its Content-Length announces) and answers with what respond returns; an empty answer
// sends nothing and keeps the connection open. Runs in the test's event loop.
class LocalHttpsServer
{
public:
    LocalHttpsServer()
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(Certificate());
        QFile keyFile(QStringLiteral("tests/fixtures/tls/local-server-key.pem"));
        if (keyFile.open(QIODevice::ReadOnly))
            tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(tls);
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [this] { Accept(); });
        server.listen(QHostAddress::LocalHost, 0);
    }

    static QSslCertificate Certificate()
    {
        QFile file(QStringLiteral("tests/fixtures/tls/local-server-cert.pem"));
        return file.open(QIODevice::ReadOnly) ? QSslCertificate(file.readAll()) : QSslCertificate();
    }

    bool IsListening() const { return server.isListening(); }
    // "127.0.0.1:<port>", as the web service's host setting names it.
    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }

    // The answer to one request; empty: none.
    std::function<QByteArray(const QByteArray& request)> respond;
    // Every complete request, in order.
    QList<QByteArray> requests;
    int connections = 0;

    static QByteArray Answer(int status, const QByteArray& reason, const QByteArray& body,
                             const QByteArray& contentType = QByteArrayLiteral("application/json"))
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\nContent-Type: " + contentType +
               "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void Accept()
    {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            ++connections;
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                qsizetype length = 0;
                for (const QByteArray& line : buffer->left(end).split('\n')) {
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                }
                if (buffer->size() < end + 4 + length)
                    return;
                const QByteArray request = buffer->left(end + 4 + length);
                buffer->remove(0, end + 4 + length);
                requests.push_back(request);
                const QByteArray answer = respond ? respond(request) : QByteArray();
                if (!answer.isEmpty()) {
                    socket->write(answer);
                    socket->disconnectFromHost();
                }
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QSslServer server;
};

// Makes the test's TLS configuration trust the local server's certificate for its lifetime.
class TrustLocalServer
{
public:
    TrustLocalServer() : previous(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = previous;
        trusting.addCaCertificate(LocalHttpsServer::Certificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustLocalServer() { QSslConfiguration::setDefaultConfiguration(previous); }
    TrustLocalServer(const TrustLocalServer&) = delete;
    TrustLocalServer& operator=(const TrustLocalServer&) = delete;

private:
    QSslConfiguration previous;
};

} // namespace VeliraTest
