// One whole copy of the program: the main window and the secondary windows, created
// in their order; start() loads the options and plays the start cue.
#pragma once

#include <memory>

#include "net/discovery.h"
#include "platform/host.h"
#include "platform/wave_player.h"

namespace korvalis {

class TAboutBox;
class TCalcF;
class TColF;
class TConSF;
class TCServF;
class TGListF;
class TMainf;

class Program {
public:
    // discovery: where the server dialog announces its game and the connect dialog
    // listens for games; off unless the program says otherwise (a test's copies stay
    // off the network).
    Program(Host& host, WavePlayer& player, const DiscoveryNetwork& discovery = DiscoveryNetwork::Off());
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // LoadOptions, then cue 100.
    void start();

    TMainf& main() { return *main_; }
    TCServF& cservf() { return *cservf_; }
    TConSF& consf() { return *consf_; }
    TCalcF& calcf() { return *calcf_; }
    TColF& colf() { return *colf_; }
    TGListF& glistf() { return *glistf_; }
    TAboutBox& about() { return *about_; }

private:
    std::unique_ptr<TMainf> main_;
    std::unique_ptr<TCServF> cservf_;
    std::unique_ptr<TConSF> consf_;
    std::unique_ptr<TCalcF> calcf_;
    std::unique_ptr<TColF> colf_;
    std::unique_ptr<TGListF> glistf_;
    std::unique_ptr<TAboutBox> about_;
};

}  // namespace korvalis
