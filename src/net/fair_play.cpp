// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/fair_play.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

#include "board/shapes.h"
#include "platform/tr.h"

namespace korvalis::fair {
namespace {

// Lets two peers prove a game fair: each sends a salted SHA-256 digest of its fleet before the
// battle and shows fleet and salt after it. The message builders frame these steps as bytes, and
// Decode turns received bytes back into fields. Agreement settles whether a game is verified or
// falls back to plain fleets, and when the battle starts. Ledger follows the turns, records the
// answers and checks the reveal against both digest and answers; its first verdict stays, and
// CheatText words it.
constexpr char kMagic[] = {'K', 'V', 'F'};
constexpr int kAnnounceBytes = 4;
constexpr int kAnswerBytes = 3;
constexpr int kRevealBytes = 9 + kSaltBytes;

// Puts type and length in front of the payload. The length is a single byte, so a payload must not
// exceed 255 bytes.
QByteArray Framed(uint8_t type, const QByteArray& payload) {
    QByteArray out;
    out.reserve(2 + payload.size());
    out.append(static_cast<char>(type));
    out.append(static_cast<char>(static_cast<uint8_t>(payload.size())));
    return out.append(payload);
}

template <size_t N>
void Append(QByteArray& out, const std::array<uint8_t, N>& bytes) {
    out.append(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(N));
}

// The caller checks the size first: from + N bytes must be there, as nothing is checked here.
template <size_t N>
std::array<uint8_t, N> Take(const QByteArray& payload, int from) {
    std::array<uint8_t, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = static_cast<uint8_t>(payload[from + int(i)]);
    return out;
}

uint8_t AnswerByte(ShotHit hit) {
    switch (hit) {
        case ShotHit::Body:
            return kAnswerBody;
        case ShotHit::Cockpit:
            return kAnswerCockpit;
        case ShotHit::Water:
            break;
    }
    return kAnswerWater;
}

// The cell as the board's index strip names it: column letter, then row ("C5").
QString CellName(CellPos cell) {
    if (!IsValidCell(cell)) return QStringLiteral("?");
    return QString(QChar('A' + cell.col - 1)) + QString::number(cell.row);
}

QString HitName(ShotHit hit) {
    switch (hit) {
        case ShotHit::Body:
            return Tr("avion");
        case ShotHit::Cockpit:
            return Tr("cabina");
        case ShotHit::Water:
            break;
    }
    return Tr("apa");
}

}  // namespace

// Writes column, row and orientation of each aircraft in board order. The order matters: the same
// three aircraft listed differently give other bytes, and so another digest.
FleetBytes FleetOf(const Board& board) {
    FleetBytes out{};
    for (size_t i = 0; i < 3; ++i) {
        out[3 * i] = static_cast<uint8_t>(board.Planes[i].col);
        out[3 * i + 1] = static_cast<uint8_t>(board.Planes[i].row);
        out[3 * i + 2] = board.Planes[i].orientation;
    }
    return out;
}

// Takes whole 32-bit words apart low byte first, so the result does not depend on the host's byte
// order: the word 0x44332211 gives 0x11, 0x22, 0x33, 0x44.
Salt NewSalt(QRandomGenerator& source) {
    Salt salt{};
    std::array<quint32, kSaltBytes / 4> words{};
    source.fillRange(words.data(), static_cast<qsizetype>(words.size()));
    for (size_t i = 0; i < salt.size(); ++i)
        salt[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
    return salt;
}

// Hashes fleet, then salt, an order both peers must share. The salt keeps the peer from finding
// the fleet by hashing the possible ones and comparing.
Digest CommitmentOf(const FleetBytes& fleet, const Salt& salt) {
    QByteArray input;
    Append(input, fleet);
    Append(input, salt);
    const QByteArray hash = QCryptographicHash::hash(input, QCryptographicHash::Sha256);
    return Take<32>(hash, 0);
}

QByteArray MsgAnnounce(uint8_t version) {
    QByteArray payload(kMagic, sizeof kMagic);
    payload.append(static_cast<char>(version));
    return Framed(msg::Announce, payload);
}

QByteArray MsgCommitment(const Digest& digest) {
    QByteArray payload;
    Append(payload, digest);
    return Framed(msg::Commitment, payload);
}

QByteArray MsgAnswer(CellPos cell, ShotHit hit) {
    QByteArray payload;
    payload.append(static_cast<char>(cell.col));
    payload.append(static_cast<char>(cell.row));
    payload.append(static_cast<char>(AnswerByte(hit)));
    return Framed(msg::Answer, payload);
}

QByteArray MsgReveal(const FleetBytes& fleet, const Salt& salt) {
    QByteArray payload;
    Append(payload, fleet);
    Append(payload, salt);
    return Framed(msg::Reveal, payload);
}

// Has three outcomes: a return with the status untouched means NotOurs, a break out of the switch
// means Malformed, and Ok is set once the checks of the message's own case have passed.
DecodeResult Decode(uint8_t type, const QByteArray& payload) {
    DecodeResult r;
    r.message.type = type;
    const auto byte = [&payload](int i) { return static_cast<uint8_t>(payload[i]); };
    switch (type) {
        case msg::Announce:
            // Another program's message of the same type is dropped, as any unknown one.
            if (payload.size() == kAnnounceBytes && payload.startsWith(QByteArray(kMagic, 3))) {
                r.status = Decoded::Ok;
                r.message.version = byte(3);
            }
            return r;
        case msg::Commitment:
            if (payload.size() != 32) break;
            r.message.digest = Take<32>(payload, 0);
            r.status = Decoded::Ok;
            return r;
        case msg::Answer: {
            if (payload.size() != kAnswerBytes) break;
            const CellPos cell = MakeCell(byte(0), byte(1));
            if (!IsValidCell(cell) || byte(2) > kAnswerCockpit) break;
            r.message.cell = cell;
            r.message.hit = byte(2) == kAnswerCockpit ? ShotHit::Cockpit
                            : byte(2) == kAnswerBody  ? ShotHit::Body
                                                      : ShotHit::Water;
            r.status = Decoded::Ok;
            return r;
        }
        case msg::Reveal:
            if (payload.size() != kRevealBytes) break;
            r.message.fleet = Take<9>(payload, 0);
            r.message.salt = Take<kSaltBytes>(payload, 9);
            r.status = Decoded::Ok;
            return r;
        default:
            return r;  // NotOurs
    }
    r.status = Decoded::Malformed;
    return r;
}

// --- Agreement --------------------------------------------------------------------

void Agreement::NewGame() {
    // The announcements are not reset here: what the two sides have told each other holds for the
    // next game too.
    own_ = Sent::Nothing;
    peerCommitment_ = false;
    peerFleet_ = false;
    started_ = false;
}

// The battle starts once a game, on either of two matching pairs: commitment against commitment,
// or plain fleet against plain fleet. A mixed pair waits, for one side has yet to send its plain
// fleet.
Step Agreement::StartIfBothIn(Step step) {
    const bool bothIn = (own_ == Sent::Commitment && peerCommitment_ && !peerFleet_) ||
                        (own_ == Sent::Fleet && peerFleet_);
    if (bothIn && !started_) {
        started_ = true;
        step.battleStarts = true;
    }
    return step;
}

Step Agreement::OwnFleetReady() {
    if (own_ != Sent::Nothing) return {};
    Step step;
    // A commitment needs both announcements. A plain fleet already received rules it out, because
    // the peer has then settled on the plain game.
    if (ownAnnounced_ && peerAnnounced_ && !peerFleet_) {
        own_ = Sent::Commitment;
        step.sendCommitment = true;
    } else {
        own_ = Sent::Fleet;
        step.sendFleet = true;
    }
    return StartIfBothIn(step);
}

Step Agreement::PeerCommitment() {
    // After the peer's plain fleet a commitment is dropped, as a plain copy drops it.
    if (peerFleet_) return {};
    Step step;
    // A second one too: the ledger names it. Having sent our plain fleet, we wait for
    // the peer's instead, which its fallback sends.
    step.takeCommitment = own_ != Sent::Fleet;
    peerCommitment_ = true;
    return StartIfBothIn(step);
}

Step Agreement::PeerFleet() {
    // One plain fleet a game; and none in a verified game, where it is dropped.
    if (peerFleet_ || (own_ == Sent::Commitment && peerCommitment_)) return {};
    peerFleet_ = true;
    Step step;
    step.takeFleet = true;
    if (own_ == Sent::Commitment) {  // the fallback: our plain fleet follows our commitment
        // Changing own_ before StartIfBothIn completes the plain pair, so the same step sends our
        // fleet and starts the battle.
        own_ = Sent::Fleet;
        step.sendFleet = true;
    }
    return StartIfBothIn(step);
}

Mode Agreement::mode() const {
    if (!started_) return Mode::Undecided;
    return own_ == Sent::Commitment ? Mode::Verified : Mode::Plain;
}

// --- Ledger -----------------------------------------------------------------------

bool PlaceFleet(const FleetBytes& fleet, Board& board) {
    // PlacePlane judges each aircraft against those already on the board, so old ones must go
    // first. On false the board is not cleared again; use it only after true.
    ClearBoard(board);
    for (size_t i = 0; i < 3; ++i) {
        const CellPos cockpit = MakeCell(fleet[3 * i], fleet[3 * i + 1]);
        if (!IsValidCell(cockpit) || !PlacePlane(board, cockpit, fleet[3 * i + 2])) return false;
    }
    return true;
}

QString CheatText(const Verdict& v) {
    const QString cell = CellName(v.cell);
    QString what;
    switch (v.cheat) {
        case Cheat::None:
            return {};
        case Cheat::WrongReveal:
            what =
                Tr("flota aratata la sfarsit nu este cea pecetluita la inceputul "
                   "jocului.");
            break;
        case Cheat::AnswerLie:
            what = Tr("a mintit la bomba din %1: a spus %2, dar acolo era %3.")
                       .arg(cell, HitName(v.said), HitName(v.truth));
            break;
        case Cheat::ImpossibleAnswers:
            what = Tr("raspunsul pentru %1 nu se potriveste cu nicio asezare a trei "
                      "avioane, dupa raspunsurile de pana acum.")
                       .arg(cell);
            break;
        case Cheat::FleetOutsideRules:
            what = Tr("avioanele lui ies din tabla sau se suprapun.");
            break;
        case Cheat::MissingReveal:
            what = Tr("nu si-a aratat flota la sfarsitul jocului.");
            break;
        case Cheat::StalledAnswer:
            what = Tr("nu a raspuns in %1 de secunde la bomba din %2.")
                       .arg(kAnswerTimeoutMs / 1000)
                       .arg(cell);
            break;
        case Cheat::AnswerOutOfTurn:
            what = Tr("a raspuns la o bomba pe care nu a primit-o.");
            break;
        case Cheat::SecondCommitment:
            what = Tr("a pecetluit a doua flota in acelasi joc.");
            break;
        case Cheat::CopiedCommitment:
            what = Tr("a trimis inapoi pecetea flotei noastre.");
            break;
        case Cheat::ShotOutOfTurn:
            what = Tr("a bombardat cand nu era randul lui.");
            break;
        case Cheat::BadShot:
            what = Tr("a bombardat o casuta din afara tablei sau bombardata deja.");
            break;
        case Cheat::EarlyReveal:
            what = Tr("si-a aratat flota inainte de sfarsitul jocului.");
            break;
        case Cheat::BadMessage:
            what = Tr("a trimis un mesaj stricat.");
            break;
    }
    return Tr("Adversarul a trisat: ") + what;
}

Verdict Ledger::Found(Verdict v) {
    // The first finding stays: a later one may merely follow from it, and the caller is given the
    // first again.
    if (!verdict_) verdict_ = v;
    proven_ = false;
    return verdict_;
}

Verdict Ledger::Found(Cheat cheat, CellPos cell) { return Found(Verdict{cheat, cell}); }

void Ledger::SetOwnFleet(const FleetBytes& fleet, const Salt& salt) {
    ownFleet_ = fleet;
    ownSalt_ = salt;
    ownDigest_ = CommitmentOf(fleet, salt);
    ownSet_ = true;
    PlaceFleet(fleet, ownBoard_);
    // The peer's commitment may arrive before our fleet is set, so a copy is looked for here as
    // well as in PeerCommitment. With a copied digest the peer could later send our own reveal
    // back as its own.
    if (peerDigest_ && *peerDigest_ == ownDigest_) Found(Cheat::CopiedCommitment);
}

Verdict Ledger::PeerCommitment(const Digest& digest) {
    // A second digest is refused even when it equals the first: a peer free to replace it could
    // choose its fleet after seeing shots.
    if (peerDigest_) return Found(Cheat::SecondCommitment);
    peerDigest_ = digest;
    if (ownSet_ && digest == ownDigest_) return Found(Cheat::CopiedCommitment);
    return verdict_;
}

void Ledger::Start(bool ownTurn) {
    if (turn_ != Turn::NotStarted) return;
    turn_ = ownTurn ? Turn::Own : Turn::Peer;
    possible_.Reset();
}

namespace {
template <typename List>
bool Holds(const List& list, CellPos cell) {
    return std::any_of(list.begin(), list.end(), [cell](const auto& a) { return a.cell == cell; });
}
}  // namespace

bool Ledger::OwnShot(CellPos cell, qint64 nowMs) {
    if (turn_ != Turn::Own || !IsValidCell(cell) || Holds(ownShots_, cell)) return false;
    turn_ = Turn::AwaitingAnswer;
    pending_ = cell;
    pendingSince_ = nowMs;
    return true;
}

Verdict Ledger::PeerAnswer(CellPos cell, ShotHit hit, qint64 nowMs) {
    if (turn_ != Turn::AwaitingAnswer || cell != pending_)
        return Found(Cheat::AnswerOutOfTurn, cell);
    ownShots_.push_back({cell, hit});
    // Narrows the fleet placements that still fit the answers so far. When none is left the
    // answers contradict one another, and the lie shows before the reveal.
    possible_.Keep(CellIndex(cell), hit == ShotHit::Cockpit ? Reveal::Cockpit
                                    : hit == ShotHit::Body  ? Reveal::Body
                                                            : Reveal::Miss);
    if (possible_.size() == 0) return Found(Cheat::ImpossibleAnswers, cell);
    // The turn is passed on before EndIfLost, which replaces it with Over on the third cockpit. In
    // the other order the finished game would be open again.
    turn_ = Turn::Peer;
    EndIfLost(nowMs);
    return verdict_;
}

Verdict Ledger::PeerShot(CellPos cell, qint64 nowMs, ShotHit* answer) {
    if (turn_ != Turn::Peer) return Found(Cheat::ShotOutOfTurn, cell);
    if (!IsValidCell(cell) || Holds(peerShots_, cell)) return Found(Cheat::BadShot, cell);
    // The answer is worked out from our own board, the one we committed to, and *answer is written
    // only for a shot that passed the checks above.
    const ShotHit hit = WhatShotHits(ownBoard_, cell);
    peerShots_.push_back({cell, hit});
    if (answer) *answer = hit;
    turn_ = Turn::Own;
    EndIfLost(nowMs);
    return verdict_;
}

void Ledger::EndIfLost(qint64 nowMs) {
    if (loser() == Loser::Nobody) return;
    turn_ = Turn::Over;
    overSince_ = nowMs;
}

Loser Ledger::loser() const {
    // Shots are never repeated, so three cockpit answers are three aircraft down.
    const auto cockpits = [](const std::vector<Answered>& list) {
        return std::count_if(list.begin(), list.end(),
                             [](const Answered& a) { return a.hit == ShotHit::Cockpit; });
    };
    if (cockpits(ownShots_) >= 3) return Loser::Peer;
    if (cockpits(peerShots_) >= 3) return Loser::Us;
    return Loser::Nobody;
}

Verdict Ledger::PeerReveal(const FleetBytes& fleet, const Salt& salt) {
    // A second reveal is refused here too, whatever the first one gave.
    if (turn_ != Turn::Over || revealed_) return Found(Cheat::EarlyReveal);
    revealed_ = true;
    // The digest is checked first, since only a fleet fixed before the battle is worth comparing
    // with the answers. Without a commitment no reveal can match.
    if (!peerDigest_ || CommitmentOf(fleet, salt) != *peerDigest_) return Found(Cheat::WrongReveal);
    Board board;
    if (!PlaceFleet(fleet, board)) return Found(Cheat::FleetOutsideRules);
    // Each answer is held against the revealed board: C5 answered as Water where an aircraft's
    // body lies gives AnswerLie, with Water as said and Body as truth.
    for (const Answered& a : ownShots_) {
        const ShotHit truth = WhatShotHits(board, a.cell);
        if (truth != a.hit) return Found(Verdict{Cheat::AnswerLie, a.cell, a.hit, truth});
    }
    // A verdict from earlier in the game still stands, so a matching reveal proves the game only
    // when there was none.
    if (!verdict_) proven_ = true;
    return verdict_;
}

Verdict Ledger::PeerEndChoice() {
    // Going on to the end choice without a reveal counts as missing at once, with no wait for the
    // timeout.
    if (turn_ == Turn::Over && !revealed_) return Found(Cheat::MissingReveal);
    return verdict_;
}

Verdict Ledger::PeerBadMessage() { return Found(Cheat::BadMessage); }

Verdict Ledger::Check(qint64 nowMs) {
    // An answer is late only past the limit: for a shot at 1000 the verdict falls once nowMs is
    // greater than 1000 + kAnswerTimeoutMs.
    if (turn_ == Turn::AwaitingAnswer && nowMs - pendingSince_ > kAnswerTimeoutMs)
        return Found(Cheat::StalledAnswer, pending_);
    if (turn_ == Turn::Over && !revealed_ && nowMs - overSince_ > kAnswerTimeoutMs)
        return Found(Cheat::MissingReveal);
    return verdict_;
}

}  // namespace korvalis::fair
