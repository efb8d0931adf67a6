// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt socket seen as the reader's Connection. The socket may be closed or deleted
// while the reader still holds the connection: it then has nothing to read and
// sends nothing.
#pragma once

#include <QPointer>
#include <QTcpSocket>

#include "net/protocol.h"

namespace korvalis {

class SocketConnection : public Connection {
public:
    // The most a socket keeps of what has arrived and is not read yet. While a read
    // waits (a message box open inside it) the rest stays with TCP, which holds the
    // peer back.
    static constexpr qint64 kReadBufferBytes = 64 * 1024;
    static constexpr qint64 kLongestMessage = 2 + 255;

    SocketConnection() = default;
    explicit SocketConnection(QTcpSocket* socket) { setSocket(socket); }

    // The socket's read buffer is bounded from now on.
    void setSocket(QTcpSocket* socket);
    QTcpSocket* socket() const { return socket_.data(); }

    qint64 bytesAvailable() const override;
    QByteArray receive(qint64 maxBytes) override;
    // The whole message goes to the socket's write buffer in one call; Qt sends it
    // when the event loop runs. The result is not examined.
    void send(const QByteArray& bytes) override;

private:
    QPointer<QTcpSocket> socket_;
};

}  // namespace korvalis
