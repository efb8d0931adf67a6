// Feeds arbitrary bytes to both record loaders, as a damaged or foreign options or
// games-list file would: nothing may read past the bytes given, a name never grows
// past 50 bytes, and what is read writes back to bytes that read the same.
#include <QByteArray>
#include <QDateTime>
#include <cstdint>
#include <cstdlib>

#include "records/games_file.h"
#include "records/options.h"

using namespace korvalis;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    if (const auto options = DecodeOptions(bytes)) {
        if (DecodeOptions(EncodeOptions(*options)) != options) std::abort();
    } else if (size >= OptionsRecordSize) {
        std::abort();
    }

    const std::vector<GameRecord> games = DecodeGameRecords(bytes);
    if (games.size() != size / GameRecordSize) std::abort();
    for (const GameRecord& game : games) {
        if (game.PlayerName.size() > MaxRecordName || game.OpponentName.size() > MaxRecordName)
            std::abort();
        const GameRecord again = DecodeGameRecord(EncodeGameRecord(game));
        // The end time is compared by its bits: a NaN from the file must survive too.
        if (again.PlayerName != game.PlayerName || again.OpponentName != game.OpponentName ||
            again.Won != game.Won || again.Bombs != game.Bombs ||
            EncodeGameRecord(again) != EncodeGameRecord(game))
            std::abort();
        const QDateTime when = DaysToDateTime(game.EndTime);
        if (when.isValid()) (void)DateTimeToDays(when);
    }
    return 0;
}
