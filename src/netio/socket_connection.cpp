// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netio/socket_connection.h"

namespace korvalis {

void SocketConnection::setSocket(QTcpSocket* socket) {
    socket_ = socket;
    if (socket) socket->setReadBufferSize(kReadBufferBytes);
}

qint64 SocketConnection::bytesAvailable() const { return socket_ ? socket_->bytesAvailable() : 0; }

QByteArray SocketConnection::receive(qint64 maxBytes) {
    if (!socket_ || maxBytes <= 0) return QByteArray();
    QByteArray bytes = socket_->read(maxBytes);
    // A full buffer stops Qt reading from the network, and it starts again only once
    // the buffer has been read empty. What is left after the reader has taken every
    // whole message is the start of one, shorter than the longest: the reader waits
    // for its rest, so Qt is told to read on (setting the bound again does that).
    const qint64 left = socket_->bytesAvailable();
    if (left > 0 && left < kLongestMessage) {
        socket_->setReadBufferSize(0);
        socket_->setReadBufferSize(kReadBufferBytes);
    }
    return bytes;
}

void SocketConnection::send(const QByteArray& bytes) {
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) socket_->write(bytes);
}

}  // namespace korvalis
