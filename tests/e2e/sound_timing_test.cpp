// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game against the computer with sound and spoken commentary on, through the real
// SDL player on SDL's dummy output: a played-to-the-end sound holds the program up no
// longer than it lasts, and a sound played alongside does not hold it up at all.
// The bounds are generous; the point is that nothing waits beyond the sounds.
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtEndian>

#include "e2e_fixture.h"
#include "sound/sdl_wave_player.h"
#include "ui/computer_dialog.h"

namespace korvalis::testing {
namespace {

// Milliseconds a wave recording lasts, from its RIFF header: the fact chunk's sample
// count when there is one (compressed data), else the data size over the byte rate.
qint64 RecordingMs(const QString& name) {
    QFile f(":/korvalis/wave/" + name);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray b = f.readAll();
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(b.constData() + at));
    };
    quint32 rate = 0, byteRate = 0, samples = 0, data = 0;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (id == "fmt " && at + 20 <= b.size()) {
            rate = u32(at + 12);
            byteRate = u32(at + 16);
        } else if (id == "fact" && at + 12 <= b.size()) {
            samples = u32(at + 8);
        } else if (id == "data") {
            data = size;
        }
        at += 8 + size + (size & 1);
    }
    if (samples != 0 && rate != 0) return qint64(samples) * 1000 / rate;
    return byteRate != 0 ? qint64(data) * 1000 / byteRate : 0;
}

// Passes every request on to the SDL player and keeps how long each call took.
class TimingPlayer : public WavePlayer {
public:
    struct Call {
        QString name;
        bool async;
        qint64 tookMs;
    };
    void play(const QString& name, bool async, bool noStop) override {
        QElapsedTimer t;
        t.start();
        sdl.play(name, async, noStop);
        calls.push_back({name, async, t.elapsed()});
    }
    SdlWavePlayer sdl;
    std::vector<Call> calls;
};

TEST(SoundOnTheDummyOutput, NothingWaitsLongerThanTheSoundsLast) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ScriptedHost host;
    TimingPlayer player;
    if (!player.sdl.hasDevice()) GTEST_SKIP() << "SDL found no output";

    QElapsedTimer whole;
    whole.start();
    {
        Program program(host, player);
        program.start();
        MainWindow& main = program.main();
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        program.random().seed(2);  // the player bombs first
        main.action("MCom")->trigger();
        ScriptedHost::SettleAll();
        ASSERT_TRUE(program.sound().SoundOn);
        ASSERT_TRUE(program.sound().CommentaryOn);

        Hands hands{main, program.match()};
        main.action("MCalculator")->trigger();
        ScriptedHost::SettleAll();
        QTest::keyClicks(program.calcf().ENick, "Ana");
        ScriptedHost::SettleAll();
        QTest::mouseClick(program.calcf().BAcc, Qt::LeftButton);
        ScriptedHost::SettleAll();
        for (const PlaneSpot& p : kPlayerFleet) hands.place(p);
        QTest::mouseClick(main.Binc, Qt::LeftButton);  // the commit cue plays to its end
        ScriptedHost::SettleAll();
        ASSERT_TRUE(main.BBomb->isEnabled());
        // One bomb, announced, and the computer's, announced as well.
        const size_t before = program.match().State().OwnBoard.Shots.size();
        hands.bomb(Water(program.match().State().EnemyFleet).front());
        ASSERT_EQ(program.match().State().ShotsFired, 1);
        ASSERT_EQ(program.match().State().OwnBoard.Shots.size(), before + 1);
    }  // the closing cue plays to its end
    const qint64 wholeMs = whole.elapsed();
    QDir::setCurrent(previous);

    qint64 allSounds = 0;
    qint64 alongside = 0;  // the longest sound that may still play when a sync one queues
    int syncCalls = 0;
    for (const TimingPlayer::Call& c : player.calls) {
        SCOPED_TRACE(c.name.toStdString());
        const qint64 length = RecordingMs(c.name);
        ASSERT_GT(length, 0);
        allSounds += length;
        if (c.async) {
            EXPECT_LT(c.tookMs, 250);
            alongside = std::max(alongside, length);
        } else {
            ++syncCalls;
            EXPECT_LE(c.tookMs, alongside + length + 1000);
            alongside = 0;
        }
    }
    // The commit cue, four words for each bomb and the closing cue.
    EXPECT_GE(syncCalls, 10);
    EXPECT_GT(player.sdl.acceptedRequests(), syncCalls);
    // The whole run, windows and all, within the sounds' length and a few seconds more.
    EXPECT_LE(wholeMs, allSounds + 5000);
}

}  // namespace
}  // namespace korvalis::testing
