// The main window's network session: the listening socket ServSock and the client
// socket ClSock, their events, the reads into the match's reader and the host-name
// lookups the match asks for.
#pragma once

#include <QObject>

#include "match/net_link.h"

namespace korvalis {

class TMainf;

class NetSession : public QObject, public NetLink {
    Q_OBJECT
public:
    explicit NetSession(TMainf& main);

    void CloseActiveSocket() override;
    QString LocalHostName() override;
    QString PeerHostName() override;
    bool IsClientSide() const override;

private:
    TMainf& main_;
};

}  // namespace korvalis
