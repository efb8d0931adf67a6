#include "ui/options_menu.h"

#include <QAction>

#include "display/display.h"
#include "records/options.h"
#include "sound/cues.h"
#include "sound/sound.h"
#include "ui/tmainf.h"

namespace korvalis {

namespace {

const char* const kSoundIsOn = "&Opreste";
const char* const kSoundIsOff = "&Porneste";

void SetSoundCaption(TMainf& main, bool soundOn) {
    main.controls().setCaption(QStringLiteral("MSnd"),
                               QString::fromLatin1(soundOn ? kSoundIsOn : kSoundIsOff));
}

}  // namespace

void LoadOptions(TMainf& main) {
    // A missing, short or unreadable file gives the defaults: the program always starts.
    const LoadedOptions loaded = ReadOptionsFile(QDir::current());
    const OptionsRecord& o = loaded.options;
    DisplayState& s = main.display().state;
    s.BodyColour = o.BodyColour;
    s.CockpitColour = o.CockpitColour;
    s.IndexColour = o.IndexColour;
    SetSoundCaption(main, o.SoundOn);
    main.sound().SoundOn = o.SoundOn;
    main.sound().CommentaryOn = o.CommentaryOn;
    if (loaded.status != OptionsLoad::Loaded) return;  // the menu checks keep their start state

    Controls& c = main.controls();
    if (o.CommentaryOn) c.setChecked(QStringLiteral("MCom"), true);
    // The main window applies its own enlargement when it is first shown.
    c.setChecked(QStringLiteral("MMd"), o.MainEnlarged);
    if (o.OthersEnlarged) main.MRFClick();
}

void MSalOClick(TMainf& main) {
    const Controls& c = main.controls();
    const DisplayState& s = main.display().state;
    OptionsRecord o;
    o.BodyColour = s.BodyColour;
    o.CockpitColour = s.CockpitColour;
    o.IndexColour = s.IndexColour;
    o.MainEnlarged = c.isChecked(QStringLiteral("MMd"));
    o.OthersEnlarged = c.isChecked(QStringLiteral("MRF"));
    o.SoundOn = main.sound().SoundOn;
    o.CommentaryOn = main.sound().CommentaryOn;

    QString error;
    if (!SaveOptionsFile(o, QDir::current(), &error)) {
        main.host().ask({QStringLiteral("Optiunile nu au putut fi salvate (%1): %2")
                             .arg(QString::fromLatin1(OptionsFileName), error),
                         QStringLiteral("Optiuni"), Buttons::Ok, Icon::Warning,
                         QStringLiteral("Mainf")});
        return;
    }
    main.host().ask({QStringLiteral("Optiunile au fost salvate"), QStringLiteral("Optiuni"),
                     Buttons::Ok, Icon::Information, QStringLiteral("Mainf")});
}

void MSndClick(TMainf& main) {
    // The caption flips on its own text and the switch on its own value; start-up
    // sets both together, so they stay in step.
    Controls& c = main.controls();
    const bool captionOn = c.caption(QStringLiteral("MSnd")) == QLatin1String(kSoundIsOn);
    c.setCaption(QStringLiteral("MSnd"), QString::fromLatin1(captionOn ? kSoundIsOff : kSoundIsOn));
    Sound& sound = main.sound();
    if (sound.SoundOn) sound.PlayCue(cue::SwitchedOff);  // heard before the sound goes off
    sound.SoundOn = !sound.SoundOn;
    if (sound.SoundOn) sound.PlayCue(cue::SwitchedOn);
}

void MComClick(TMainf& main) {
    Controls& c = main.controls();
    const bool on = !c.isChecked(QStringLiteral("MCom"));
    c.setChecked(QStringLiteral("MCom"), on);
    main.sound().CommentaryOn = on;
}

}  // namespace korvalis
