/*
 * Adapts a socket to the Connection interface: without a socket, reads come back empty, and bytes
 * sent while it is not connected are dropped.
 */
#include "net/socket_connection.h"

namespace korvalis {

qint64 SocketConnection::bytesAvailable() const { return socket_ ? socket_->bytesAvailable() : 0; }

QByteArray SocketConnection::receive(qint64 maxBytes) {
    if (!socket_ || maxBytes <= 0) return QByteArray();
    return socket_->read(maxBytes);
}

void SocketConnection::send(const QByteArray& bytes) {
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) socket_->write(bytes);
}

}  // namespace korvalis
