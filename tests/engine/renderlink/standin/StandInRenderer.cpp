// A stand-in for the external renderer, for the tests of the renderer link. Started with
// "-telnet:pipe@<base>", it serves commands at "<base>.cmd" and writes its replies to "<base>.out":
// NUL-terminated lines, a greeting and a prompt ("> ") after each command. "@\"<file>\"" runs a
// macro file (first line "#LXMacro#"), answering "+ ok" and a prompt once for the whole file. Every
// command and macro line is appended to "<base>.log", and so is every preview request. Besides the renderer's
// "app.quit" and "previewPipe.start \"<path>\"" (which opens the preview service there) it knows these test lines:
//   standin.crash          ends the process at once with exit code 3
//   standin.noOk           answers the macro with a prompt alone
//   standin.reply <hex>    writes the decoded bytes to the reply channel
//   standin.frames <mode>  what GetFrame answers: bytes (default), float, none, huge, cut; once (one
//                          frame, then none), larger (one frame a pixel wider and taller than asked,
//                          then once)
//   standin.badReply       answers the next SetResolution with a wrong reply code
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <cstring>

namespace {

QString base;
QLocalSocket* replies = nullptr;
// What was answered before the reply channel was connected.
QByteArray unsent;
QByteArray frameMode = "bytes";
bool badReply = false;
qint32 previewWidth = 2;
qint32 previewHeight = 2;

void Log(const QByteArray& line)
{
    QFile log(base + QStringLiteral(".log"));
    if (log.open(QIODevice::Append))
        log.write(line + '\n');
}

void Reply(const QByteArray& bytes)
{
    if (replies == nullptr) {
        unsent += bytes;
        return;
    }
    replies->write(bytes);
    replies->flush();
}

QByteArray Word(quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&little), 4);
}

QByteArray Float(float value)
{
    quint32 word = 0;
    std::memcpy(&word, &value, 4);
    return Word(word);
}

float FloatAt(const QByteArray& bytes, qsizetype at)
{
    const quint32 word = qFromLittleEndian<quint32>(bytes.constData() + at);
    float value = 0.f;
    std::memcpy(&value, &word, 4);
    return value;
}

void LogRequest(quint32 code, const QByteArray& request)
{
    const auto word = [&request](qsizetype at) {
        return QByteArray::number(qFromLittleEndian<quint32>(request.constData() + at));
    };
    const auto real = [&request](qsizetype at) { return QByteArray::number(FloatAt(request, at)); };
    if (code == 0x10001000u)
        Log("preview: hello");
    else if (code == 0x10002000u)
        Log("preview: SetResolution " + word(4) + ' ' + word(8));
    else if (code == 0x10002004u)
        Log("preview: SetQualityDraft " + word(4) + ' ' + real(8));
    else if (code == 0x10002009u)
        Log("preview: SetCamera " + real(4) + ' ' + real(8) + ' ' + real(12) + ' ' + real(16) + ' ' + real(20) + ' ' +
            real(24) + ' ' + real(28) + ' ' + word(32));
    else if (code == 0x10004000u)
        Log("preview: GetPreviewId");
    else if (code == 0x10003000u)
        Log("preview: GetFrame");
    else
        Log("preview: " + QByteArray::number(code, 16));
}

// The binary preview protocol: whole requests are taken from the front of the buffer.
void ServePreview(QLocalSocket* socket, QByteArray& buffer)
{
    for (;;) {
        if (buffer.size() < 4)
            return;
        const quint32 code = qFromLittleEndian<quint32>(buffer.constData());
        qsizetype length = 4;
        if (code == 0x10001000u)
            length = 5;
        else if (code == 0x10002000u || code == 0x10002004u)
            length = 12;
        else if (code == 0x10002009u)
            length = 36;
        if (buffer.size() < length)
            return;
        const QByteArray request = buffer.left(length);
        buffer.remove(0, length);
        LogRequest(code, request);
        QByteArray answer;
        if (code == 0x10002000u) {
            previewWidth = qint32(qFromLittleEndian<quint32>(request.constData() + 4));
            previewHeight = qint32(qFromLittleEndian<quint32>(request.constData() + 8));
            answer = Word(badReply ? 0x20002001u : 0x20002000u);
            badReply = false;
        } else if (code == 0x10004000u) {
            answer = Word(0x20004000u) + Word(7);
        } else if (code == 0x10003000u) {
            if (frameMode == "none") {
                answer = Word(0x20003101u);
            } else if (frameMode == "huge") {
                answer = Word(0x20003000u) + Word(100000) + Word(100000);
            } else if (frameMode == "float") {
                answer = Word(0x20003002u) + Word(1) + Word(1) + Float(1.5f) + Float(0.5f) + Float(-0.2f) + Float(1.f);
            } else {
                const qint32 grow = frameMode == "larger" ? 1 : 0;
                const qint32 width = previewWidth + grow;
                const qint32 height = previewHeight + grow;
                if (frameMode == "larger")
                    frameMode = "once";
                else if (frameMode == "once")
                    frameMode = "none";
                answer = Word(0x20003000u) + Word(quint32(width)) + Word(quint32(height));
                for (qint32 y = 0; y < height; ++y)
                    for (qint32 x = 0; x < width; ++x)
                        answer += QByteArray(1, char(10 + x)) + char(20 + y) + char(30);
                if (frameMode == "cut") {
                    socket->write(answer.left(answer.size() - 2));
                    socket->flush();
                    socket->disconnectFromServer();
                    return;
                }
            }
        } else {
            answer = Word(code + 0x10000000u);
        }
        socket->write(answer);
        socket->flush();
    }
}

void StartPreview(const QString& path)
{
    auto* server = new QLocalServer(qApp);
    QLocalServer::removeServer(path);
    if (!server->listen(path))
        return;
    QObject::connect(server, &QLocalServer::newConnection, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            auto* buffer = new QByteArray;
            QObject::connect(socket, &QLocalSocket::readyRead, [socket, buffer] {
                *buffer += socket->readAll();
                ServePreview(socket, *buffer);
            });
        }
    });
}

QString Unquoted(const QByteArray& text)
{
    QByteArray path = text.trimmed();
    if (path.startsWith('"') && path.endsWith('"') && path.size() >= 2)
        path = path.mid(1, path.size() - 2);
    return QFile::decodeName(path);
}

void RunMacro(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Reply(QByteArray("- cannot open the macro\0> \0", 27));
        return;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.front() != "#LXMacro#") {
        Reply(QByteArray("- not a macro", 14) + QByteArray("> \0", 3));
        return;
    }
    bool ok = true;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty())
            continue;
        Log("macro: " + line);
        if (line == "standin.crash")
            std::_Exit(3);
        if (line == "standin.noOk")
            ok = false;
        if (line == "standin.badReply")
            badReply = true;
        if (line.startsWith("standin.frames "))
            frameMode = line.mid(15).trimmed();
        if (line.startsWith("previewPipe.start "))
            StartPreview(Unquoted(line.mid(18)));
    }
    // A carriage return before the NUL, as the renderer writes some lines.
    Reply(ok ? QByteArray("+ ok\r\0> \0", 9) : QByteArray("> \0", 3));
}

void Command(const QByteArray& command)
{
    Log(command);
    if (command == "app.quit") {
        QTimer::singleShot(0, qApp, [] { qApp->exit(0); });
        return;
    }
    if (command.startsWith('@')) {
        RunMacro(Unquoted(command.mid(1)));
        return;
    }
    if (command.startsWith("standin.reply ")) {
        Reply(QByteArray::fromHex(command.mid(14)));
        return;
    }
    Reply(QByteArray("+ \0> \0", 6));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    for (const QString& argument : arguments)
        if (argument.startsWith(QStringLiteral("-telnet:pipe@")))
            base = argument.mid(13);
    if (base.isEmpty())
        return 2;
    QLocalServer commands;
    QLocalServer output;
    QLocalServer::removeServer(base + QStringLiteral(".cmd"));
    QLocalServer::removeServer(base + QStringLiteral(".out"));
    if (!commands.listen(base + QStringLiteral(".cmd")))
        return 2;
    // A renderer that is slow to open its second channel, for the program to wait for.
    const int outputDelayMs = qEnvironmentVariableIntValue("VELIRA_STANDIN_OUTPUT_DELAY_MS");
    if (outputDelayMs > 0)
        QThread::msleep(outputDelayMs);
    if (!output.listen(base + QStringLiteral(".out")))
        return 2;
    QByteArray pending;
    QObject::connect(&output, &QLocalServer::newConnection, [&] {
        replies = output.nextPendingConnection();
        Reply(QByteArray(": Stand-in renderer\0> \0", 23) + unsent);
        unsent.clear();
    });
    QObject::connect(&commands, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = commands.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, [socket, &pending] {
            pending += socket->readAll();
            for (qsizetype end = pending.indexOf('\0'); end >= 0; end = pending.indexOf('\0')) {
                const QByteArray command = pending.left(end);
                pending.remove(0, end + 1);
                Command(command);
            }
        });
        // The program went away: so does the renderer.
        QObject::connect(socket, &QLocalSocket::disconnected, qApp, [] { qApp->exit(0); });
    });
    return app.exec();
}
