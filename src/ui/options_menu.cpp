// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/options_menu.h"

#include <QAction>

#include "display/display.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "platform/tr.h"
#include "records/options.h"
#include "sound/cues.h"
#include "sound/sound.h"

namespace korvalis {

namespace {

const char* const kSoundIsOn = QT_TRID_NOOP("&Opreste");
const char* const kSoundIsOff = QT_TRID_NOOP("&Porneste");

void SetSoundCaption(Controls& controls, bool soundOn) {
    controls.setCaption(QStringLiteral("MSnd"), Tr(soundOn ? kSoundIsOn : kSoundIsOff));
}

}  // namespace

void LoadOptions(const OptionsParts& parts, const std::function<void()>& enlargeOthers) {
    // A missing, short or unreadable file gives the defaults: the program always starts.
    const LoadedOptions loaded = ReadOptionsFile(parts.folder);
    const OptionsRecord& o = loaded.options;
    DisplayState& s = parts.colours;
    s.BodyColour = o.BodyColour;
    s.CockpitColour = o.CockpitColour;
    s.IndexColour = o.IndexColour;
    SetSoundCaption(parts.controls, o.SoundOn);
    parts.sound.SoundOn = o.SoundOn;
    parts.sound.CommentaryOn = o.CommentaryOn;
    if (loaded.status != OptionsLoad::Loaded) return;  // the menu checks keep their start state

    Controls& c = parts.controls;
    if (o.CommentaryOn) c.setChecked(QStringLiteral("MCom"), true);
    // The main window applies its own enlargement when it is first shown.
    c.setChecked(QStringLiteral("MMd"), o.MainEnlarged);
    if (o.OthersEnlarged && enlargeOthers) enlargeOthers();
}

void MSalOClick(const OptionsParts& parts) {
    const DisplayState& s = parts.colours;
    OptionsRecord o;
    o.BodyColour = s.BodyColour;
    o.CockpitColour = s.CockpitColour;
    o.IndexColour = s.IndexColour;
    o.MainEnlarged = parts.mainEnlarged;
    o.OthersEnlarged = parts.othersEnlarged;
    o.SoundOn = parts.sound.SoundOn;
    o.CommentaryOn = parts.sound.CommentaryOn;

    QString error;
    if (!SaveOptionsFile(o, parts.folder, &error)) {
        parts.host.ask({Tr("Optiunile nu au putut fi salvate (%1): %2")
                            .arg(QString::fromLatin1(OptionsFileName), error),
                        Tr("Optiuni"), Buttons::Ok, Icon::Warning, QStringLiteral("Mainf")},
                       {});
        return;
    }
    parts.host.ask({Tr("Optiunile au fost salvate"), Tr("Optiuni"), Buttons::Ok, Icon::Information,
                    QStringLiteral("Mainf")},
                   {});
}

void MSndClick(Controls& c, Sound& sound) {
    // The switch is Sound's alone; the caption says what it is.
    if (sound.SoundOn) sound.PlayCue(cue::SwitchedOff);  // heard before the sound goes off
    sound.SoundOn = !sound.SoundOn;
    SetSoundCaption(c, sound.SoundOn);
    if (sound.SoundOn) sound.PlayCue(cue::SwitchedOn);
}

void MComClick(Controls& c, Sound& sound) {
    const bool on = !sound.CommentaryOn;
    c.setChecked(QStringLiteral("MCom"), on);
    sound.CommentaryOn = on;
}

}  // namespace korvalis
