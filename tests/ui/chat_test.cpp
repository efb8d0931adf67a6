// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The peer's chat in the real window, through the real reader: a burst shows every line
// in order and is announced once, the memo keeps the newest lines only, and the panel's
// slide keeps its 20 ms a step however long a step's repaint takes.
#include <QMenuBar>
#include <QPlainTextEdit>

#include "match/match.h"
#include "net/protocol.h"
#include "support/match_access.h"
#include "ui_fixture.h"

namespace korvalis::testing {
namespace {

// What has arrived from the peer, handed over as the socket would.
struct Arrived : Connection {
    qint64 bytesAvailable() const override { return in.size() - pos; }
    QByteArray receive(qint64 maxBytes) override {
        const qint64 n = std::min(maxBytes, bytesAvailable());
        const QByteArray part = in.mid(pos, n);
        pos += n;
        return part;
    }
    void send(const QByteArray&) override {}
    QByteArray in;
    qint64 pos = 0;
};

class ChatTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Arrange(program->match()).PeerSocket = &peer_;
        Arrange(program->match()).PeerNick = "Ion";
        player.clear();
    }
    // Hands bytes to the reader as one read.
    void read(const QByteArray& bytes) {
        Arrived conn;
        conn.in = bytes;
        program->match().SockReadable(conn);
        ScriptedHost::SettleAll();
        EXPECT_EQ(conn.bytesAvailable(), 0);
    }
    QStringList memo() { return main().MChat->toPlainText().split('\n'); }
    Arrived peer_;  // the connection the match plays on
};

TEST_F(ChatTest, ABurstShowsEveryLineInOrderAndIsAnnouncedOnce) {
    QByteArray bytes;
    QStringList want;
    for (int i = 0; i < 300; ++i) {
        bytes += MsgChat("linia " + QByteArray::number(i));
        want << "<Ion> linia " + QString::number(i);
    }
    // Outside bytes stay plain text on one line; a new name applies from its message on.
    bytes += MsgChat("a\r\nb <i>c</i>") + MsgName("Dan") + MsgChat("gata");
    want << "<Ion> a  b <i>c</i>"
         << "<Dan> gata";
    ASSERT_FALSE(main().isBold("BChat"));
    read(bytes);
    EXPECT_EQ(memo(), want);
    EXPECT_EQ(count(130), 1);
    EXPECT_TRUE(main().isBold("BChat"));  // the panel is out of view

    // With the panel in view: announced by the cue alone.
    main().BChatClick();
    ScriptedHost::SettleAll();
    ASSERT_FALSE(main().isBold("BChat"));
    player.clear();
    read(MsgChat("unu") + MsgChat("doi"));
    EXPECT_EQ(memo().mid(want.size()), QStringList({"<Dan> unu", "<Dan> doi"}));
    EXPECT_EQ(count(130), 1);
    EXPECT_FALSE(main().isBold("BChat"));

    // Each read is a burst of its own.
    player.clear();
    read(MsgChat("trei"));
    read(MsgChat("patru"));
    EXPECT_EQ(count(130), 2);
    EXPECT_EQ(memo().last(), "<Dan> patru");
}

TEST_F(ChatTest, TheMemoKeepsOnlyTheNewestLines) {
    const int kept = Match::kChatLinesKept;
    struct Case {
        const char* name;
        int reads;  // the flood, split into this many reads
    } cases[] = {{"one read larger than the memo", 1}, {"many reads", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main().MChat->clear();
        const int lines = kept + 1234;
        QList<QByteArray> parts(c.reads);
        for (int i = 0; i < lines; ++i)
            parts[i * c.reads / lines] += MsgChat("r" + QByteArray::number(i));
        for (const QByteArray& part : parts) read(part);
        const QStringList shown = memo();
        ASSERT_EQ(shown.size(), kept);
        EXPECT_EQ(shown.first(), "<Ion> r" + QString::number(lines - kept));
        EXPECT_EQ(shown.last(), "<Ion> r" + QString::number(lines - 1));
        // The player's own line comes after them and the memo stays bounded.
        main().appendLine("MChat", "<Ana> eu");
        EXPECT_EQ(main().MChat->blockCount(), kept);
        EXPECT_EQ(memo().last(), "<Ana> eu");
    }
}

// The waits move its clock on, and so does every tick, by what a step's repaint takes.
class SlowPaintHost : public ScriptedHost {
public:
    void after(int ms, std::function<void()> tick) override {
        // The repaint of the step before is counted before this step decides its wait.
        ScriptedHost::after(ms, [this, ms, tick = std::move(tick)] {
            clock = clock.addMSecs(ms + paintMs);
            tick();
        });
    }
    int paintMs = 0;
};

TEST(ChatSlide, KeepsTwentyMillisecondsAStepHoweverLongTheRepaint) {
    for (int paintMs : {0, 3, 7}) {
        SCOPED_TRACE(paintMs);
        SlowPaintHost host;
        host.paintMs = paintMs;
        RecordingWavePlayer player;
        Program program(host, player);
        MainWindow& m = program.main();
        std::vector<int> heights;
        host.whileTicking([&] {
            heights.push_back(m.ClientHeight());
            return false;
        });
        const QDateTime start = host.clock;
        m.BChatClick();
        ScriptedHost::SettleAll();
        host.settle();
        // Steps of 5 pixels from 275 to 410, the last one on time to the millisecond and
        // ending on the panel's height.
        ASSERT_EQ(heights.size(), 28u);
        for (size_t i = 0; i + 1 < heights.size(); ++i) EXPECT_EQ(heights[i], 275 + 5 * int(i));
        EXPECT_EQ(heights.back(), 411);
        EXPECT_EQ(start.msecsTo(host.clock), 20 * 28 + paintMs);
        EXPECT_EQ(m.ClientHeight(), 411);
        EXPECT_EQ(m.height(), 411 + m.menuBar()->sizeHint().height());
    }
}

}  // namespace
}  // namespace korvalis::testing
