#include "ui/netsession.h"

#include "ui/tmainf.h"

namespace korvalis {

NetSession::NetSession(TMainf& main) : QObject(nullptr), main_(main) {}

void NetSession::CloseActiveSocket() {}

QString NetSession::LocalHostName() { return QString(); }

QString NetSession::PeerHostName() { return QString(); }

bool NetSession::IsClientSide() const { return false; }

}  // namespace korvalis
