/*
 * Keeps one running copy per data folder reachable by later starts, over a local socket whose name
 * is made from the folder and the user. The server side answers a single line: on the expected
 * request it runs the comeForward callback, replies and hangs up. The client side,
 * askToComeForward, connects, sends the request and waits for the reply line. listenFor moves the
 * server from one folder's name to another's.
 */
#include "runningcopy.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {

// readLine returns the line with its newline, so both sides compare whole lines, newline included,
// byte for byte.
const QByteArray request = "come forward\n";
const QByteArray answer = "coming\n";
// Applies to each wait on its own (connecting, writing, each read), so one ask may take longer
// than this in all.
constexpr int waitMs = 2000;

} // namespace

QString RunningCopy::serverName(const QString &dataFolder)
{
    // Resolves links and relative parts, so two spellings of one folder give one name; it is empty
    // for a folder that does not exist, and the path as given is hashed instead.
    const QString folder = QFileInfo(dataFolder).canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(folder.isEmpty() ? dataFolder : folder), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    // The user id keeps different users' copies apart; the hash is the first 16 hex digits of the
    // SHA-1.
    return QStringLiteral("quorvale-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

RunningCopy::RunningCopy(const QString &dataFolder, std::function<void()> comeForward, QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
    , m_comeForward(std::move(comeForward))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    listenFor(dataFolder);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several connections, so all pending ones are taken.
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // Waits for a whole line; the slot runs again when more bytes arrive.
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() == request) {
                    m_comeForward();
                    socket->write(answer);
                    socket->flush();
                }
                // Any other line gets no answer. Every socket is deleted once it has disconnected.
                socket->disconnectFromServer();
            });
        }
    });
}

void RunningCopy::listenFor(const QString &dataFolder)
{
    const QString name = serverName(dataFolder);
    if (m_server->isListening() && m_server->serverName() == name)
        return;
    m_server->close();
    // This copy holds the folder's lock: a socket of that name was left by a
    // copy that is gone.
    QLocalServer::removeServer(name);
    m_server->listen(name);
}

bool RunningCopy::askToComeForward(const QString &dataFolder)
{
    QLocalSocket socket;
    socket.connectToServer(serverName(dataFolder));
    if (!socket.waitForConnected(waitMs))
        return false;
    socket.write(request);
    if (!socket.waitForBytesWritten(waitMs))
        return false;
    // A reply may come in pieces, so waiting goes on until a whole line is there.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(waitMs))
            return false;
    }
    return socket.readLine() == answer;
}
