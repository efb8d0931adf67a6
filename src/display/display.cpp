// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The renderer: the board bitmaps, the off-screen buffer and DrawBoard.
#include "display/display.h"

#include <cstring>

#include "display/display_impl.h"
#include "display/surface_fill.h"
#include "platform/resources.h"

namespace korvalis {

namespace {
constexpr QRgb FoaieYellow = 0xFFFFFF00;
constexpr QRgb FoaieWhite = 0xFFFFFFFF;
}  // namespace

QImage LoadBitmap(const char* name, int w, int h, bool alpha) {
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage img;
    if (auto bytes = LoadResource(QStringLiteral("bitmap"), QString::fromLatin1(name)))
        img = QImage::fromData(*bytes).convertToFormat(format);
    // A resource that is absent, cannot be decoded or has the wrong size ends here as a blank
    // image, so callers can rely on a non-null w x h bitmap in the requested 32-bit format.
    if (img.isNull() || img.width() != w || img.height() != h) {
        img = QImage(w, h, format);
        img.fill(alpha ? Qt::transparent : Qt::white);
    }
    return img;
}

// Copies raw 4-byte pixels without blending, so both images must be 32 bits deep. The rectangle is
// cut to dst first: a 220-row source at y = -200 gives y0 = 0 and y1 = 20, and reading starts at
// its row 200.
void Blit(QImage& dst, const QImage& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.width(), x + src.width());
    const int y1 = std::min(dst.height(), y + src.height());
    if (x0 >= x1 || y0 >= y1) return;
    const size_t bytes = size_t(x1 - x0) * 4;
    const qsizetype dstLine = dst.bytesPerLine(), srcLine = src.bytesPerLine();
    uint8_t* d = dst.bits() + y0 * dstLine + size_t(x0) * 4;
    const uint8_t* s = src.constBits() + (y0 - y) * srcLine + size_t(x0 - x) * 4;
    for (int yy = y0; yy < y1; ++yy, d += dstLine, s += srcLine) std::memcpy(d, s, bytes);
}

Display::Display(Host& host, Random& random, Sound& sound)
    : d_(std::make_unique<Impl>()), host_(host), random_(random), sound_(sound), player_(host) {
    d_->foaie = LoadBitmap("FOAIE", 220, 220, false);
    d_->select = LoadBitmap("SELECT", 19, 19, false);
    d_->lovit = LoadBitmap("LOVIT", 15, 15, false);
    d_->marcaj = LoadBitmap("MARCAJ", 15, 15, false);
    d_->target = LoadBitmap("TARGET", 20, 20, true);
    // Prepare does its work only once and reads the sheet and the marker bitmaps, so they have to
    // be loaded before it.
    d_->tiles.Prepare();
    d_->boardBuffer.fill(Qt::white);
    d_->fillStack.reserve(4096);
    state.OwnBoardShown = true;
}

Display::~Display() = default;

void Display::Play(Script& script, Done done) { player_.Play(script.Take(), std::move(done)); }

void Display::Record(const std::function<void(Script&)>& steps, Done done) {
    // The steps run right here, before playback starts; only what they put into the script is
    // played later.
    Script script(*this);
    steps(script);
    Play(script, std::move(done));
}

void Display::SetInputBlocked(bool on) {
    // Listeners hear of changes only. The flag is set before the callback, so a nested call with
    // the same value returns at once.
    if (inputBlocked_ == on) return;
    inputBlocked_ = on;
    if (inputBlocked) inputBlocked(on);
}

void Display::StopAnimations() {
    player_.StopAll();
    SetInputBlocked(false);
}

QImage Display::TargetCursorImage() const { return d_->target; }

void Display::Impl::Compose(const Board& board, const DisplayState& st) {
    // Counts every change of boardBuffer's content; BombDrop and TakeBackShown compare the number
    // to tell whether the buffer still holds their board.
    ++composes;
    // A refused Compose may leave the buffer half painted, which does no harm because the
    // step-by-step way starts by copying the whole sheet over it.
    if (!tiles.Compose(boardBuffer, board, st)) ComposeStepByStep(board, st);
}

void Display::Impl::ShowBuffer(QImage& img) const {
    // One copy onto the visible picture, so nobody sees a half-made board.
    if (img.size() == boardBuffer.size() && img.format() == boardBuffer.format())
        std::memcpy(img.bits(), boardBuffer.constBits(), size_t(img.sizeInBytes()));
    else
        img = boardBuffer.copy();
}

void Display::Impl::ComposeStepByStep(const Board& board, const DisplayState& st) {
    QImage& buf = boardBuffer;
    std::memcpy(buf.bits(), foaie.constBits(), size_t(foaie.sizeInBytes()));

    QRgb fill = ToQRgb(st.IndexColour);
    if (IsValidCell(board.Highlight)) {
        // For column 3, row 5 the marker goes to (60, 100) and the label fills start at (61, 3)
        // and (3, 101).
        const int c = board.Highlight.col, r = board.Highlight.row;
        Blit(buf, select, 20 * c, 20 * r);
        SurfaceFill(buf, 20 * c + 1, 3, FoaieYellow, fill, fillStack);
        SurfaceFill(buf, 3, 20 * r + 1, FoaieYellow, fill, fillStack);
    }

    // Which cells are bombed, looked up once rather than per marked cell.
    Grid shot{};
    for (CellPos s : board.Shots)
        if (IsValidCell(s)) shot[CellIndex(s)] = 1;
    // A cell both marked and shot shows only the shot, the same precedence as in
    // BoardTiles::Compose.
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (board.Marks[CellIndex(c, r)] && !shot[CellIndex(c, r)])
                Blit(buf, marcaj, 20 * c + 1, 20 * r + 1);

    // A shot outside the board is cut off at the image's edge like any copy.
    for (CellPos s : board.Shots) Blit(buf, lovit, 20 * s.col + 1, 20 * s.row + 1);

    // Cockpits before bodies: a filled cockpit is no longer white at (3, 3), so the
    // body pass leaves it alone. Positions are used as stored; one off the board
    // starts its fill on a label square or outside the image and paints nothing.
    fill = ToQRgb(st.CockpitColour);
    for (int i = 0; i < board.PlaneCount && i < 3; ++i) {
        const PlaneSpot& p = board.Planes[i];
        SurfaceFill(buf, 20 * p.col + 3, 20 * p.row + 3, FoaieWhite, fill, fillStack);
    }

    // With a white cockpit colour the cockpit cell is still white here and takes the body colour
    // if it is set in Cells; BoardTiles::Compose keeps to the same rule.
    fill = ToQRgb(st.BodyColour);
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (board.Cells[CellIndex(c, r)])
                SurfaceFill(buf, 20 * c + 3, 20 * r + 3, FoaieWhite, fill, fillStack);

    // The start colour is read from the picture, so the corner fill does not depend on a fixed
    // sheet colour.
    const QRgb corner = buf.pixel(3, 3);
    SurfaceFill(buf, 3, 3, corner, ToQRgb(board.CornerColour), fillStack);
}

void Display::Impl::RememberShown(const BoardImage& picture, const Board& board,
                                  const DisplayState& st) {
    Shown& s = shown[picture.isOwn ? 0 : 1];
    // Taken after ShowBuffer has written the picture: any later write through bits() changes the
    // cache key, and TakeBackShown then refuses the picture.
    s.key = picture.image.cacheKey();
    s.composes = composes;
    s.board = board;
    s.body = st.BodyColour;
    s.cockpit = st.CockpitColour;
    s.index = st.IndexColour;
}

// True means that boardBuffer holds this board on return, without composing it. The colours are
// compared as well as the board, since either alters the pixels.
bool Display::Impl::TakeBackShown(const BoardImage& picture, const Board& board,
                                  const DisplayState& st) {
    const Shown& s = shown[picture.isOwn ? 0 : 1];
    if (s.key != picture.image.cacheKey() || s.body != st.BodyColour ||
        s.cockpit != st.CockpitColour || s.index != st.IndexColour || !(s.board == board) ||
        picture.image.size() != boardBuffer.size() ||
        picture.image.format() != boardBuffer.format())
        return false;
    if (composes == s.composes) return true;
    // Another board has been composed since, so the buffer is refilled from the picture and
    // counted as changed: shown at 7, another composed at 8, taken back as 9. Reading through
    // constBits() leaves the picture's key as it was.
    ++composes;
    std::memcpy(boardBuffer.bits(), picture.image.constBits(), size_t(boardBuffer.sizeInBytes()));
    return true;
}

void Display::DrawBoard(BoardImage& target, Board board) {
    if (!state.OwnBoardShown && target.isOwn) return;
    // Without pixel drawing the counter stays put and only the notification goes out; BombDrop
    // notices this by comparing composes before and after.
    if (drawsPixels) {
        d_->Compose(board, state);
        d_->ShowBuffer(target.image);
        d_->RememberShown(target, board, state);
    }
    target.notifyChanged();
}

}  // namespace korvalis
