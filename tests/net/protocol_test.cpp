// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/protocol.h"

#include <gtest/gtest.h>

#include <random>

#include "script_peer.h"

namespace korvalis {
namespace {

using testing::RecordingPeer;
using testing::ScriptConnection;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Three spots of three values each flatten to nine payload bytes, which is why the fleet message
// carries length 09.
Aeroport WorkedFleet() {
    Aeroport board;
    board.Planes = {PlaneSpot{3, 2, 4}, PlaneSpot{7, 5, 1}, PlaneSpot{2, 9, 2}};
    board.PlaneCount = 3;
    return board;
}

// The worked example's messages, and what the reader hands the match for each.
QByteArray WorkedStream() {
    // Five messages back to back, 11 + 4 + 3 + 3 + 5 = 26 bytes, with nothing between them: only
    // the length bytes tell where one ends.
    return Hex("0209030204070501020902") + Hex("05020A01") + Hex("070101") + Hex("070102") +
           Hex("0603416E61");
}
const QStringList kWorkedLog = {"fleet 3,2,4,7,5,1,2,9,2", "shot 10,1", "end 1", "end 2",
                                "name Ana"};

// The accept signal is the odd one out, a lone byte with no length. An empty text still gets its
// length byte, 00.
TEST(Builders, MakeTheWorkedExampleBytes) {
    struct Case {
        QByteArray built;
        const char* hex;
    } cases[] = {
        {AcceptSignal(), "01"},
        {MsgFleet(WorkedFleet()), "0209030204070501020902"},
        {MsgShot(MakeCell(10, 1)), "05020a01"},
        {MsgEndChoice(1), "070101"},
        {MsgEndChoice(2), "070102"},
        {MsgName("Ana"), "0603416e61"},
        {MsgName(""), "0600"},
        {MsgChat(""), "0300"},
        {MsgChat("salut"), "030573616c7574"},
        {MsgFirstMove(0), "040100"},
        {MsgFirstMove(1), "040101"},
    };
    // toHex writes lower-case digits, so the expected strings in the table must be lower case too.
    for (const Case& c : cases) EXPECT_EQ(c.built.toHex(), QByteArray(c.hex));
}

// Text that is too long is cut, not refused. Without the cut, a chat of 300 bytes would wrap its
// length byte to 44 (300 - 256), and the reader would take the remaining text for new messages.
TEST(Builders, LengthByteNeverExceedsTheField) {
    struct Case {
        QByteArray built;
        int length;
    } cases[] = {
        {MsgChat(QByteArray(255, 'x')), 255},
        {MsgChat(QByteArray(300, 'x')), 255},
        {MsgName(QByteArray(50, 'n')), 50},
        {MsgName(QByteArray(80, 'n')), 50},
    };
    for (const Case& c : cases) {
        // Where char is signed, the byte 0xFF would read as -1, so it is made unsigned before it
        // is compared with 255.
        EXPECT_EQ(static_cast<uint8_t>(c.built[1]), c.length);
        // The payload has to be cut along with the length byte, or the stream falls out of step.
        EXPECT_EQ(c.built.size(), 2 + c.length);
    }
}

TEST(Reader, HandsTheWorkedExampleToTheMatchInOrder) {
    ScriptConnection conn;
    RecordingPeer peer;
    Reader reader;
    conn.in = WorkedStream();
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log, kWorkedLog);
    EXPECT_EQ(conn.bytesAvailable(), 0);
    EXPECT_EQ(reader.RxType, 1);
    EXPECT_EQ(reader.RxLen, 0);
}

TEST(Reader, MessagesSplitAtEveryByteBoundaryAreHandledOnce) {
    const QByteArray stream = WorkedStream();
    // Both ends are included, 27 cuts for 26 bytes, so an empty first read and an empty second
    // read are covered as well.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        ScriptConnection conn;
        RecordingPeer peer;
        Reader reader;
        conn.in = stream.left(cut);
        reader.SockRead(conn, peer);
        // Appending keeps what the first read left waiting. After a cut at 1 the lone type byte is
        // still in the connection; after a cut at 2 the header is already held in the Reader.
        conn.in.append(stream.mid(cut));
        reader.SockRead(conn, peer);
        EXPECT_EQ(peer.log, kWorkedLog) << "cut after byte " << cut;
    }
}

TEST(Reader, OneByteAtATimeAndReceivesThatHandOverLittle) {
    const QByteArray stream = WorkedStream();
    ScriptConnection conn;
    RecordingPeer peer;
    Reader reader;
    // Even with both header bytes waiting, one receive gives only the first, so the reader must go
    // on asking until it has the number it needs.
    conn.chunk = 1;  // every receive returns a single byte
    for (char b : stream) {
        conn.in.append(b);
        reader.SockRead(conn, peer);
    }
    EXPECT_EQ(peer.log, kWorkedLog);
    EXPECT_EQ(conn.bytesAvailable(), 0);
}

TEST(Reader, AcceptByteAndServerNameInOneRead) {
    ScriptConnection conn;
    RecordingPeer peer;
    Reader reader;
    // This is what sends the first byte to the accept step. The peer marks itself connected there,
    // so the same SockRead call goes on to read the name.
    peer.connected = false;
    peer.ownNick = "Ana";
    conn.in = Hex("01") + Hex("0603496F6E") + Hex("03026869");  // accept, name Ion, a chat
    conn.in.chop(1);                                            // without its last byte
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log, (QStringList{"accept", "name Ion"}));
    // The accept step answers with the peer's own name: type 06, length 03, then Ana.
    EXPECT_EQ(conn.sent, Hex("0603416E61"));
    EXPECT_EQ(reader.RxType, 3);  // the chat header is read, its payload waits
    EXPECT_EQ(conn.bytesAvailable(), 1);
    conn.in.append('i');
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log.last(), "chat hi");
}

TEST(Reader, AcceptStepDoesNotExamineTheByte) {
    ScriptConnection conn;
    RecordingPeer peer;
    Reader reader;
    peer.connected = false;
    // 07 would be the type of an end choice in a header, yet here it is consumed as the accept
    // byte.
    conn.in = Hex("07");
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log, QStringList{"accept"});
    EXPECT_EQ(conn.bytesAvailable(), 0);
}

TEST(Reader, NewConnectionStartsWithAHeaderWhateverTheLastOneLeft) {
    Reader reader;
    RecordingPeer peer;
    ScriptConnection broken;
    broken.in = Hex("0310616263");  // a chat of 16 bytes, cut off after 3
    reader.SockRead(broken, peer);
    // The old connection leaves a header behind: type 3 with 0x10, that is 16, payload bytes
    // expected.
    EXPECT_EQ(reader.RxType, 3);

    // Being unconnected again is what makes the reader drop that header. Otherwise the six new
    // bytes would count towards the 16 still expected and nothing would be handled.
    peer.connected = false;
    ScriptConnection next;
    next.in = Hex("01") + Hex("0603416e61");
    reader.SockRead(next, peer);
    EXPECT_EQ(peer.log, (QStringList{"accept", "name Ana"}));
}

TEST(Reader, NoAcceptStepWithoutAByteOrWhileAGameEnds) {
    Reader reader;
    RecordingPeer peer;
    peer.connected = false;
    ScriptConnection empty;
    reader.SockRead(empty, peer);  // a notification with nothing waiting
    EXPECT_TRUE(peer.log.isEmpty());

    // Disconnected while the end of a game runs: the peer's end choice is still read.
    peer.gameOverRunning = true;
    // Without a connection the reader does one step per notification.
    ScriptConnection conn;
    conn.in = Hex("070101");
    // The running game end keeps 07 from being taken as an accept byte. This call reads only the
    // header, and the payload 01 waits for the second call.
    reader.SockRead(conn, peer);
    EXPECT_TRUE(peer.log.isEmpty());
    EXPECT_EQ(reader.RxType, 7);
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log, QStringList{"end 1"});
}

TEST(Reader, EmptyLastMessageIsCompletedByTheNextBytes) {
    ScriptConnection conn;
    RecordingPeer peer;
    Reader reader;
    conn.in = Hex("0300");
    reader.SockRead(conn, peer);
    // A length of 0 leaves nothing more to wait for, but the loop goes on only while bytes are
    // waiting, so the empty chat is held back until more arrive.
    EXPECT_TRUE(peer.log.isEmpty());
    EXPECT_EQ(reader.RxType, 3);
    // A shot's header and one of its two payload bytes: enough to release the empty chat, not
    // enough for the shot.
    conn.in = Hex("050201");
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log, QStringList{"chat "});
    conn.in.append('\x01');
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log, (QStringList{"chat ", "shot 1,1"}));
}

TEST(Reader, BytesThatArriveWhileAMessageIsHandledAreReadByTheSameLoop) {
    ScriptConnection conn;
    RecordingPeer peer;
    Reader reader;
    peer.after = [&](const QString& line) {
        // The peer's end choice and a chat header come while the shot is handled.
        if (line == "shot 5,5") conn.in.append(Hex("070101") + Hex("0302"));
    };
    conn.in = Hex("05020505");
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log, (QStringList{"shot 5,5", "end 1"}));
    EXPECT_EQ(reader.RxType, 3);  // the chat header was read; its payload waits
    EXPECT_EQ(reader.RxLen, 2);
}

TEST(Reader, StopsReadingWhenTheConnectionIsResetByAHandler) {
    ScriptConnection conn;
    RecordingPeer peer;
    Reader reader;
    // The peer drops its connection inside the first handler, so the reader has to ask again after
    // each message instead of once per call.
    peer.after = [&](const QString&) { peer.connected = false; };
    conn.in = Hex("030161") + Hex("030162");
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log, QStringList{"chat a"});
    // The second chat, three bytes, stays unread, and its first byte is not taken for an accept
    // either.
    EXPECT_EQ(conn.bytesAvailable(), 3);
}

// Bytes a conforming peer never sends; each case is followed by a good message that
// must still arrive, so the reader is neither stuck nor out of step.
TEST(Reader, BadInputIsSkippedAndReadingGoesOn) {
    struct Case {
        const char* name;
        const char* hex;
        QStringList log;
    } cases[] = {
        {"type 0 header", "0005", {}},
        {"type 1 header", "01ff", {}},
        {"type 0 header of length 0", "0000", {}},
        {"type 8 payload dropped", "0803aabbcc", {}},
        {"type 255 with empty payload", "ff00", {}},
        {"type 200 with the longest payload", nullptr, {}},
        {"fleet of the wrong length", "0203010101", {}},
        {"shot with one byte", "050101", {}},
        {"first move with no byte", "0400", {}},
        {"first move with two bytes", "04020100", {}},
        {"shot with three bytes", "0503010101", {}},
        {"end choice with two bytes", "07020101", {}},
        {"cells outside the board pass raw", "0502000b0502ffff", {"shot 0,11", "shot 255,255"}},
        {"end choice other than 1 or 2", "070109", {"end 9"}},
        {"fleet with bad orientations passes raw",
         "0209010107000009ff0b03",
         {"fleet 1,1,7,0,0,9,255,11,3"}},
    };
    for (const Case& c : cases) {
        ScriptConnection conn;
        RecordingPeer peer;
        Reader reader;
        conn.in = c.hex ? Hex(c.hex) : Hex("c8ff") + QByteArray(255, '\x06');
        conn.in.append(Hex("030178"));
        reader.SockRead(conn, peer);
        QStringList expected = c.log;
        expected << "chat x";
        EXPECT_EQ(peer.log, expected) << c.name;
        EXPECT_EQ(conn.bytesAvailable(), 0) << c.name;
    }
}

TEST(Reader, LoneTypeByteWaitsWithNothingConsumed) {
    ScriptConnection conn;
    RecordingPeer peer;
    Reader reader;
    conn.in = Hex("05");
    reader.SockRead(conn, peer);
    // A header is taken only when both its bytes are there, so the type byte stays in the
    // connection and the Reader still waits for a header.
    EXPECT_EQ(conn.bytesAvailable(), 1);
    EXPECT_EQ(reader.RxType, 1);
    conn.in.append(Hex("020304"));
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log, QStringList{"shot 3,4"});
}

// Arbitrary bytes in arbitrary pieces: every call returns, and afterwards only the
// start of one message that has not fully arrived is left waiting.
TEST(Reader, ArbitraryBytesNeverStallTheReader) {
    std::mt19937 gen(1234);
    for (int round = 0; round < 300; ++round) {
        ScriptConnection conn;
        RecordingPeer peer;
        Reader reader;
        const int total = std::uniform_int_distribution<int>(0, 2000)(gen);
        for (int sent = 0; sent < total;) {
            const int piece = std::uniform_int_distribution<int>(1, 40)(gen);
            for (int i = 0; i < piece; ++i)
                conn.in.append(static_cast<char>(std::uniform_int_distribution<int>(0, 255)(gen)));
            sent += piece;
            reader.SockRead(conn, peer);
            const qint64 need = reader.RxType >= 2 ? reader.RxLen : 2;
            ASSERT_LT(conn.bytesAvailable(), std::max<qint64>(need, 1)) << "round " << round;
        }
    }
}

// A handler that speaks an extension gets every message of a type from 8 up whole, in
// its place among the others; the plain types still go to their own calls.
TEST(Reader, HandsTypesFromEightUpToTheHandler) {
    struct ExtensionPeer : RecordingPeer {
        void OnOther(uint8_t type, const QByteArray& payload) override {
            record(QString("other %1 %2").arg(type).arg(QString::fromLatin1(payload.toHex())));
        }
    };
    ScriptConnection conn;
    ExtensionPeer peer;
    Reader reader;
    conn.in =
        Hex("0803aabbcc") + Hex("030178") + Hex("ff00") + Hex("4004") + "KVF\x01" + Hex("0101");
    reader.SockRead(conn, peer);
    EXPECT_EQ(peer.log,
              (QStringList{"other 8 aabbcc", "chat x", "other 255 ", "other 64 4b564601"}));
}

}  // namespace
}  // namespace korvalis
