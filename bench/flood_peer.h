// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// For the benchmarks that feed the reader: a connection in memory, the resident memory
// of this process, and a peer on loopback that sends numbered chat lines through a plain
// blocking socket in a thread of its own, as a program elsewhere would: TCP's push back
// stops it, where a Qt socket in the reading thread would only pile the bytes up in its
// own write buffer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <cstdio>
#include <functional>

#include "net/protocol.h"

namespace korvalis::bench {

class MemoryConnection : public Connection {
public:
    qint64 bytesAvailable() const override { return in.size() - pos; }
    QByteArray receive(qint64 maxBytes) override {
        const qint64 n = std::min(maxBytes, bytesAvailable());
        QByteArray part = in.mid(pos, n);
        pos += n;
        return part;
    }
    void send(const QByteArray&) override {}
    QByteArray in;
    qint64 pos = 0;
};

inline long ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Sends MsgChat(line(0)) .. MsgChat(line(lines - 1)) to the port, counting into sent.
inline void FloodChat(quint16 port, long long lines,
                      const std::function<QByteArray(long long)>& line,
                      std::atomic<long long>* sent = nullptr) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(fd);
        return;
    }
    long long next = 0;
    while (next < lines) {
        QByteArray block;
        for (int i = 0; i < 1024 && next < lines; ++i) block += MsgChat(line(next++));
        for (qsizetype done = 0; done < block.size();) {
            const ssize_t n = ::send(fd, block.constData() + done, block.size() - done, 0);
            if (n <= 0) break;
            done += n;
            if (sent) *sent += n;
        }
    }
    close(fd);
}

}  // namespace korvalis::bench
