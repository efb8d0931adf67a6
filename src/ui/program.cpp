#include "ui/program.h"

#include "sound/cues.h"
#include "sound/sound.h"
#include "ui/accessible_texts.h"
#include "ui/options_menu.h"
#include "ui/qt_texts.h"
#include "ui/tabout_box.h"
#include "ui/tcalcf.h"
#include "ui/tcolf.h"
#include "ui/tconsf.h"
#include "ui/tcservf.h"
#include "ui/tglistf.h"
#include "ui/tmainf.h"

namespace korvalis {

Program::Program(Host& host, WavePlayer& player, const DiscoveryNetwork& discovery)
    : main_((InstallQtTexts(), std::make_unique<TMainf>(host, player))) {
    TMainf& m = *main_;
    cservf_ = std::make_unique<TCServF>(m, m.sound(), m.help(), m.host(), m.match(), m.net(), discovery);
    m.CServF = cservf_.get();
    consf_ = std::make_unique<TConSF>(m, m.sound(), m.help(), m.host(), m.match(), m.net(), discovery);
    m.ConSF = consf_.get();
    calcf_ = std::make_unique<TCalcF>(m, m.sound(), m.help(), m.match());
    m.CalcF = calcf_.get();
    colf_ = std::make_unique<TColF>(m, m.sound(), m.help(), m.display().state);
    m.ColF = colf_.get();
    glistf_ = std::make_unique<TGListF>(m, m.sound(), m.help(), m.host());
    m.GListF = glistf_.get();
    about_ = std::make_unique<TAboutBox>();
    m.AboutBox = about_.get();
    for (QWidget* w : std::initializer_list<QWidget*>{&m, cservf_.get(), consf_.get(), calcf_.get(),
                                                      colf_.get(), glistf_.get(), about_.get()})
        DescribeControls(*w);
}

Program::~Program() {
    // The secondary windows go first; the main window's pointers to them with them.
    TMainf& m = *main_;
    m.AboutBox = nullptr;
    m.GListF = nullptr;
    m.ColF = nullptr;
    m.CalcF = nullptr;
    m.ConSF = nullptr;
    m.CServF = nullptr;
    about_.reset();
    glistf_.reset();
    colf_.reset();
    calcf_.reset();
    consf_.reset();
    cservf_.reset();
    main_.reset();
}

void Program::start() {
    LoadOptions(*main_);
    main_->sound().PlayCue(cue::Start);
}

}  // namespace korvalis
